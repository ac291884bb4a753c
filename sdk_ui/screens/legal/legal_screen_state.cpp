/*
 * Copies the host's state maps into the texts the screen shows and turns taps into calls to the
 * host. The tick lives here alone and decides whether a tap on Next is sent.
 */
#include "screens/legal/legal_screen_state.h"

#include <string_view>

namespace sdkui {

using namespace std::string_view_literals;

LegalScreenState::LegalScreenState(QObject* parent) : HostState("LegalScreen", parent) {}

// The order matters: a wrong type ends the copy, so keys above it are taken and keys below it keep
// their old texts.
void LegalScreenState::hostStateChange(const StateMap& map) {
  map.copyText("background", background_);
  map.copyText("logo", logo_);
  map.copyText("heading", heading_);
  map.copyText("subheading", subheading_);
  map.copyText("checkbox", checkbox_);
  map.copyText("next", next_);
  map.copyText("linkheading", linkheading_);
  map.copyText("link1", link1_);
  map.copyText("link1url", link1url_);
  map.copyText("link2", link2_);
  map.copyText("link2url", link2url_);
  map.copyText("link3", link3_);
  map.copyText("link3url", link3url_);
}

void LegalScreenState::flipTick() {
  ticked_ = !ticked_;
  emit stateChanged();
}

void LegalScreenState::tapLink(int number) {
  const QString* const urls[] = {&link1url_, &link2url_, &link3url_};
  // Must come before the lookup, since link 1 is urls[0] and link 3 is urls[2].
  if (number < 1 || number > 3) return;
  invoke("urltap"sv, Value(urls[number - 1]->toStdString()));
}

void LegalScreenState::tapNext() {
  if (ticked_) invoke("next"sv);
}

}  // namespace sdkui
