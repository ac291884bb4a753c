/*
 * Turns taps into a tick flip or a message to the host.
 */
#include "screens/legal/legal_screen_state.h"

namespace sdkui {

void LegalScreenState::flipTick() {
  ticked_ = !ticked_;
  emit stateChanged();
}

void LegalScreenState::tapLink(int number) {
  const QString* const urls[] = {&link1url_, &link2url_, &link3url_};
  // Must precede the indexing: 3 reads urls[2], 0 would read urls[-1].
  if (number < 1 || number > 3) return;
  sendUrltap(*urls[number - 1]);
}

void LegalScreenState::tapNext() {
  if (ticked_) sendNext();
}

}  // namespace sdkui
