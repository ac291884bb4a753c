package talvek.sdkui;

/** A call of the module that failed, with the C interface's status code. */
public final class SdkUiException extends RuntimeException {
  private static final long serialVersionUID = 1L;

  private final int status;

  public SdkUiException(String what, int status) {
    super(what + ": " + SdkUi.statusText(status) + " (" + status + ")");
    this.status = status;
  }

  public int status() {
    return status;
  }
}
