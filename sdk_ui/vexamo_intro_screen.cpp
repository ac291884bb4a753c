/*
 * Passes the name "VexamoIntroScreen" to HostState and ignores every state change.
 */
#include "vexamo_intro_screen.h"

namespace sdkui {

VexamoIntroScreenState::VexamoIntroScreenState(QObject* parent)
    : HostState("VexamoIntroScreen", parent) {}

void VexamoIntroScreenState::hostStateChange(const StateMap&) {}

}  // namespace sdkui
