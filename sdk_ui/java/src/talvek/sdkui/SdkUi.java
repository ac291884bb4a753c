package talvek.sdkui;

import java.nio.charset.StandardCharsets;
import java.util.LinkedHashMap;
import java.util.Map;

/**
 * The SDK UI module for Java hosts: one running module, driven through the C interface of
 * libsdk_ui by the JNI library "sdkui_jni". Everything is called on the UI thread, the thread that
 * called {@link #start}; a call from another thread throws {@link IllegalStateException}. Every
 * callback arrives on that thread too, from inside {@link #processEvents} or {@link #run}.
 *
 * <pre>
 * SdkUi ui = SdkUi.start((method, argument, reply) -&gt; reply.success(null), "/notice");
 * ui.sendState("NoticeScreen", Map.of("heading", "Update ready"), null);
 * while (...) ui.processEvents(16);   // the host's own loop
 * ui.stop();
 * </pre>
 *
 * <p>A failure of the C interface throws {@link SdkUiException} with its status, one of the
 * {@code E_*} codes here. The JNI library is looked for on {@code java.library.path} first, then
 * where the installation puts it beside {@code sdkui.jar} ({@code PREFIX/lib} for
 * {@code PREFIX/share/java/sdkui.jar}).
 */
public final class SdkUi implements AutoCloseable {
  /** The one channel the module speaks on. */
  public static final String CHANNEL = "sdkui/interop";

  /** Success, the status of every call that worked. */
  public static final int OK = 0;
  /** A null or malformed argument. */
  public static final int E_ARGUMENT = -1;
  /** The module is not running. */
  public static final int E_NOT_STARTED = -2;
  /** No such control, or no route to pop. */
  public static final int E_NOT_FOUND = -3;
  /** A file could not be written. */
  public static final int E_WRITE = -4;
  /** The call is not allowed now (a second module, a reply twice). */
  public static final int E_STATE = -5;
  /** Called from another thread than the UI thread. */
  public static final int E_THREAD = -6;
  /**
   * No display platform can be opened, so the module does not start: on a desktop, no X server
   * answers on {@code DISPLAY}, or {@code QT_QPA_PLATFORM} names a platform without a plugin. The
   * log line before it says which platforms were tried. A host without a display (a test, a build
   * machine) runs with the environment variable {@code QT_QPA_PLATFORM=offscreen}.
   */
  public static final int E_PLATFORM = -7;

  /** A finger or the mouse goes down ({@link #pointer}). */
  public static final int POINTER_DOWN = 0;
  /** A finger or the mouse moves while down. */
  public static final int POINTER_MOVE = 1;
  /** A finger or the mouse goes up: a tap where it went down. */
  public static final int POINTER_UP = 2;
  /** The touch is taken away (by a system gesture): nothing is tapped. */
  public static final int POINTER_CANCEL = 3;

  /** Keys of {@link #key}: Tab moves the focus (back with {@link #KEY_MOD_SHIFT}), Enter and
   * Space activate the focused control, Escape closes a screen that shows its close cross. */
  public static final int KEY_TAB = 1;
  /** Activates the focused control, as a tap would. */
  public static final int KEY_ENTER = 2;
  /** Activates the focused control, as a tap would. */
  public static final int KEY_SPACE = 3;
  /** Closes a screen that shows its close cross: the module sends "dismiss". */
  public static final int KEY_ESCAPE = 4;
  /** With {@link #KEY_TAB}: the focus moves back. */
  public static final int KEY_MOD_SHIFT = 1;

  /** The most a recording holds unless told ({@link #recordStart}): 4096 kilobytes. */
  public static final int RECORD_DEFAULT_KB = 4096;
  /** The most a recording may be told to hold: 1048576 kilobytes. */
  public static final int RECORD_MAX_KB = 1024 * 1024;

  /**
   * The flag of {@link #recordStart} that keeps at most {@code kilobytes} of the recording.
   *
   * @param kilobytes from 1 to {@link #RECORD_MAX_KB}
   * @return the flag
   */
  public static int recordLimitKb(int kilobytes) {
    return kilobytes << 8;
  }

  /** The host's side: the module's calls and log lines. */
  public interface Listener {
    /**
     * A call of the module ("requestinitialstate", "dismiss", the screens' actions); answer it
     * through {@code reply}, now or later. The module ignores the answer's value.
     *
     * @param method the method name
     * @param argument its argument, decoded as {@link MethodCodec} does ({@code null} for none)
     * @param reply the pending answer, to be answered exactly once
     */
    void onCall(String method, Object argument, Reply reply);

    /**
     * A log line of the module; by default it goes to standard error.
     *
     * @param line the line, without a line end
     */
    default void onLog(String line) {
      System.err.println(line);
    }
  }

  /** The module's reply to a call the host sent. */
  public interface ReplyHandler {
    /**
     * The module's reply.
     *
     * @param reply the envelope; a success holding {@code null} for an accepted state map
     */
    void onReply(MethodCodec.Envelope reply);
  }

  /** Receives the reply's bytes from the JNI library; null for no envelope. */
  interface ReplyBytes {
    void done(byte[] envelope);
  }

  static {
    NativeLibrary.load();
  }

  private final Listener listener;
  private final Thread uiThread = Thread.currentThread();
  private long native_;

  private SdkUi(Listener listener) {
    this.listener = listener;
  }

  /**
   * Starts the module on {@code initialRoute}. One module runs at a time.
   *
   * @param listener the host's side: the module's calls and log lines
   * @param initialRoute the first route, such as "/notice"; {@code null} for "debug", which shows
   *     "unknown route" until a route is pushed
   * @return the running module
   * @throws SdkUiException when it does not start; {@link #E_PLATFORM} when no display platform
   *     can be opened
   */
  public static SdkUi start(Listener listener, String initialRoute) {
    if (listener == null) throw new IllegalArgumentException("a listener is needed");
    SdkUi ui = new SdkUi(listener);
    int[] status = new int[1];
    ui.native_ = nativeStart(ui, initialRoute == null ? null : utf8(initialRoute), status);
    check("sdkui_start", status[0]);
    return ui;
  }

  /**
   * Removes every route and releases the module; a second stop does nothing. A recording that
   * runs is written first.
   *
   * @throws SdkUiException {@link #E_WRITE} when the recording could not be written; the module
   *     is stopped all the same
   */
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

  /**
   * The display the module draws for: at start, and on every turn, resize or inset change.
   *
   * @param d the display
   */
  public void setDisplay(Display d) {
    check("sdkui_set_display",
        nativeSetDisplay(running(), d.width, d.height, d.pixelRatio, d.insetLeft, d.insetTop,
            d.insetRight, d.insetBottom, d.keyboardInset, d.textScale));
  }

  /**
   * The host's own pictures: "assets/images/x.png" is looked up as {@code folder/images/x.png}
   * first, then among the module's own.
   *
   * @param folder the folder, or {@code null} for none
   */
  public void setAssetFolder(String folder) {
    check("sdkui_set_asset_folder",
        nativeSetAssetFolder(running(), folder == null ? null : utf8(folder)));
  }

  /**
   * Pushes the route for {@code name}; its screen exists from now on and asks for its state.
   *
   * @param name a route such as "/loading" or "/notice"; other names show "unknown route"
   */
  public void pushRoute(String name) {
    check("sdkui_push_route", nativePushRoute(running(), utf8(name)));
  }

  /**
   * Removes the top route.
   *
   * @return false when only one route is left, which is never removed
   */
  public boolean popRoute() {
    int status = nativePopRoute(running());
    if (status == E_NOT_FOUND) return false;
    check("sdkui_pop_route", status);
    return true;
  }

  /**
   * Sends {@code method} with {@code argument}; the reply may come before this returns.
   *
   * @param method the method name, such as "LoadingScreen.setState"
   * @param argument a value of {@link MethodCodec}, or {@code null}
   * @param onReply gets the module's reply; {@code null} when the host does not need it
   */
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

  /**
   * "SCREENTYPE.setState" with a state map: the screen of that type that is pushed takes the keys
   * it knows, at any time and as often as the host likes. A state sent before the screen's route
   * is pushed finds no screen and is dropped (the reply is still a success).
   *
   * @param screenType the screen type name, such as "NoticeScreen"
   * @param state the state map
   * @param onReply gets the module's reply, or {@code null}
   */
  public void sendState(String screenType, Map<String, ?> state, ReplyHandler onReply) {
    send(screenType + ".setState", new LinkedHashMap<String, Object>(state), onReply);
  }

  /**
   * A screen's state from its builder of {@code talvek.sdkui.screens}: only the keys set are sent,
   * and the screen keeps what the others hold.
   *
   * <pre>
   * ui.sendState(new NoticeScreen().heading("Update ready").button1("Restart"), null);
   * </pre>
   *
   * @param screen the builder
   * @param onReply gets the module's reply, or {@code null}
   */
  public void sendState(ScreenState screen, ReplyHandler onReply) {
    sendState(screen.screenType(), screen.state(), onReply);
  }

  /**
   * One touch or mouse event; the views follow one finger at a time.
   *
   * @param phase {@link #POINTER_DOWN}, {@link #POINTER_MOVE}, {@link #POINTER_UP} or
   *     {@link #POINTER_CANCEL}
   * @param id tells fingers apart
   * @param x in logical pixels
   * @param y in logical pixels
   */
  public void pointer(int phase, int id, double x, double y) {
    check("sdkui_pointer", nativePointer(running(), phase, id, x, y));
  }

  /**
   * Text committed by the keyboard into the focused field.
   *
   * @param text the text; "\b" deletes one character
   */
  public void textInput(String text) {
    check("sdkui_text_input", nativeTextInput(running(), utf8(text)));
  }

  /**
   * One key of a hardware keyboard, pressed and released.
   *
   * @param key one of the {@code KEY_*} codes
   * @param modifiers the {@code KEY_MOD_*} bits held with it, 0 for none
   */
  public void key(int key, int modifiers) {
    check("sdkui_key", nativeKey(running(), key, modifiers));
  }

  /**
   * For a host with its own loop (an Android app calls it from its frame callback): handles what
   * is pending, draws, and delivers the module's calls to the listener, for at most
   * {@code maxMs}, and returns.
   *
   * @param maxMs the longest time to spend, in milliseconds; 0 handles what is pending now
   */
  public void processEvents(int maxMs) {
    check("sdkui_process_events", nativeProcessEvents(running(), maxMs));
  }

  /**
   * For a host without a loop of its own: hands this thread to the module's loop, which handles
   * events and calls the listener, until {@link #quit} is called (from the listener, for example
   * on "dismiss"). Nothing else ends it: where no user can tap, such as offscreen, a program that
   * must end by itself drives {@link #processEvents} instead.
   */
  public void run() {
    check("sdkui_run", nativeRun(running()));
  }

  /** Ends {@link #run}, once the listener's call has returned. */
  public void quit() {
    check("sdkui_quit", nativeQuit(running()));
  }

  /**
   * Writes the session down as a scenario of the preview, which plays it again on a desktop
   * with the same calls and pictures: the display and its changes, the routes, the calls both
   * ways with their replies and answers, the user's taps, drags, keys, typing and screen-reader
   * actions, and the time between them. What the user typed is never written (as many "x" as it
   * has characters instead), nor the paths of the device's files the host names (a placeholder
   * in the recording's folder instead). The file is written whole when {@link #recordStop} or
   * {@link #stop} is called.
   *
   * @param path the file; its folder must exist and take new files
   * @param flags 0, or {@link #recordLimitKb} for the most the file may hold (past it the oldest
   *     steps go); 4 MB unless told
   * @throws SdkUiException {@link #E_STATE} while a recording runs, {@link #E_WRITE} when the
   *     folder takes no file, {@link #E_ARGUMENT} for an empty path or a flag it does not know
   */
  public void recordStart(String path, int flags) {
    check("sdkui_record_start", nativeRecordStart(running(), utf8(path), flags));
  }

  /**
   * Ends the recording and writes its file whole: a temporary file beside it, renamed over it.
   *
   * @throws SdkUiException {@link #E_STATE} when no recording runs, {@link #E_WRITE} when the
   *     file cannot be written (the log says why)
   */
  public void recordStop() {
    check("sdkui_record_stop", nativeRecordStop(running()));
  }

  /**
   * The library's version.
   *
   * @return "MAJOR.MINOR.PATCH"
   */
  public static String version() {
    return nativeVersion();
  }

  /**
   * A short English text for a status.
   *
   * @param status one of the {@code E_*} codes, or {@link #OK}
   * @return its text; "unknown status" for other numbers
   */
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
  private static native int nativeRecordStart(long module, byte[] path, int flags);
  private static native int nativeRecordStop(long module);
  private static native String nativeVersion();
  private static native String nativeStatusText(int status);
}
