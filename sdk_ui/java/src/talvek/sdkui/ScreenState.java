package talvek.sdkui;

import java.util.Map;

/**
 * A screen's state map with its screen type, as the builders of {@code talvek.sdkui.screens} make
 * it ({@code new NoticeScreen().heading("Update ready")}); {@link SdkUi#sendState(ScreenState,
 * SdkUi.ReplyHandler)} sends it.
 */
public interface ScreenState {
  /**
   * The screen type name on the channel.
   *
   * @return the name, such as "NoticeScreen"
   */
  String screenType();

  /**
   * The keys that are set, with their values; a key left unset is not sent.
   *
   * @return the state map
   */
  Map<String, Object> state();
}
