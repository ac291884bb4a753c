#include "host_calls.h"

#include "host.h"

namespace sdkui {

void HostCalls::dismiss() const { Host::dismiss(); }

}  // namespace sdkui
