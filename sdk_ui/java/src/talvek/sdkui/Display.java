package talvek.sdkui;

/** The display the module draws for, in logical pixels; the fields as in sdkui_display. */
public final class Display {
  public double width = 390;
  public double height = 844;
  public double pixelRatio = 1;
  public double insetLeft;
  public double insetTop;
  public double insetRight;
  public double insetBottom;
  /** The bottom part that the on-screen keyboard covers, 0 when it is hidden. */
  public double keyboardInset;
  /** The system's text size factor, 1 for none. */
  public double textScale = 1;

  public Display() {}

  public Display(double width, double height, double pixelRatio) {
    this.width = width;
    this.height = height;
    this.pixelRatio = pixelRatio;
  }
}
