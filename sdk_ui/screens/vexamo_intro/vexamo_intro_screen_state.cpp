#include "screens/vexamo_intro/vexamo_intro_screen_state.h"

namespace sdkui {

VexamoIntroScreenState::VexamoIntroScreenState(QObject* parent)
    : HostState("VexamoIntroScreen", parent) {}

void VexamoIntroScreenState::hostStateChange(const StateMap&) {}

}  // namespace sdkui
