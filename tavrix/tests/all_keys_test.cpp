#include "all_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tavrix {
namespace {

// Keys whose hashes are chosen, not worked out, so that names meet in buckets on purpose. The
// reference of key i is i; the entries stand where the table's caller would keep them.
class AllKeysTest : public ::testing::Test {
 protected:
  static KeyEntry entry(const std::string& name, std::uint32_t hash) {
    KeyEntry made;
    std::copy(name.begin(), name.end(), made.name.begin());
    made.hash = hash;
    return made;
  }
  static KeyName nameOf(const KeyEntry& entry) { return KeyName{entry.name, entry.hash}; }

  // Asks the table and counts by hand.
  void expectCounts(const std::vector<KeyEntry>& asked) {
    for (const KeyEntry& question : asked) {
      const auto byHand = static_cast<std::size_t>(
          std::count_if(entries_.begin(), entries_.end(),
                        [&](const KeyEntry& e) { return e.name == question.name; }));
      EXPECT_EQ(keys_.countOf(nameOf(question), entryOf_), byHand)
          << std::string(question.name.data()) << " with hash " << question.hash;
    }
  }

  void append(const KeyEntry& added) {
    entries_.push_back(added);
    keys_.append(static_cast<EntryRef>(entries_.size() - 1), nameOf(added), entryOf_);
  }

  std::vector<KeyEntry> entries_;
  AllKeys keys_{1000};
  // A reference the table never handed out fails the test instead of reading past the entries.
  std::function<const KeyEntry&(EntryRef)> entryOf_ = [this](EntryRef ref) -> const KeyEntry& {
    return entries_.at(ref);
  };
};

TEST_F(AllKeysTest, CountsNamesWhateverTheirHashes) {
  // Hash 0 is also what an empty slot holds; the others share buckets or a whole hash.
  const std::vector<std::uint32_t> hashes = {0, 1, 0xFFFFFFFFu, 0x80000000u, 7, 0};
  std::vector<KeyEntry> asked;
  for (std::size_t i = 0; i < 60; ++i) {
    asked.push_back(entry("N" + std::to_string(i), hashes[i % hashes.size()]));
  }
  // Asked before anything is filed, and for each name before and after it is filed, repeats too.
  expectCounts(asked);
  for (std::size_t round = 0; round < 3; ++round) {
    for (std::size_t i = round; i < asked.size(); i += round + 1) {
      expectCounts({asked[i]});
      append(asked[i]);
      expectCounts({asked[i]});
    }
    expectCounts(asked);
  }
}

TEST_F(AllKeysTest, NameOfHashZeroAskedBesideOthers) {
  append(entry("A", 5));
  append(entry("B", 0x12345678u));
  expectCounts({entry("ZERO", 0)});
  append(entry("ZERO", 0));
  append(entry("ZERO", 0));
  expectCounts({entry("ZERO", 0), entry("OTHER", 0), entry("A", 5)});
}

TEST_F(AllKeysTest, IndexMadeAgainAfterUnindexedAppends) {
  // Keys appended unindexed are counted once a question makes the index.
  for (const auto& [name, hash] : std::vector<std::pair<std::string, std::uint32_t>>{
           {"X", 0}, {"Y", 0}, {"X", 0}, {"Z", 9}, {"X", 0}}) {
    entries_.push_back(entry(name, hash));
    keys_.appendUnindexed(static_cast<EntryRef>(entries_.size() - 1));
  }
  expectCounts({entry("X", 0), entry("Y", 0), entry("Z", 9), entry("W", 0)});
}

}  // namespace
}  // namespace tavrix
