/*
 * Converts through localtime_s, which takes the result first and returns zero on success.
 */
#include "local_time.h"

namespace tavrix {

bool localTimeOf(std::time_t moment, std::tm& local) { return localtime_s(&local, &moment) == 0; }

}  // namespace tavrix
