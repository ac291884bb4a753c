// Time to file and sort distinct keys through storeEntry, as a compile does, for sources of
// 10000, 40000 and 77500 keys. The last column divides the time by n log2 n and scales it to the
// first row: it stays near 1 while the work grows no faster than n log n.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "blocks.h"
#include "diagnostics.h"

namespace {

using tavrix::Blocks;
using tavrix::KeyLayout;

constexpr int kRepeats = 5;
constexpr int kMissions = 26;  // enough mission blocks to reach the all-keys limit

// The keys of one source, in a shuffled order, each already naming its block: the main block
// takes keys up to its limit, the missions take the rest up to theirs.
std::vector<std::string> makeKeys(std::size_t count) {
  std::vector<std::string> keys;
  keys.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::string key = "KEY" + std::to_string(i * 7919 % 1000003);
    if (i >= tavrix::kMainKeys) {
      key += ":M" + std::to_string((i - tavrix::kMainKeys) / tavrix::kMissionKeys);
    }
    keys.push_back(std::move(key));
  }
  std::shuffle(keys.begin(), keys.end(), std::mt19937(12345));
  return keys;
}

double fileAndSortSeconds(Blocks& blocks, const std::vector<std::string>& keys, KeyLayout layout) {
  const std::u16string text = u"A text of some length";
  const auto start = std::chrono::steady_clock::now();
  blocks.reset();
  for (int i = 0; i < kMissions; ++i) blocks.addMissionName("M" + std::to_string(i));
  for (const std::string& key : keys) blocks.storeEntry(key, text);
  blocks.sortAll(layout);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  return elapsed.count();
}

}  // namespace

int main() {
  std::ostream discard(nullptr);  // no message is expected; any would go nowhere
  tavrix::Diagnostics diagnostics(discard, "unused-log");
  Blocks blocks(diagnostics);

  for (const KeyLayout layout : {KeyLayout::hashes, KeyLayout::names}) {
    std::printf("%s keys, best of %d runs\n", layout == KeyLayout::hashes ? "hash" : "name",
                kRepeats);
    std::printf("%8s %12s %12s %18s %10s\n", "keys", "ms", "ns per key", "ns per n log2 n",
                "ratio");
    double firstPerNLogN = 0;
    for (const std::size_t count : {std::size_t{10000}, std::size_t{40000}, tavrix::kAllKeys}) {
      const std::vector<std::string> keys = makeKeys(count);
      double best = 1e9;
      try {
        for (int run = 0; run < kRepeats; ++run) {
          best = std::min(best, fileAndSortSeconds(blocks, keys, layout));
        }
      } catch (const tavrix::Stop&) {
        std::printf("stopped at %zu keys\n", count);
        return 1;
      }
      const double n = static_cast<double>(count);
      const double perNLogN = best * 1e9 / (n * std::log2(n));
      if (firstPerNLogN == 0) firstPerNLogN = perNLogN;
      std::printf("%8zu %12.2f %12.1f %18.3f %10.2f\n", count, best * 1e3, best * 1e9 / n, perNLogN,
                  perNLogN / firstPerNLogN);
    }
    std::printf("\n");
  }
  return 0;
}
