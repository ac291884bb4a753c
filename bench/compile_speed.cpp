// Compile speed: generates text sources of growing size, compiles each in a temporary folder and
// prints, per size, the compile time, the source megabytes per second and the peak memory.
//
//   compile_speed [STEPS] [REPEATS]
//
// Two series: 8-bit sources with a list of missions, and UTF-16LE sources compiled with a metrics
// file of 2000 glyphs ("-j", 2-byte units). Step s of STEPS (default 5) holds 2^(s - STEPS) of the
// all-keys limit of 77500 keys: that share of the main block's 12000 keys and of 549 missions, the
// rest of the keys spread evenly over the missions, so every block grows with the step and none
// passes its capacity. Each compile runs in a child process of its own (the best time of REPEATS,
// default 3, is kept), so that the child's peak resident size (wait4's ru_maxrss) is the memory of
// that compile alone plus what the child shares with this program from the fork, which is printed
// beside it.
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <unordered_set>
#include <vector>

#include "blocks.h"
#include "compile.h"

namespace {

constexpr std::size_t kAllKeysLimit = 77500;
constexpr std::size_t kMainKeysLimit = 12000;
constexpr std::size_t kMissionsLimit = 549;
constexpr std::size_t kMetricsRecords = 2000;

enum class Form { bytes, wide };

// A small deterministic generator, so that every run compiles the same sources.
class Random {
 public:
  std::uint32_t next() {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::uint32_t>(state_ >> 33);
  }
  std::size_t below(std::size_t bound) { return next() % bound; }

 private:
  std::uint64_t state_ = 0x5EED;
};

// The glyph codes of the benchmark's font: printable ASCII, kana, then CJK ideographs.
std::vector<char16_t> glyphCodes() {
  std::vector<char16_t> codes;
  for (char16_t c = 32; c < 127; ++c) codes.push_back(c);
  for (char16_t c = 0x3041; c <= 0x3096; ++c) codes.push_back(c);
  for (char16_t c = 0x30A1; c <= 0x30FA; ++c) codes.push_back(c);
  for (char16_t c = 0x4E00; codes.size() < kMetricsRecords; ++c) codes.push_back(c);
  return codes;
}

std::string metricsFile(const std::vector<char16_t>& codes) {
  std::string text = "METRICS1 bench_gothic24 5\r\n";
  for (char16_t code : codes) {
    text +=
        std::to_string(static_cast<unsigned>(code)) + (code < 127 ? " 12" : " 24") + " 24 0 -2\r\n";
  }
  return text;
}

struct Shape {
  std::size_t mainKeys = 0;
  std::size_t missions = 0;
  std::size_t missionKeys = 0;  // over all missions
  std::size_t keys() const { return mainKeys + missionKeys; }
};

Shape shapeOfStep(int step, int steps) {
  const double share = 1.0 / static_cast<double>(1u << (steps - step));
  Shape shape;
  shape.mainKeys = static_cast<std::size_t>(kMainKeysLimit * share);
  shape.missions = std::max<std::size_t>(1, static_cast<std::size_t>(kMissionsLimit * share));
  shape.missionKeys = static_cast<std::size_t>(kAllKeysLimit * share) - shape.mainKeys;
  return shape;
}

// Writes the characters of a source straight to its file, so that this program stays small
// whatever the size; the form decides how each character becomes bytes.
class SourceWriter {
 public:
  SourceWriter(const std::filesystem::path& path, Form form)
      : out_(path, std::ios::binary), form_(form) {
    if (form_ == Form::wide) unit(0xFEFF);
  }
  void unit(char16_t c) {
    if (form_ == Form::bytes) {
      out_.put(static_cast<char>(c));
      ++bytes_;
    } else {
      out_.put(static_cast<char>(c & 0xFF));
      out_.put(static_cast<char>(c >> 8));
      bytes_ += 2;
    }
  }
  void ascii(std::string_view text) {
    for (char c : text) unit(static_cast<unsigned char>(c));
  }
  // The number of bytes written, or nothing when writing failed.
  std::optional<std::size_t> finish() {
    out_.close();
    if (!out_) return std::nullopt;
    return bytes_;
  }

 private:
  std::ofstream out_;
  Form form_;
  std::size_t bytes_ = 0;
};

class SourceGenerator {
 public:
  SourceGenerator(Form form, const std::vector<char16_t>& glyphs) : form_(form), glyphs_(glyphs) {}

  std::optional<std::size_t> generate(const Shape& shape, const std::filesystem::path& path) {
    SourceWriter out(path, form_);
    out.ascii("start\r\n");
    for (std::size_t m = 0; m < shape.missions; ++m) out.ascii(missionName(m) + "\r\n");
    out.ascii("end\r\n\r\n{ generated for the compile speed benchmark }\r\n");
    for (std::size_t k = 0; k < shape.mainKeys; ++k) {
      entry(out, uniqueKey("TXT", k), "", 40 + random_.below(41));
    }
    for (std::size_t m = 0; m < shape.missions; ++m) {
      const std::size_t keys =
          shape.missionKeys / shape.missions + (m < shape.missionKeys % shape.missions ? 1 : 0);
      for (std::size_t k = 0; k < keys; ++k) {
        entry(out, uniqueKey(missionName(m) + "_", k), ":" + missionName(m),
              80 + random_.below(61));
      }
    }
    out.ascii("[END]\r\n");
    return out.finish();
  }

 private:
  static std::string missionName(std::size_t index) {
    char name[16];
    std::snprintf(name, sizeof name, "MS%03u", static_cast<unsigned>(index % 1000));
    return name;
  }

  // Keys are unique across the source and so are their hashes: a 32-bit hash is bound to
  // collide somewhere among tens of thousands of keys, and the compile refuses that.
  std::string uniqueKey(const std::string& prefix, std::size_t index) {
    for (unsigned variant = 0;; ++variant) {
      char key[32];
      std::snprintf(key, sizeof key, "%s%05u%X", prefix.c_str(),
                    static_cast<unsigned>(index % 100000), variant);
      if (hashes_.insert(tavrix::keyHash(key)).second) return key;
    }
  }

  void entry(SourceWriter& out, const std::string& key, const std::string& mission,
             std::size_t length) {
    out.ascii("[" + key + mission + "] ");
    std::size_t word = 0;
    for (std::size_t i = 0; i < length; ++i) {
      if (word > 3 && random_.below(6) == 0) {
        out.unit(' ');
        word = 0;
      } else if (i + 3 < length && random_.below(40) == 0) {
        out.ascii("~n~");
        i += 2;
      } else {
        out.unit(character());
        ++word;
      }
    }
    if (random_.below(10) == 0) out.ascii(" { a comment }");
    out.ascii("\r\n");
  }

  char16_t character() {
    if (form_ == Form::wide) return glyphs_[95 + random_.below(glyphs_.size() - 95)];
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.,!?";
    static constexpr char16_t kAccented[] = {0xE9, 0xE8, 0xFC, 0xF1, 0xE7, 0xC9};
    if (random_.below(30) == 0) return kAccented[random_.below(std::size(kAccented))];
    return static_cast<unsigned char>(kLetters[random_.below(sizeof kLetters - 1)]);
  }

  Form form_;
  const std::vector<char16_t>& glyphs_;
  Random random_;
  std::unordered_set<std::uint32_t> hashes_;
};

class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

struct Measure {
  double seconds = 0;
  double startKilobytes = 0;  // resident size of the child before the compile, from the fork
  long peakKilobytes = 0;
  bool ok = false;
};

// The resident size of this process now, from /proc (0 where that is not available).
double residentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  double pages = 0;
  double resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

// One compile in a child process in `folder`; the child sends its own compile time.
Measure compileInChild(const std::filesystem::path& folder, const std::vector<std::string>& words) {
  int channel[2];
  if (pipe(channel) != 0) return {};
  const pid_t child = fork();
  if (child < 0) return {};
  if (child == 0) {
    close(channel[0]);
    std::filesystem::current_path(folder);
    NullBuffer discard;
    std::ostream console(&discard);
    const double startKilobytes = residentKilobytes();
    const auto start = std::chrono::steady_clock::now();
    const int status = tavrix::runTavrix(words, console);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double report[2] = {seconds, startKilobytes};
    const bool sent = write(channel[1], report, sizeof report) == sizeof report;
    _exit(sent ? status : 1);
  }
  close(channel[1]);
  Measure measure;
  double report[2] = {};
  const bool received =
      read(channel[0], report, sizeof report) == static_cast<ssize_t>(sizeof report);
  measure.seconds = report[0];
  measure.startKilobytes = report[1];
  close(channel[0]);
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return {};
  measure.peakKilobytes = usage.ru_maxrss;
  measure.ok = received && WIFEXITED(status) && WEXITSTATUS(status) == tavrix::kExitSuccess;
  return measure;
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A fresh folder under the system's temporary directory, removed again when done.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "compile_speed.XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
      throw std::filesystem::filesystem_error("can't create a temporary folder",
                                              std::make_error_code(std::errc::io_error));
    path_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

bool runSeries(Form form, int steps, int repeats, const std::vector<char16_t>& glyphs) {
  const TemporaryFolder folder;
  std::vector<std::string> words;
  if (form == Form::wide) {
    writeFile(folder.path() / "metrics.txt", metricsFile(glyphs));
    words = {"-j", "metrics.txt", "-bytes", "2"};
  }
  words.push_back("source.txt");

  SourceGenerator generator(form, glyphs);
  for (int step = 1; step <= steps; ++step) {
    const Shape shape = shapeOfStep(step, steps);
    const std::optional<std::size_t> sourceBytes =
        generator.generate(shape, folder.path() / "source.txt");
    if (!sourceBytes) {
      std::printf("can't write the source in %s\n", folder.path().c_str());
      return false;
    }
    Measure best;
    for (int repeat = 0; repeat < repeats; ++repeat) {
      const Measure measure = compileInChild(folder.path(), words);
      if (!measure.ok) {
        std::printf("%-6s %6zu keys: the compile failed (see the log in a rerun)\n",
                    form == Form::bytes ? "8-bit" : "16-bit", shape.keys());
        return false;
      }
      if (repeat == 0 || measure.seconds < best.seconds) best.seconds = measure.seconds;
      best.peakKilobytes = std::max(best.peakKilobytes, measure.peakKilobytes);
      best.startKilobytes = std::max(best.startKilobytes, measure.startKilobytes);
    }
    const double megabytes = static_cast<double>(*sourceBytes) / 1e6;
    std::printf("%-6s %6zu %8zu %10.2f %9.1f %9.1f %9.1f %9.1f\n",
                form == Form::bytes ? "8-bit" : "16-bit", shape.keys(), shape.missions, megabytes,
                best.seconds * 1e3, megabytes / best.seconds, best.peakKilobytes / 1024.0,
                best.startKilobytes / 1024.0);
    std::fflush(stdout);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int steps = argc > 1 ? std::atoi(argv[1]) : 5;
  const int repeats = argc > 2 ? std::atoi(argv[2]) : 3;
  if (steps < 1 || steps > 12 || repeats < 1) {
    std::fprintf(stderr, "usage: compile_speed [STEPS 1-12] [REPEATS]\n");
    return 2;
  }
  const std::vector<char16_t> glyphs = glyphCodes();
  std::printf(
      "compile speed: best time of %d; peak MB is the peak resident size of each "
      "compile's own process, fork MB what it held from the fork before it began\n\n",
      repeats);
  std::printf("%-6s %6s %8s %10s %9s %9s %9s %9s\n", "form", "keys", "missions", "source MB",
              "time ms", "MB/s", "peak MB", "fork MB");
  const bool ok = runSeries(Form::bytes, steps, repeats, glyphs) &&
                  runSeries(Form::wide, steps, repeats, glyphs);
  return ok ? 0 : 1;
}
