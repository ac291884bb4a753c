package talvek.sdkui;

/** A call of the module that failed, with the C interface's status code. */
public final class SdkUiException extends RuntimeException {
  private static final long serialVersionUID = 1L;

  /** The status of the failed call. */
  private final int status;

  /**
   * A failed call.
   *
   * @param what the function of the C interface that failed
   * @param status its status, one of the {@code SdkUi.E_*} codes
   */
  public SdkUiException(String what, int status) {
    super(what + ": " + SdkUi.statusText(status) + " (" + status + ")");
    this.status = status;
  }

  /**
   * The status of the failed call.
   *
   * @return one of the {@code SdkUi.E_*} codes, such as {@link SdkUi#E_PLATFORM}
   */
  public int status() {
    return status;
  }
}
