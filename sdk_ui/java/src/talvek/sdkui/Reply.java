package talvek.sdkui;

/**
 * The host's pending answer to one call of the module. It answers once, now or later, on the UI
 * thread; a Reply never answered stays pending until the module stops.
 */
public final class Reply {
  private final SdkUi ui;
  private long handle;

  Reply(SdkUi ui, long handle) {
    this.ui = ui;
    this.handle = handle;
  }

  /**
   * Whether the call still waits for its answer.
   *
   * @return false once it has been answered
   */
  public boolean pending() {
    return handle != 0;
  }

  /**
   * Answers with success.
   *
   * @param result the result, a value of {@link MethodCodec} or {@code null}; the module ignores it
   * @throws IllegalStateException when the call has been answered already
   */
  public void success(Object result) {
    send(MethodCodec.encodeSuccess(result));
  }

  /**
   * Answers with an error; the module logs it and goes on.
   *
   * @param code the error code
   * @param message what went wrong, or {@code null}
   * @param details any value, or {@code null}
   * @throws IllegalStateException when the call has been answered already
   */
  public void error(String code, String message, Object details) {
    send(MethodCodec.encodeError(code, message, details));
  }

  /**
   * Answers "no handler for this method"; the module logs it and goes on.
   *
   * @throws IllegalStateException when the call has been answered already
   */
  public void notHandled() {
    send(null);
  }

  private void send(byte[] envelope) {
    ui.checkThread();
    if (handle == 0) throw new IllegalStateException("this call has been answered already");
    long h = handle;
    handle = 0;
    SdkUi.check("sdkui_reply_send", SdkUi.nativeReplySend(h, envelope));
  }
}
