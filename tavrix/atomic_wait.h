// Waiting until an atomic flag or count changes, and waking its waiters: the C++ library's own
// wait (a futex on Linux) in atomic_wait.cpp; WaitOnAddress on Windows in atomic_wait_windows.cpp,
// where the wait of MinGW's C++ library can miss a wake-up and wait for ever.
#pragma once

#include <atomic>
#include <cstddef>

namespace tavrix {

// Returns once `value` no longer holds `old` (read with `order`), at once if it doesn't now.
void waitWhile(const std::atomic<bool>& value, bool old, std::memory_order order);
void waitWhile(const std::atomic<std::size_t>& value, std::size_t old, std::memory_order order);

// Wakes every thread that waits on `value`.
void wakeAll(std::atomic<bool>& value);
void wakeAll(std::atomic<std::size_t>& value);

}  // namespace tavrix
