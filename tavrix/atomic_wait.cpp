/*
 * Hands each wait and wake to the standard atomic, whose wait itself rechecks the value before it
 * returns.
 */
#include "atomic_wait.h"

namespace tavrix {

void waitWhile(const std::atomic<bool>& value, bool old, std::memory_order order) {
  value.wait(old, order);
}

void waitWhile(const std::atomic<std::size_t>& value, std::size_t old, std::memory_order order) {
  value.wait(old, order);
}

void wakeAll(std::atomic<bool>& value) { value.notify_all(); }
void wakeAll(std::atomic<std::size_t>& value) { value.notify_all(); }

}  // namespace tavrix
