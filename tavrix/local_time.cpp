/*
 * Converts through localtime_r into the caller's own tm; a null result becomes false.
 */
#include "local_time.h"

namespace tavrix {

bool localTimeOf(std::time_t moment, std::tm& local) {
  return localtime_r(&moment, &local) != nullptr;
}

}  // namespace tavrix
