package talvek.sdkui;

/** The display the module draws for, in logical pixels; the fields as in sdkui_display. */
public final class Display {
  /** The width in logical pixels (Android's dp). */
  public double width = 390;
  /** The height in logical pixels. */
  public double height = 844;
  /** Device pixels per logical pixel (Android's density); pictures follow it. */
  public double pixelRatio = 1;
  /** The safe area's left inset: what a cutout or rounded corner covers. */
  public double insetLeft;
  /** The safe area's top inset: the status bar, a notch. */
  public double insetTop;
  /** The safe area's right inset. */
  public double insetRight;
  /** The safe area's bottom inset: the navigation bar, a home indicator. */
  public double insetBottom;
  /** The bottom part that the on-screen keyboard covers, 0 when it is hidden. */
  public double keyboardInset;
  /** The system's text size factor, 1 for none. */
  public double textScale = 1;

  /** A display of 390 by 844 logical pixels at pixel ratio 1, without insets. */
  public Display() {}

  /**
   * A display of the given size without insets.
   *
   * @param width the width in logical pixels
   * @param height the height in logical pixels
   * @param pixelRatio device pixels per logical pixel
   */
  public Display(double width, double height, double pixelRatio) {
    this.width = width;
    this.height = height;
    this.pixelRatio = pixelRatio;
  }
}
