package talvek.sdkui;

import java.nio.charset.StandardCharsets;
import java.util.LinkedHashMap;
import java.util.Map;

/**
 * The SDK UI module for Java hosts: one running module, driven through the C interface of
 * libsdk_ui by the JNI library "sdkui_jni". Everything is called on the UI thread, the thread that
 * called {@link #start}; a call from another thread throws {@link IllegalStateException}. Every
 * callback arrives on that thread too.
 *
 * <pre>
 * SdkUi ui = SdkUi.start((method, argument, reply) -&gt; reply.success(null), "/notice");
 * ui.sendState("NoticeScreen", Map.of("heading", "Update ready"), null);
 * ui.run();
 * </pre>
 */
public final class SdkUi implements AutoCloseable {
  /** The one channel the module speaks on. */
  public static final String CHANNEL = "sdkui/interop";

  public static final int POINTER_DOWN = 0;
  public static final int POINTER_MOVE = 1;
  public static final int POINTER_UP = 2;
  public static final int POINTER_CANCEL = 3;

  /** Keys of {@link #key}: Tab moves the focus (back with {@link #KEY_MOD_SHIFT}), Enter and
   * Space activate the focused control, Escape closes a screen that shows its close cross. */
  public static final int KEY_TAB = 1;
  public static final int KEY_ENTER = 2;
  public static final int KEY_SPACE = 3;
  public static final int KEY_ESCAPE = 4;
  public static final int KEY_MOD_SHIFT = 1;

  /** The host's side: the module's calls and log lines. */
  public interface Listener {
    /**
     * A call of the module ("requestinitialstate", "dismiss", the screens' actions); answer it
     * through {@code reply}, now or later.
     */
    void onCall(String method, Object argument, Reply reply);

    /** A log line of the module. */
    default void onLog(String line) {
      System.err.println(line);
    }
  }

  /** The module's reply to a call the host sent. */
  public interface ReplyHandler {
    void onReply(MethodCodec.Envelope reply);
  }

  /** Receives the reply's bytes from the JNI library; null for no envelope. */
  interface ReplyBytes {
    void done(byte[] envelope);
  }

  static {
    System.loadLibrary("sdkui_jni");
  }

  private final Listener listener;
  private final Thread uiThread = Thread.currentThread();
  private long native_;

  private SdkUi(Listener listener) {
    this.listener = listener;
  }

  /** Starts the module on {@code initialRoute} (null: "debug"). */
  public static SdkUi start(Listener listener, String initialRoute) {
    if (listener == null) throw new IllegalArgumentException("a listener is needed");
    SdkUi ui = new SdkUi(listener);
    int[] status = new int[1];
    ui.native_ = nativeStart(ui, initialRoute == null ? null : utf8(initialRoute), status);
    check("sdkui_start", status[0]);
    return ui;
  }

  /** Removes every route and releases the module; a second stop does nothing. */
  public void stop() {
    checkThread();
    if (native_ == 0) return;
    long n = native_;
    native_ = 0;
    check("sdkui_stop", nativeStop(n));
  }

  @Override
  public void close() {
    stop();
  }

  public void setDisplay(Display d) {
    check("sdkui_set_display",
        nativeSetDisplay(running(), d.width, d.height, d.pixelRatio, d.insetLeft, d.insetTop,
            d.insetRight, d.insetBottom, d.keyboardInset, d.textScale));
  }

  public void setAssetFolder(String folder) {
    check("sdkui_set_asset_folder",
        nativeSetAssetFolder(running(), folder == null ? null : utf8(folder)));
  }

  public void pushRoute(String name) {
    check("sdkui_push_route", nativePushRoute(running(), utf8(name)));
  }

  /** False when only one route is left, which is never removed. */
  public boolean popRoute() {
    int status = nativePopRoute(running());
    if (status == -3) return false;
    check("sdkui_pop_route", status);
    return true;
  }

  /** Sends {@code method} with {@code argument}; the reply may come before this returns. */
  public void send(String method, Object argument, ReplyHandler onReply) {
    byte[] call = MethodCodec.encodeMethodCall(method, argument);
    ReplyBytes bytes = onReply == null ? null : envelope -> {
      MethodCodec.Envelope reply;
      try {
        reply = MethodCodec.decodeEnvelope(envelope);
      } catch (MethodCodec.FormatException e) {
        reply = MethodCodec.Envelope.error("undecodable", e.getMessage(), null);
      }
      onReply.onReply(reply);
    };
    check("sdkui_send", nativeSend(running(), call, bytes));
  }

  /** "SCREENTYPE.setState" with a state map. */
  public void sendState(String screenType, Map<String, ?> state, ReplyHandler onReply) {
    send(screenType + ".setState", new LinkedHashMap<String, Object>(state), onReply);
  }

  public void pointer(int phase, int id, double x, double y) {
    check("sdkui_pointer", nativePointer(running(), phase, id, x, y));
  }

  public void textInput(String text) {
    check("sdkui_text_input", nativeTextInput(running(), utf8(text)));
  }

  /** One key of a hardware keyboard, pressed and released ({@code KEY_*}, {@code KEY_MOD_*}). */
  public void key(int key, int modifiers) {
    check("sdkui_key", nativeKey(running(), key, modifiers));
  }

  public void processEvents(int maxMs) {
    check("sdkui_process_events", nativeProcessEvents(running(), maxMs));
  }

  /** Runs the module's loop until {@link #quit}. */
  public void run() {
    check("sdkui_run", nativeRun(running()));
  }

  public void quit() {
    check("sdkui_quit", nativeQuit(running()));
  }

  public static String version() {
    return nativeVersion();
  }

  public static String statusText(int status) {
    return nativeStatusText(status);
  }

  // ---- What the JNI library calls ------------------------------------------------------------

  private void deliverCall(String channel, byte[] bytes, long reply) {
    Reply answer = new Reply(this, reply);
    MethodCodec.Call call;
    try {
      call = MethodCodec.decodeMethodCall(bytes);
    } catch (MethodCodec.FormatException e) {
      deliverLog(utf8("SdkUi: a call of the module could not be read: " + e.getMessage()));
      answer.error("bad-call", e.getMessage(), null);
      return;
    }
    try {
      listener.onCall(call.method, call.argument, answer);
    } catch (RuntimeException | Error e) {
      // What the host throws must not unwind into the module.
      deliverLog(utf8("SdkUi: the listener threw on \"" + call.method + "\": " + e));
    }
  }

  private void deliverLog(byte[] line) {
    try {
      listener.onLog(new String(line, StandardCharsets.UTF_8));
    } catch (RuntimeException | Error e) {
      System.err.println("SdkUi: the listener threw on a log line: " + e);
    }
  }

  // ---- Checks ----------------------------------------------------------------------------------

  void checkThread() {
    if (Thread.currentThread() != uiThread) {
      throw new IllegalStateException("SdkUi is called on thread \"" + Thread.currentThread().getName()
          + "\"; it runs on \"" + uiThread.getName() + "\", the thread that started it");
    }
  }

  private long running() {
    checkThread();
    if (native_ == 0) throw new IllegalStateException("the module has been stopped");
    return native_;
  }

  static void check(String what, int status) {
    if (status != 0) throw new SdkUiException(what, status);
  }

  private static byte[] utf8(String s) {
    if (s == null) throw new IllegalArgumentException("a text is needed");
    return s.getBytes(StandardCharsets.UTF_8);
  }

  private static native long nativeStart(SdkUi self, byte[] initialRoute, int[] status);
  private static native int nativeStop(long module);
  private static native int nativeSetDisplay(long module, double width, double height,
      double pixelRatio, double left, double top, double right, double bottom, double keyboard,
      double textScale);
  private static native int nativeSetAssetFolder(long module, byte[] folder);
  private static native int nativePushRoute(long module, byte[] name);
  private static native int nativePopRoute(long module);
  private static native int nativeSend(long module, byte[] call, ReplyBytes onReply);
  static native int nativeReplySend(long reply, byte[] envelope);
  private static native int nativePointer(long module, int phase, int id, double x, double y);
  private static native int nativeTextInput(long module, byte[] text);
  private static native int nativeKey(long module, int key, int modifiers);
  private static native int nativeProcessEvents(long module, int maxMs);
  private static native int nativeRun(long module);
  private static native int nativeQuit(long module);
  private static native String nativeVersion();
  private static native String nativeStatusText(int status);
}
