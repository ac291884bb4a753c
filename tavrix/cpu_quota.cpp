/*
 * Works out how many processors a CPU quota leaves the process, with an empty result meaning that
 * no limit was found. For Linux control groups it finds where the hierarchy is mounted and which
 * group the process is in, then reads the quota files from that group's folder up to the mount
 * point and keeps the smallest result. Versions 1 and 2 of the hierarchy go through the same steps
 * with different files. File access goes through the reader passed in, and the parsing works on
 * plain text. A separate function converts a rate given as a share of all processors.
 */
#include "cpu_quota.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

namespace tavrix {
namespace {

// Under /proc/self the kernel answers for the process that reads, so no process number is needed.
constexpr char kMountInfo[] = "/proc/self/mountinfo";
constexpr char kGroups[] = "/proc/self/cgroup";

// The words of a line, split at blanks.
std::vector<std::string_view> wordsOf(std::string_view line) {
  // The views point into the caller's text, which has to outlive them.
  std::vector<std::string_view> words;
  while (!line.empty()) {
    const std::size_t blank = line.find(' ');
    // A blank at the front means an empty word, which is dropped: "a  b" gives two words.
    if (blank != 0) words.push_back(line.substr(0, blank));
    if (blank == std::string_view::npos) break;
    line.remove_prefix(blank + 1);
  }
  return words;
}

std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  // A line end at the very end leaves nothing to split, so it adds no empty last line; empty lines
  // in between are kept.
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

bool listHas(std::string_view list, std::string_view item) {
  while (true) {
    const std::size_t comma = list.find(',');
    // Whole items are compared, so "cpu" is found in "cpu,cpuacct" but not in "cpuset".
    if (list.substr(0, comma) == item) return true;
    if (comma == std::string_view::npos) return false;
    list.remove_prefix(comma + 1);
  }
}

// A whole word of decimal digits, below 2^63.
std::optional<std::uint64_t> numberOf(std::string_view word) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars takes no sign for an unsigned value, so "-1" fails here, as do an empty word,
  // trailing characters and an overflow.
  if (error != std::errc{} || end != word.data() + word.size() || value >> 63 != 0) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::size_t> processorsOf(std::uint64_t quota, std::uint64_t period) {
  if (quota == 0 || period == 0) return std::nullopt;
  // Rounds up, so a part of a processor counts as one and the result is never 0: 150000 of 100000
  // gives 2, 50000 of 100000 gives 1. Testing the remainder avoids a sum that could overflow.
  return static_cast<std::size_t>(quota / period + (quota % period != 0 ? 1 : 0));
}

std::string_view withoutLineEnd(std::string_view text) {
  // A line end left on would become part of the last number, and numberOf would refuse it.
  if (text.ends_with('\n')) text.remove_suffix(1);
  return text;
}

// A path of mountinfo with its escapes ("\040" for a blank) undone.
std::string unescaped(std::string_view path) {
  std::string plain;
  for (std::size_t i = 0; i < path.size(); ++i) {
    // An escape needs the backslash and three octal digits; anything else is copied as it stands.
    // "\040" gives 0 * 64 + 4 * 8 + 0 = 32, the blank.
    if (path[i] == '\\' && path.size() - i >= 4) {
      const std::string_view digits = path.substr(i + 1, 3);
      if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; })) {
        plain.push_back(
            static_cast<char>((digits[0] - '0') * 64 + (digits[1] - '0') * 8 + (digits[2] - '0')));
        // Skips the three digits; the loop's own step passes the backslash.
        i += 3;
        continue;
      }
    }
    plain.push_back(path[i]);
  }
  return plain;
}

// Where a hierarchy of groups is mounted: the part of it mounted (its root) and where.
struct Mount {
  std::string root;
  std::string point;
};

// Version 2's hierarchy, or version 1's with the "cpu" controller.
std::optional<Mount> mountOf(std::string_view mountInfo, bool version2) {
  for (const std::string_view line : linesOf(mountInfo)) {
    // ID PARENT DEVICE ROOT POINT OPTIONS [OPTIONAL...] - TYPE SOURCE SUPER-OPTIONS
    const std::vector<std::string_view> words = wordsOf(line);
    const auto dash = std::find(words.begin(), words.end(), "-");
    // The number of optional fields varies, so the type is found from the dash and not by a fixed
    // index. The test guarantees words[0] to words[5] and dash[0] to dash[3], and also drops a
    // line without a dash, where the distance to the end is 0.
    if (dash - words.begin() < 6 || words.end() - dash < 4) continue;
    const std::string_view type = dash[1];
    const bool matches = version2 ? type == "cgroup2" : type == "cgroup" && listHas(dash[3], "cpu");
    // Unescaped only after the split, since a blank restored earlier would cut the path in two.
    if (matches) return Mount{unescaped(words[3]), unescaped(words[4])};
  }
  return std::nullopt;
}

// The process's group in the hierarchy: "0::PATH" for version 2, "ID:LIST:PATH" with "cpu" in
// the list for version 1.
std::optional<std::string> groupOf(std::string_view groups, bool version2) {
  for (const std::string_view line : linesOf(groups)) {
    const std::size_t first = line.find(':');
    // A missing first colon is carried on as npos, so one test below covers both.
    const std::size_t second = first == std::string_view::npos ? first : line.find(':', first + 1);
    if (second == std::string_view::npos) continue;
    const std::string_view id = line.substr(0, first);
    const std::string_view list = line.substr(first + 1, second - first - 1);
    const bool matches = version2 ? id == "0" && list.empty() : listHas(list, "cpu");
    // Only the first two colons separate fields, so a path keeps its own: "0::/a:b" gives "/a:b".
    if (matches) return std::string(line.substr(second + 1));
  }
  return std::nullopt;
}

// The group's folder and each folder above it up to the mount point, deepest first. A group
// outside the part mounted (another namespace's) is seen at the mount point.
std::vector<std::string> foldersOf(const Mount& mount, const std::string& group) {
  std::string relative;
  if (mount.root == "/") {
    // A group matches the root only at a whole path part: with root "/jobs/a", the group
    // "/jobs/a/x" gives "/x", while "/jobs/ab" does not match and leaves relative empty.
    relative = group;
  } else if (group.starts_with(mount.root) &&
             (group.size() == mount.root.size() || group[mount.root.size()] == '/')) {
    relative = group.substr(mount.root.size());
  }
  while (relative.ends_with('/')) relative.pop_back();
  std::vector<std::string> folders;
  // Cuts one part off per round. "/a/b" gives the mount point with "/a/b", then with "/a", then
  // alone, so the mount point is read too.
  while (true) {
    folders.push_back(mount.point + relative);
    if (relative.empty()) break;
    const std::size_t slash = relative.rfind('/');
    if (slash == std::string::npos) break;
    relative.resize(slash);
  }
  return folders;
}

std::optional<std::size_t> fewest(std::optional<std::size_t> a, std::optional<std::size_t> b) {
  // None means no limit, not zero, so it must not win over a number.
  if (!a) return b;
  if (!b) return a;
  return std::min(*a, *b);
}

std::optional<std::size_t> quotaOfHierarchy(const SmallFileReader& read,
                                            const std::string& mountInfo, const std::string& groups,
                                            bool version2) {
  const std::optional<Mount> mount = mountOf(mountInfo, version2);
  const std::optional<std::string> group = groupOf(groups, version2);
  if (!mount || !group) return std::nullopt;
  std::optional<std::size_t> processors;
  // A quota on a folder above binds the groups below it as well, so the whole chain is read: 4
  // processors for the group under a parent with 2 gives 2. A folder whose file cannot be read is
  // passed over.
  for (const std::string& folder : foldersOf(*mount, *group)) {
    if (version2) {
      if (const auto text = read(folder + "/cpu.max")) {
        processors = fewest(processors, processorsOfCpuMax(*text));
      }
    } else {
      const auto quota = read(folder + "/cpu.cfs_quota_us");
      const auto period = read(folder + "/cpu.cfs_period_us");
      // Neither number means anything without the other, so a folder missing one sets no limit.
      if (quota && period) processors = fewest(processors, processorsOfCfsQuota(*quota, *period));
    }
  }
  return processors;
}

}  // namespace

std::optional<std::size_t> processorsOfCpuMax(std::string_view text) {
  const std::vector<std::string_view> words = wordsOf(withoutLineEnd(text));
  // "200000 100000" gives 2 processors; "max" in place of the quota means unlimited.
  if (words.size() != 2 || words[0] == "max") return std::nullopt;
  const std::optional<std::uint64_t> quota = numberOf(words[0]);
  const std::optional<std::uint64_t> period = numberOf(words[1]);
  if (!quota || !period) return std::nullopt;
  return processorsOf(*quota, *period);
}

std::optional<std::size_t> processorsOfCfsQuota(std::string_view quota, std::string_view period) {
  const std::optional<std::uint64_t> allowed = numberOf(withoutLineEnd(quota));  // "-1" is none
  const std::optional<std::uint64_t> every = numberOf(withoutLineEnd(period));
  if (!allowed || !every) return std::nullopt;
  return processorsOf(*allowed, *every);
}

std::optional<std::size_t> quotaProcessors(const SmallFileReader& read) {
  const std::optional<std::string> mountInfo = read(kMountInfo);
  const std::optional<std::string> groups = read(kGroups);
  if (!mountInfo || !groups) return std::nullopt;
  // Both versions can be mounted side by side, so both are asked and the tighter limit holds.
  return fewest(quotaOfHierarchy(read, *mountInfo, *groups, true),
                quotaOfHierarchy(read, *mountInfo, *groups, false));
}

std::optional<std::size_t> processorsOfCpuRate(std::uint32_t rate, std::size_t processors) {
  constexpr std::uint64_t kWhole = 10000;  // the rate of all processors
  // A rate of the whole or more limits nothing, and 0 is treated as no rate set.
  if (rate == 0 || rate >= kWhole || processors == 0) return std::nullopt;
  // Widened before the product, which could pass 32 bits where size_t has no more. A rate of 2500
  // with 6 processors is 15000 of 10000, rounded up to 2.
  return processorsOf(std::uint64_t{rate} * processors, kWhole);
}

}  // namespace tavrix
