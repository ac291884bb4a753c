/*
 * Builds both waits on one template loop around WaitOnAddress, and the wakes on WakeByAddressAll.
 */
#include <windows.h>

#include "atomic_wait.h"

namespace tavrix {
namespace {

// The atomic's bytes are its value, which WaitOnAddress compares with `old`'s.
template <typename T>
void waitOnAddress(const std::atomic<T>& value, T old, std::memory_order order) {
  static_assert(sizeof(std::atomic<T>) == sizeof(T) && std::atomic<T>::is_always_lock_free);
  // WaitOnAddress can return with the value unchanged, hence the loop. A change between the load
  // and the call is not missed: the call compares again and returns at once.
  while (value.load(order) == old) {
    WaitOnAddress(const_cast<std::atomic<T>*>(&value), &old, sizeof old, INFINITE);
  }
}

}  // namespace

void waitWhile(const std::atomic<bool>& value, bool old, std::memory_order order) {
  waitOnAddress(value, old, order);
}

void waitWhile(const std::atomic<std::size_t>& value, std::size_t old, std::memory_order order) {
  waitOnAddress(value, old, order);
}

void wakeAll(std::atomic<bool>& value) { WakeByAddressAll(&value); }
void wakeAll(std::atomic<std::size_t>& value) { WakeByAddressAll(&value); }

}  // namespace tavrix
