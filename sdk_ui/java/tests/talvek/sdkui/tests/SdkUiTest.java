package talvek.sdkui.tests;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import talvek.sdkui.Display;
import talvek.sdkui.MethodCodec;
import talvek.sdkui.Reply;
import talvek.sdkui.SdkUi;
import talvek.sdkui.SdkUiException;

/**
 * A Java host on the desktop JVM driving the module offscreen through the binding: it pushes
 * "/loading", answers "requestinitialstate", sends a status and gets the success reply; calls from
 * another thread are refused; what the listener throws is logged.
 */
public final class SdkUiTest {
  public static void main(String[] args) throws Exception {
    Check check = new Check();
    List<String> calls = new ArrayList<>();
    List<String> log = new ArrayList<>();
    List<MethodCodec.Envelope> replies = new ArrayList<>();
    boolean[] throwing = {false};

    SdkUi.Listener listener = new SdkUi.Listener() {
      @Override
      public void onCall(String method, Object argument, Reply reply) {
        calls.add(method + " " + argument);
        reply.success(null);
        if (throwing[0]) {
          throw new IllegalStateException("the host's own failure");
        }
      }

      @Override
      public void onLog(String line) {
        log.add(line);
      }
    };

    check.test("version");
    check.that(SdkUi.version().matches("[0-9]+\\.[0-9]+\\.[0-9]+"), "version " + SdkUi.version());

    check.test("the status codes are the C interface's");
    check.equal("ok", SdkUi.statusText(SdkUi.OK), "OK");
    int[] codes = {SdkUi.E_ARGUMENT, SdkUi.E_NOT_STARTED, SdkUi.E_NOT_FOUND, SdkUi.E_WRITE,
        SdkUi.E_STATE, SdkUi.E_THREAD, SdkUi.E_PLATFORM};
    for (int i = 0; i < codes.length; ++i) {
      // The C interface numbers its failures -1, -2, ... in this order.
      check.equal(-1 - i, codes[i], "code " + i);
      check.that(!SdkUi.statusText(codes[i]).equals("unknown status"), "a text for " + codes[i]);
    }
    check.that(SdkUi.statusText(SdkUi.E_PLATFORM).contains("QT_QPA_PLATFORM=offscreen"),
        "the platform's status says how to run without a display");

    SdkUi ui = SdkUi.start(listener, null);
    check.test("a loading screen with a status");
    ui.setDisplay(new Display(390, 844, 2));
    ui.pushRoute("/loading");
    for (int i = 0; i < 100 && calls.isEmpty(); ++i) ui.processEvents(20);
    check.equal(List.of("requestinitialstate LoadingScreen"), calls, "the module asked for its state");
    ui.sendState("LoadingScreen", Map.of("status", "Checking for updates..."), replies::add);
    check.equal(1, replies.size(), "one reply");
    if (!replies.isEmpty()) {
      check.equal(MethodCodec.Envelope.Kind.SUCCESS, replies.get(0).kind, "the reply");
    }
    check.test("a notice with its texts");
    calls.clear();
    ui.pushRoute("/notice");
    for (int i = 0; i < 100 && calls.isEmpty(); ++i) ui.processEvents(20);
    check.equal(List.of("requestinitialstate NoticeScreen"), calls, "the notice asked for its state");
    ui.sendState("NoticeScreen", Map.of("heading", "Update ready", "button1", "Restart",
        "button1style", "primary", "dismissable", true), replies::add);
    check.equal(2, replies.size(), "a second reply");
    if (replies.size() == 2) {
      check.equal(MethodCodec.Envelope.Kind.SUCCESS, replies.get(1).kind, "the notice's reply");
    }
    ui.processEvents(50);
    check.that(ui.popRoute(), "the notice route pops");
    check.that(ui.popRoute(), "the loading route pops");
    check.that(!ui.popRoute(), "the last route stays");

    check.test("keys of a hardware keyboard");
    calls.clear();
    ui.pushRoute("/notice");
    for (int i = 0; i < 100 && calls.isEmpty(); ++i) ui.processEvents(20);
    ui.sendState("NoticeScreen", Map.of("heading", "Update ready", "dismissable", true), null);
    // The notice fades in, and only a shown cross takes Escape.
    for (int i = 0; i < 40; ++i) {
      ui.processEvents(20);
      Thread.sleep(20);
    }
    ui.key(SdkUi.KEY_TAB, SdkUi.KEY_MOD_SHIFT);
    ui.key(SdkUi.KEY_ESCAPE, 0);
    for (int i = 0; i < 100 && !calls.contains("dismiss null"); ++i) ui.processEvents(20);
    check.that(calls.contains("dismiss null"), "Escape closes the notice: " + calls);
    try {
      ui.key(99, 0);
      check.that(false, "an unknown key was taken");
    } catch (SdkUiException e) {
      check.equal(-1, e.status(), "the status");
    }
    ui.popRoute();

    check.test("a second module");
    try {
      SdkUi.start(listener, null);
      check.that(false, "a second module started");
    } catch (SdkUiException e) {
      check.equal(-5, e.status(), "the status");
    }

    check.test("another thread");
    Throwable[] thrown = {null};
    Thread other = new Thread(() -> {
      try {
        ui.pushRoute("/loading");
      } catch (Throwable t) {
        thrown[0] = t;
      }
    }, "not the UI thread");
    other.start();
    other.join();
    check.that(thrown[0] instanceof IllegalStateException, "refused with " + thrown[0]);
    check.that(thrown[0] != null && thrown[0].getMessage().contains("not the UI thread"),
        "the message names the thread");

    check.test("a listener that throws");
    throwing[0] = true;
    int before = calls.size();
    ui.pushRoute("/loading");
    for (int i = 0; i < 100 && calls.size() == before; ++i) ui.processEvents(20);
    throwing[0] = false;
    check.that(log.stream().anyMatch(l -> l.contains("the host's own failure")),
        "the failure is logged");
    ui.sendState("LoadingScreen", Map.of("status", "still here"), replies::add);
    check.equal(3, replies.size(), "the module goes on");

    check.test("a recording");
    java.io.File folder = java.nio.file.Files.createTempDirectory("sdkui-recording").toFile();
    java.io.File recording = new java.io.File(folder, "session.json");
    ui.recordStart(recording.getPath(), SdkUi.recordLimitKb(64));
    try {
      ui.recordStart(recording.getPath(), 0);
      check.that(false, "a second recording started");
    } catch (SdkUiException e) {
      check.equal(SdkUi.E_STATE, e.status(), "the status");
    }
    ui.pushRoute("/notice");
    ui.sendState("NoticeScreen", Map.of("heading", "Recorded"), null);
    check.that(!recording.exists(), "written when it stops");
    ui.recordStop();
    String written = new String(java.nio.file.Files.readAllBytes(recording.toPath()),
        java.nio.charset.StandardCharsets.UTF_8);
    check.that(written.contains("{\"push\": \"/notice\"}"), "the push: " + written);
    check.that(written.contains("\"heading\": \"Recorded\""), "the state: " + written);
    try {
      ui.recordStop();
      check.that(false, "a recording stopped twice");
    } catch (SdkUiException e) {
      check.equal(SdkUi.E_STATE, e.status(), "the status");
    }
    recording.delete();
    folder.delete();

    ui.stop();
    ui.stop();  // a second stop does nothing
    check.test("a stopped module");
    try {
      ui.pushRoute("/loading");
      check.that(false, "a stopped module took a route");
    } catch (IllegalStateException e) {
      check.that(e.getMessage().contains("stopped"), e.getMessage());
    }
    System.exit(check.finish());
  }
}
