// examples/hosts/Notice.java: a Java host. It shows the notice screen with a state map, answers
// the module's calls and ends after two seconds, or at once when the user taps Restart.
import talvek.sdkui.Display;
import talvek.sdkui.SdkUi;
import talvek.sdkui.SdkUiException;
import talvek.sdkui.screens.NoticeScreen;

public final class Notice {
  public static void main(String[] args) throws InterruptedException {
    boolean[] done = {false};
    SdkUi ui;
    try {
      // The module starts on "/notice" and calls the listener on this thread.
      ui = SdkUi.start((method, argument, reply) -> {
        System.out.println("-> " + method + " " + argument);
        if (method.equals("restart") || method.equals("dismiss")) done[0] = true;
        reply.success(null); // every call is answered once; the module ignores the value
      }, "/notice");
    } catch (SdkUiException e) {
      // A start without a usable display platform, among others: the status and its text.
      System.err.println(e.getMessage());
      System.exit(1);
      return;
    }
    ui.setDisplay(new Display(390, 844, 3));
    // The notice's screen exists from the start: its state may go at once (it also asks for it
    // with "requestinitialstate", which a host that has its texts later answers with this call).
    // A setter per key of the screen; the keys left unset are not sent (talvek.sdkui.screens,
    // share/doc/sdkui/screens.md).
    ui.sendState(new NoticeScreen().heading("Update ready")
        .subheading("The winter update is on your device.").button1("Restart")
        .button1style("primary").button1action("restart"),
        reply -> System.out.println("<- NoticeScreen.setState " + reply));
    // The host's loop: processEvents handles what is pending and returns, so the loop paces
    // itself, about one frame at a time (an Android app calls it from a Choreographer frame).
    for (int frame = 0; frame < 120 && !done[0]; ++frame) {
      ui.processEvents(16);
      Thread.sleep(16);
    }
    ui.stop();
  }
}
