/*
 * Passes the QML singleton's dismiss call on to the bridge.
 */
#include "widgets/host_calls.h"

#include "bridge/host.h"

namespace sdkui {

void HostCalls::dismiss() const { Host::dismiss(); }

}  // namespace sdkui
