package talvek.sdkui.tests;

import java.io.PrintWriter;
import java.lang.reflect.Method;
import java.nio.charset.StandardCharsets;
import java.util.List;
import java.util.Map;
import talvek.sdkui.MethodCodec;
import talvek.sdkui.ScreenState;
import talvek.sdkui.screens.LegacyUpgradeRequestScreen;
import talvek.sdkui.screens.LegalScreen;
import talvek.sdkui.screens.NoticeScreen;
import talvek.sdkui.screens.OtherGamesScreen;

/**
 * The screens' builders of talvek.sdkui.screens: for each class named on the command line, every
 * setter is called, twice with other values, and the state call that the binding sends for it is
 * written to the file named first, one "TYPE HEX" line each; the C++ test JavaBuilders sends them
 * to the module and finds every key in the screen's state. Then the actions' values read by name.
 *
 * <pre>
 * ScreenBuildersTest OUT NoticeScreen LegalScreen ...
 * </pre>
 */
public final class ScreenBuildersTest {
  public static void main(String[] args) throws Exception {
    Check check = new Check();
    try (PrintWriter out = new PrintWriter(args[0], StandardCharsets.UTF_8)) {
      for (int i = 1; i < args.length; ++i) {
        check.test(args[i]);
        Class<?> type = Class.forName("talvek.sdkui.screens." + args[i]);
        check.equal(args[i], type.getField("TYPE").get(null), "TYPE");
        for (int round = 0; round < 2; ++round) {
          ScreenState builder = (ScreenState) type.getConstructor().newInstance();
          check.that(builder.state().isEmpty(), "a new builder sets no key");
          int setters = 0;
          for (Method setter : type.getMethods()) {
            if (setter.getParameterCount() != 1 || setter.getReturnType() != type) continue;
            Class<?> parameter = setter.getParameterTypes()[0];
            if (parameter == String.class) {
              setter.invoke(builder, (round == 0 ? "first " : "second ") + setter.getName() + ",x");
            } else if (parameter == boolean.class) {
              setter.invoke(builder, round == 1);
            } else {
              check.that(false, setter.getName() + " takes " + parameter);
            }
            ++setters;
          }
          Map<String, Object> state = builder.state();
          check.equal(setters, state.size(), "one key per setter");
          check.equal(args[i], builder.screenType(), "screenType()");
          byte[] call = MethodCodec.encodeMethodCall(builder.screenType() + ".setState", state);
          StringBuilder hex = new StringBuilder();
          for (byte b : call) hex.append(String.format("%02x", b & 0xff));
          out.println(args[i] + " " + hex);
        }
      }
    }

    check.test("a builder sends the keys that are set");
    check.equal(Map.of("heading", "Update ready", "dismissable", false),
        new NoticeScreen().heading("Update ready").dismissable(false).state(), "the state");

    check.test("the actions' names and values");
    check.equal("dismiss", NoticeScreen.DISMISS, "dismiss");
    check.equal("next", LegalScreen.NEXT, "next");
    LegacyUpgradeRequestScreen.Submit submit = LegacyUpgradeRequestScreen.Submit.from(
        LegacyUpgradeRequestScreen.SUBMIT, List.of("a@b.c", "/r.png", "more", true, "T-1"));
    check.that(submit != null, "submit reads");
    if (submit != null) {
      check.equal("a@b.c", submit.email, "email");
      check.equal("/r.png", submit.imagepath, "imagepath");
      check.equal("more", submit.details, "details");
      check.equal(true, submit.policychecked, "policychecked");
      check.equal("T-1", submit.transactionid, "transactionid");
    }
    check.that(LegacyUpgradeRequestScreen.Submit.from("policy", List.of("a", "b", "c", true, "d"))
        == null, "another call");
    check.that(LegacyUpgradeRequestScreen.Submit.from("submit", List.of("a", "b", "c", "true", "d"))
        == null, "a text for the truth value");
    check.that(LegacyUpgradeRequestScreen.Submit.from("submit", List.of("a", "b")) == null,
        "too few values");
    check.that(LegacyUpgradeRequestScreen.Submit.from("submit", null) == null, "no argument");
    OtherGamesScreen.Gametapped tapped =
        OtherGamesScreen.Gametapped.from("gametapped", List.of("skyharbor"));
    check.equal("skyharbor", tapped == null ? null : tapped.identifier, "gametapped");
    check.that(OtherGamesScreen.Gametapped.from("gametapped", "skyharbor") == null,
        "gametapped carries a list");
    LegalScreen.Urltap url = LegalScreen.Urltap.from("urltap", "https://x.test");
    check.equal("https://x.test", url == null ? null : url.url, "urltap");
    check.that(LegalScreen.Urltap.from("urltap", List.of("u")) == null, "urltap carries a text");

    System.exit(check.finish());
  }
}
