// The benchmarks' clock: milliseconds on the steady clock, for differences only.
#ifndef BENCH_CLOCK_H
#define BENCH_CLOCK_H

#include <chrono>

namespace bench {

inline double nowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace bench

#endif  // BENCH_CLOCK_H
