// A figure measured over several turns of a benchmark: its least, middle and greatest value, and
// how the benchmarks print it ("min median max"); and a percentile of many measures.
#ifndef BENCH_SPREAD_H
#define BENCH_SPREAD_H

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

struct Spread {
  double min = 0;
  double median = 0;
  double max = 0;
};

// All zero for no values; the median of an even count is the mean of the middle two.
inline Spread spreadOf(std::vector<double> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  return {values.front(), median, values.back()};
}

// The value that `part` (0 to 1) of `values` lie at or below, at the nearest rank: 0.5 of an even
// count is the upper of the middle two (where spreadOf takes their mean), 1 the greatest; 0 for no
// values.
inline double percentile(std::vector<double> values, double part) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(part * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

// The three values, each printed with `format` (a printf conversion of one double).
inline std::string spreadText(const Spread& s, const char* format) {
  const std::string pattern = std::string(format) + " " + format + " " + format;
  std::array<char, 96> text{};
  std::snprintf(text.data(), text.size(), pattern.c_str(), s.min, s.median, s.max);
  return text.data();
}

}  // namespace bench

#endif  // BENCH_SPREAD_H
