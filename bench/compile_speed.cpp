// Compile speed against the cost of moving the same bytes, in one run: every case is compiled by
// the tavrix program, and in the same turn `cat` reads the source, writes a copy and reads the
// copy back, and GNU msgfmt (when installed) compiles a ".po" file holding the same number of
// strings of the same lengths. Each is a process of its own, timed from its start to its end, so
// that all three pay the same start-up; the turns repeat, and every ratio is taken within one turn
// and shown as min, median and max over the turns. It ends with the targets, each met or missed
// by its median.
//
//   compile_speed [REPEATS]          (default 5)
//   compile_speed REPEATS --wine EXE also compiles every case with the Windows build's tavrix.exe
//                                    under Wine ($WINE, or /usr/lib/wine/wine64, in $WINEPREFIX),
//                                    in the same turns, and shows its ratios to tavrix and to cat
//   compile_speed --sources DIR      writes every case's source (and metrics file) to DIR, for a
//                                    profiler, and ends
//
// The cases: 8-bit and 16-bit sources at the key limit (77500 keys, 549 missions; 16-bit as
// UTF-16LE with a metrics file of 2000 glyphs and 2-byte units), the same with a quarter of the
// keys, and 8-bit sources of 10 MB and 40 MB at the key limit with longer texts.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "bench_source.h"
#include "spread.h"

extern char** environ;

namespace {

using bench::Spread;
using bench::spreadOf;
using bench::spreadText;

namespace fs = std::filesystem;
using bench::Form;

constexpr double kMegabyte = 1e6;
constexpr double kCatTarget = 3.0;
constexpr double kMsgfmtTarget = 0.1;
constexpr double kLinearTarget = 4.4;
constexpr double kPeakPerByte = 1.5;
constexpr double kPeakAllowance = 12 * kMegabyte;

struct Case {
  std::string name;
  bench::SourceShape shape;
  fs::path folder;
  bench::WrittenSource written;
};

std::vector<Case> benchmarkCases() {
  return {
      {"8-bit, key limit", bench::keyLimitShape(Form::bytes), {}, {}},
      {"8-bit, quarter of the keys", bench::keyLimitShape(Form::bytes, 0.25), {}, {}},
      {"16-bit, key limit", bench::keyLimitShape(Form::wide), {}, {}},
      {"16-bit, quarter of the keys", bench::keyLimitShape(Form::wide, 0.25), {}, {}},
      {"8-bit, 10 MB", bench::sizedShape(Form::bytes, 10), {}, {}},
      {"8-bit, 40 MB", bench::sizedShape(Form::bytes, 40), {}, {}},
  };
}

const char* const kSource = "source.txt";
const char* const kPo = "source.po";
const char* const kMetrics = "metrics.txt";

// tavrix's words for a case (run in the case's folder).
std::vector<std::string> tavrixWords(const Case& c) {
  if (c.shape.form == Form::wide) return {"-j", kMetrics, "-bytes", "2", kSource};
  return {kSource};
}

bool writeCase(Case& c) {
  std::error_code error;
  fs::create_directories(c.folder, error);
  if (error) return false;
  const std::optional<bench::WrittenSource> written =
      bench::writeSource(c.shape, c.folder / kSource, c.folder / kPo);
  if (!written) return false;
  c.written = *written;
  if (c.shape.form == Form::wide) {
    std::ofstream metrics(c.folder / kMetrics, std::ios::binary);
    const std::string text = bench::metricsFile();
    metrics.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!metrics) return false;
  }
  return true;
}

// The sources are written by a child process, so that this process stays small: Linux counts the
// parent's resident size into a spawned program's peak, as a floor.
bool writeCases(std::vector<Case>& cases) {
  int channel[2];
  if (pipe(channel) != 0) return false;
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    close(channel[0]);
    for (Case& c : cases) {
      if (!writeCase(c)) _exit(1);
      if (write(channel[1], &c.written, sizeof c.written) != sizeof c.written) _exit(1);
    }
    _exit(0);
  }
  close(channel[1]);
  bool ok = true;
  for (Case& c : cases) {
    if (read(channel[0], &c.written, sizeof c.written) != sizeof c.written) ok = false;
  }
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Run {
  double milliseconds = 0;
  double peakBytes = 0;
  bool ok = false;
};

// Runs `program` with `words` in the working directory, its standard output to `output` (or
// nowhere) and its error output nowhere.
Run runProgram(const std::string& program, const std::vector<std::string>& words,
               const char* output = nullptr) {
  std::vector<std::string> arguments{program};
  arguments.insert(arguments.end(), words.begin(), words.end());
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output ? output : "/dev/null",
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  Run run;
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned =
      posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return run;
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return run;
  run.milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  run.peakBytes = static_cast<double>(usage.ru_maxrss) * 1024.0;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

// The baseline of moving the bytes: read the source and write a copy, then read the copy back.
Run runCat() {
  const Run copy = runProgram("cat", {kSource}, "copy.txt");
  const Run back = runProgram("cat", {"copy.txt"});
  return Run{copy.milliseconds + back.milliseconds, 0, copy.ok && back.ok};
}

bool msgfmtInstalled() {
  const Run version = runProgram("msgfmt", {"--version"});
  return version.ok;
}

// Every turn's figures of one case.
struct Figures {
  std::vector<double> wine;       // tavrix.exe under Wine
  std::vector<double> wineStart;  // tavrix.exe --version under Wine: the start and the end
  std::vector<double> wineToTavrix;
  std::vector<double> wineWorkToTavrix;  // the compile's time less the start's
  std::vector<double> wineToCat;
  double winePeakBytes = 0;
  std::vector<double> tavrix;
  std::vector<double> cat;
  std::vector<double> msgfmt;
  std::vector<double> toCat;
  std::vector<double> toMsgfmt;
  double peakBytes = 0;
};

class Targets {
 public:
  void check(const std::string& what, const Spread& spread, const char* format, double limit) {
    const bool met = spread.median <= limit;
    missed_ += met ? 0 : 1;
    std::printf("  %-56s %-22s %s\n", what.c_str(), spreadText(spread, format).c_str(),
                met ? "met" : "MISSED");
  }
  void check(const std::string& what, const std::string& figure, bool met) {
    missed_ += met ? 0 : 1;
    std::printf("  %-56s %-22s %s\n", what.c_str(), figure.c_str(), met ? "met" : "MISSED");
  }
  int missed() const { return missed_; }

 private:
  int missed_ = 0;
};

int writeSourcesOnly(const fs::path& folder) {
  std::vector<Case> cases = benchmarkCases();
  for (Case& c : cases) {
    std::string name = c.name;
    std::replace_if(
        name.begin(), name.end(), [](char ch) { return ch == ' ' || ch == ','; }, '_');
    c.folder = folder / name;
    if (!writeCase(c)) {
      std::fprintf(stderr, "can't write %s\n", c.folder.c_str());
      return 2;
    }
    std::printf("%s: tavrix", c.folder.c_str());
    for (const std::string& word : tavrixWords(c)) std::printf(" %s", word.c_str());
    std::printf("  (%.2f MB)\n", static_cast<double>(c.written.sourceBytes) / kMegabyte);
  }
  return 0;
}

// A fresh folder under the system's temporary directory, removed again when done.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "compile_speed.XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--sources") == 0) return writeSourcesOnly(argv[2]);
  const int repeats = argc > 1 ? std::atoi(argv[1]) : 5;
  std::optional<std::string> windowsProgram;
  if (argc == 4 && std::strcmp(argv[2], "--wine") == 0) {
    windowsProgram = fs::absolute(argv[3]).string();
  }
  if ((argc > 2 && !windowsProgram) || repeats < 1) {
    std::fprintf(stderr,
                 "usage: compile_speed [REPEATS] | compile_speed REPEATS --wine TAVRIX.EXE | "
                 "compile_speed --sources DIR\n");
    return 2;
  }
  const char* const wineVariable = std::getenv("WINE");
  const std::string wine = wineVariable ? wineVariable : "/usr/lib/wine/wine64";
  const std::string tavrix = TAVRIX_PROGRAM;
  const TemporaryFolder scratch;
  if (scratch.path().empty()) {
    std::fprintf(stderr, "can't create a temporary folder\n");
    return 2;
  }
  std::vector<Case> cases = benchmarkCases();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    cases[i].folder = scratch.path() / std::to_string(i);
  }
  if (!writeCases(cases)) {
    std::fprintf(stderr, "can't write the sources in %s\n", scratch.path().c_str());
    return 2;
  }
  const bool haveMsgfmt = msgfmtInstalled();

  std::vector<Figures> figures(cases.size());
  for (int turn = 0; turn < repeats; ++turn) {
    for (std::size_t i = 0; i < cases.size(); ++i) {
      const Case& c = cases[i];
      fs::current_path(c.folder);
      const Run compile = runProgram(tavrix, tavrixWords(c));
      if (!compile.ok) {
        std::fprintf(stderr, "%s: the compile failed; its log is in %s\n", c.name.c_str(),
                     c.folder.c_str());
        return 1;
      }
      const Run cat = runCat();
      Figures& f = figures[i];
      if (windowsProgram) {
        std::vector<std::string> words{*windowsProgram};
        for (const std::string& word : tavrixWords(c)) words.push_back(word);
        const Run windows = runProgram(wine, words);
        const Run start = runProgram(wine, {*windowsProgram, "--version"});
        if (!windows.ok || !start.ok) {
          std::fprintf(stderr, "%s: the compile under Wine failed; its log is in %s\n",
                       c.name.c_str(), c.folder.c_str());
          return 1;
        }
        f.wine.push_back(windows.milliseconds);
        f.wineStart.push_back(start.milliseconds);
        f.wineToTavrix.push_back(windows.milliseconds / compile.milliseconds);
        f.wineWorkToTavrix.push_back((windows.milliseconds - start.milliseconds) /
                                     compile.milliseconds);
        f.wineToCat.push_back(windows.milliseconds / cat.milliseconds);
        f.winePeakBytes = std::max(f.winePeakBytes, windows.peakBytes);
      }
      f.tavrix.push_back(compile.milliseconds);
      f.cat.push_back(cat.milliseconds);
      f.toCat.push_back(compile.milliseconds / cat.milliseconds);
      f.peakBytes = std::max(f.peakBytes, compile.peakBytes);
      if (haveMsgfmt) {
        const Run msgfmt = runProgram("msgfmt", {"-o", "source.mo", kPo});
        if (msgfmt.ok) {
          f.msgfmt.push_back(msgfmt.milliseconds);
          f.toMsgfmt.push_back(compile.milliseconds / msgfmt.milliseconds);
        }
      }
    }
  }
  fs::current_path(scratch.path());

  rusage self{};
  getrusage(RUSAGE_SELF, &self);
  std::printf(
      "compile speed, %d turns: tavrix, cat (source -> copy -> read back) and %s, each a process "
      "of its own\nmedian times in ms; ratios within a turn as min median max; peak resident MB "
      "(floor %.1f, this program's own size)\n\n",
      repeats, haveMsgfmt ? "msgfmt (same strings as a .po)" : "no msgfmt (not installed)",
      static_cast<double>(self.ru_maxrss) * 1024.0 / kMegabyte);
  std::printf("%-28s %8s %6s %5s %8s %7s %8s %-17s %-20s %7s %7s\n", "case", "MB", "keys", "miss.",
              "tavrix", "cat", "msgfmt", "tavrix/cat", "tavrix/msgfmt", "peak", "bound");
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const Figures& f = figures[i];
    const double sourceBytes = static_cast<double>(c.written.sourceBytes);
    char msgfmtMs[32] = "-";
    if (!f.msgfmt.empty())
      std::snprintf(msgfmtMs, sizeof msgfmtMs, "%.0f", spreadOf(f.msgfmt).median);
    std::printf("%-28s %8.2f %6zu %5zu %8.1f %7.1f %8s %-17s %-20s %7.1f %7.1f\n", c.name.c_str(),
                sourceBytes / kMegabyte, c.shape.keys(), c.shape.missions,
                spreadOf(f.tavrix).median, spreadOf(f.cat).median, msgfmtMs,
                spreadText(spreadOf(f.toCat), "%.2f").c_str(),
                f.toMsgfmt.empty() ? "-" : spreadText(spreadOf(f.toMsgfmt), "%.3f").c_str(),
                f.peakBytes / kMegabyte, (kPeakPerByte * sourceBytes + kPeakAllowance) / kMegabyte);
  }

  if (windowsProgram) {
    std::printf(
        "\nthe Windows build's tavrix.exe under Wine, in the same turns: the compile, the "
        "start (--version), their ratios\nto tavrix on Linux (the compile, and the compile "
        "less the start) and to cat; its peak counts Wine's own memory\n");
    std::printf("%-28s %8s %6s %-20s %-20s %-20s %7s\n", "case", "wine ms", "start", "wine/tavrix",
                "(wine-start)/tavrix", "wine/cat", "peak");
    for (std::size_t i = 0; i < cases.size(); ++i) {
      const Figures& f = figures[i];
      std::printf("%-28s %8.1f %6.1f %-20s %-20s %-20s %7.1f\n", cases[i].name.c_str(),
                  spreadOf(f.wine).median, spreadOf(f.wineStart).median,
                  spreadText(spreadOf(f.wineToTavrix), "%.2f").c_str(),
                  spreadText(spreadOf(f.wineWorkToTavrix), "%.2f").c_str(),
                  spreadText(spreadOf(f.wineToCat), "%.2f").c_str(), f.winePeakBytes / kMegabyte);
    }
  }

  // Cases by position in benchmarkCases().
  enum { bytesLimit, bytesQuarter, wideLimit, wideQuarter, bytes10, bytes40 };
  auto growth = [&](std::size_t small, std::size_t large) {
    std::vector<double> ratios;
    for (int turn = 0; turn < repeats; ++turn) {
      ratios.push_back(figures[large].tavrix[turn] / figures[small].tavrix[turn]);
    }
    return spreadOf(ratios);
  };
  auto bytesRatio = [&](std::size_t small, std::size_t large) {
    return static_cast<double>(cases[large].written.sourceBytes) /
           static_cast<double>(cases[small].written.sourceBytes);
  };
  char what[96];

  std::printf("\n%-58s %s\n", "targets (decided by the median)", "min median max");
  Targets targets;
  targets.check("8-bit at the key limit: at most 3x cat", spreadOf(figures[bytesLimit].toCat),
                "%.2f", kCatTarget);
  if (haveMsgfmt) {
    targets.check("8-bit at the key limit: at most 0.1x msgfmt",
                  spreadOf(figures[bytesLimit].toMsgfmt), "%.3f", kMsgfmtTarget);
  }
  targets.check("16-bit at the key limit: at most 3x cat", spreadOf(figures[wideLimit].toCat),
                "%.2f", kCatTarget);
  for (const auto& [small, large, name] : {std::tuple{bytesQuarter, bytesLimit, "8-bit, keys"},
                                           {wideQuarter, wideLimit, "16-bit, keys"},
                                           {bytes10, bytes40, "8-bit, texts"}}) {
    std::snprintf(what, sizeof what, "linear, %s: x%.2f bytes, at most x4.4 time", name,
                  bytesRatio(small, large));
    targets.check(what, growth(small, large), "%.2f", kLinearTarget);
  }
  const Spread big = spreadOf(figures[bytes40].tavrix);
  std::snprintf(
      what, sizeof what, "%.1f ms, %.0f MB/s", big.median,
      static_cast<double>(cases[bytes40].written.sourceBytes) / kMegabyte / (big.median / 1e3));
  targets.check("a source of 40 MB compiles", what, true);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const double bound =
        kPeakPerByte * static_cast<double>(cases[i].written.sourceBytes) + kPeakAllowance;
    std::snprintf(what, sizeof what, "%.1f MB of %.1f", figures[i].peakBytes / kMegabyte,
                  bound / kMegabyte);
    targets.check("peak, " + cases[i].name + ": 1.5 B a byte + 12 MB", what,
                  figures[i].peakBytes <= bound);
  }
  std::printf("\n%s\n", targets.missed() == 0
                            ? "every target met"
                            : (std::to_string(targets.missed()) + " targets missed").c_str());
  return targets.missed() == 0 ? 0 : 1;
}
