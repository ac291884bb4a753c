// The local time of the system's clock: local_time.cpp for POSIX systems, local_time_windows.cpp
// for Windows.
#pragma once

#include <ctime>

namespace tavrix {

// The local time of `moment`; false when the system can't tell it.
bool localTimeOf(std::time_t moment, std::tm& local);

}  // namespace tavrix
