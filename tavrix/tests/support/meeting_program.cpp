// A program that shows whether it ran at the same time as others: it makes the file named by its
// first word, then waits for the files named by the words behind it, which the others make.
// Exits 0 when they have all appeared, 1 when one has not within kPatience (the others did not
// run meanwhile), 2 without a word or when its own file can't be made.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {
constexpr std::chrono::seconds kPatience{10};
constexpr std::chrono::milliseconds kPause{5};
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || !std::ofstream(argv[1])) return 2;
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  for (int k = 2; k < argc; ++k) {
    while (!std::filesystem::exists(argv[k])) {
      if (std::chrono::steady_clock::now() > deadline) return 1;
      std::this_thread::sleep_for(kPause);
    }
  }
  return 0;
}
