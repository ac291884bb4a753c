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

  public boolean pending() {
    return handle != 0;
  }

  public void success(Object result) {
    send(MethodCodec.encodeSuccess(result));
  }

  public void error(String code, String message, Object details) {
    send(MethodCodec.encodeError(code, message, details));
  }

  /** "No handler for this method". */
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
