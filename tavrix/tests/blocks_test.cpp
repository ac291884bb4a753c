/*
 * Checks how keys and texts are hashed, filed, counted as duplicates, sorted and limited, mostly
 * by filing entries into a real Blocks and reading its tables back. Messages go to a string, so
 * the tests compare the exact wording and the number of lines, and a stop of the run shows as a
 * thrown Stop. The console gathers text until it is cleared, and tables keep what was filed until
 * a reset, so tests that run several cases on one fixture do both between them. The hash is held
 * against fixed values and against a plain bit-by-bit version.
 */
#include "blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace tavrix {
namespace {

// A Blocks with its console in a string and no log.
class BlocksTest : public ::testing::Test {
 protected:
  std::string console() const { return console_.str(); }
  void clearConsole() { console_.str(""); }

  // Expects `action` to stop the run and returns what it printed.
  template <typename Action>
  std::string stopped(Action action) {
    // Cleared first, so that the returned text holds only what the action printed.
    clearConsole();
    EXPECT_THROW(action(), Stop);
    return console();
  }

  // Lists M0, M1 and so on; in a list that was empty, name Mi then stands at index i, the number
  // that missionBlock takes.
  void addMissions(int count) {
    for (int i = 0; i < count; ++i) blocks_.addMissionName("M" + std::to_string(i));
  }

  // The order of these three matters: members are built from top to bottom, and each is handed to
  // the next one's constructor.
  std::ostringstream console_;
  Diagnostics diagnostics_{console_, "unused-log"};
  Blocks blocks_{diagnostics_};
};

std::string keyNumber(std::size_t i) { return "K" + std::to_string(i); }
std::vector<std::string> names(const KeyArray& array) {
  std::vector<std::string> result;
  for (const KeyEntry& entry : array.entries()) result.emplace_back(nameOf(entry));
  return result;
}
// Gives the names in the all-keys table's present order, which is the filing order until a sort.
std::vector<std::string> allKeyNames(const Blocks& blocks) {
  std::vector<std::string> result;
  blocks.forEachKeyName([&](std::string_view name) { result.emplace_back(name); });
  return result;
}

// These values pin the hash as CRC-32 without its final inversion: the usual check value of
// "123456789" is 0xCBF43926, whose complement is 0x340BC6D9. The empty key keeps the starting
// value, and the pairs in upper and lower case must agree.
TEST(KeyHash, KnownValues) {
  const std::pair<std::string_view, std::uint32_t> cases[] = {
      {"123456789", 0x340BC6D9u},
      {"ABC", 0x5C7CFCB7u},
      {"abc", 0x5C7CFCB7u},
      {"", 0xFFFFFFFFu},
      {"A", 0x2C266174u},
      {"a", 0x2C266174u},
      {"hello_World:1", 0xE2B59510u},
      {"\xE9", 0xF42B4AAEu},
      {"\xC9", 0xCF456A66u},
      {"z{", 0x39A5F06Au},
      {"Z{", 0x39A5F06Au},
  };
  for (const auto& [key, hash] : cases) EXPECT_EQ(keyHash(key), hash) << key;
}

// The hash one byte at a time, as its definition reads: the reference for the faster one.
std::uint32_t referenceHash(std::string_view key) {
  std::uint32_t hash = 0xFFFFFFFFu;
  for (char c : key) {
    // Unsigned, because a negative char would fill the upper 24 bits of the hash with ones in the
    // exclusive or.
    auto byte = static_cast<std::uint8_t>(c);
    if (byte >= 'a' && byte <= 'z') byte -= 32;
    hash ^= byte;
    // Each round shifts one bit out at the low end and mixes the polynomial in when that bit was
    // 1.
    for (int bit = 0; bit < 8; ++bit) hash = (hash & 1) ? (hash >> 1) ^ 0xEDB88320u : hash >> 1;
  }
  return hash;
}

TEST(KeyHash, EveryLengthAndTheNeighboursOfTheLetters) {
  // Bytes on both sides of a-z and A-Z, with and without the top bit, at every position of keys
  // of 0 to 15 characters (the hash takes eight characters at a time where it can).
  const std::string bytes = "`az{@AZ[\xE0\xE1\xFA\xFB\xC1\xDA\x01\x7F_9";
  for (std::size_t length = 0; length < kKeyNameWidth; ++length) {
    for (std::size_t shift = 0; shift < bytes.size(); ++shift) {
      std::string key;
      // The rotation by `shift` brings each of the sample bytes to each position in turn, wrapping
      // round at the end of the list.
      for (std::size_t i = 0; i < length; ++i) key += bytes[(i + shift) % bytes.size()];
      EXPECT_EQ(keyHash(key), referenceHash(key)) << length << " " << shift;
      const KeyName name = makeKeyName(key);
      EXPECT_EQ(name.hash, referenceHash(key));
      EXPECT_EQ(std::string_view(name.field.data(), length), key);
      // The field must be zero behind the key, because whole fields are compared and a leftover
      // byte would make equal keys differ.
      EXPECT_TRUE(std::all_of(name.field.begin() + length, name.field.end(),
                              [](char c) { return c == 0; }));
    }
  }
  // The hash itself has no length limit: 40 characters, more than a name field holds, still fold
  // their case.
  EXPECT_EQ(keyHash(std::string(40, 'q')), referenceHash(std::string(40, 'Q')));

  KeyEntry entry;
  // All 16 bytes are filled, with no closing zero, so the upper-casing has to reach the last byte.
  // Only "a" and "z" may change; 0xE1 and 0xFA, the same letters with the top bit set, must stay.
  std::copy(bytes.begin(), bytes.begin() + kKeyNameWidth, entry.name.begin());
  upperCaseName(entry);
  EXPECT_EQ(std::string(entry.name.data(), kKeyNameWidth),
            "`AZ{@AZ[\xE0\xE1\xFA\xFB\xC1\xDA\x01\x7F");
}

// The characters of each pair differ by 0x20, just as "a" and "A" do, so a folding that cleared
// that bit without checking the range would make their hashes equal.
TEST(KeyHash, OnlyLettersAToZChangeCase) {
  EXPECT_NE(keyHash("`"), keyHash("@"));  // the neighbours of a and A
  EXPECT_NE(keyHash("{"), keyHash("["));  // and of z and Z
  EXPECT_NE(keyHash("\xE9"), keyHash("\xC9"));
}

// The part behind the colon chooses the block: "KEY:M1" goes to mission M1, while "MAINKEY:" with
// nothing behind the colon and "PLAIN" without one both go to main. The stored name loses the
// colon and what follows it.
TEST_F(BlocksTest, StoreEntryFilesTextAndKeyIntoTheirBlocks) {
  blocks_.addMissionName("M1");
  blocks_.storeEntry("KEY:M1", u"Hi");
  blocks_.storeEntry("MAINKEY:", u"Main");
  blocks_.storeEntry("PLAIN", u"Yo");
  EXPECT_EQ(console(), "");

  const TextBlock& mission = blocks_.missionBlock(0);
  EXPECT_EQ(names(mission.keys), std::vector<std::string>{"KEY"});
  EXPECT_EQ(mission.keys.entries()[0].offset, 0u);
  EXPECT_EQ(mission.keys.entries()[0].hash, keyHash("KEY"));
  EXPECT_EQ(mission.data.units(), (std::vector<char16_t>{u'H', u'i', 0}));

  const TextBlock& main = blocks_.mainBlock();
  EXPECT_EQ(names(main.keys), (std::vector<std::string>{"MAINKEY", "PLAIN"}));
  EXPECT_EQ(main.keys.entries()[0].offset, 0u);
  EXPECT_EQ(main.keys.entries()[1].offset, 10u);  // twice the index of "Yo" behind "Main" and 0
  // Four units and a zero for "Main", two and a zero for "Yo": 5 + 3 = 8.
  EXPECT_EQ(main.data.size(), 8u);

  EXPECT_EQ(allKeyNames(blocks_), (std::vector<std::string>{"KEY", "MAINKEY", "PLAIN"}));
  // The all-keys table is filed last, so its name is the one left standing for later messages.
  EXPECT_EQ(blocks_.blockName(), "AllText");
}

TEST_F(BlocksTest, NameFieldIsTheKeyThenZeroBytes) {
  blocks_.storeEntry("AB", u"x");
  // The 14 elements not listed are zero, so the comparison covers the padding as well as the key.
  const std::array<char, 16> expected{'A', 'B'};
  EXPECT_EQ(blocks_.mainBlock().keys.entries()[0].name, expected);
}

TEST(KeyNames, NameEndsAtTheFieldsFirstZeroByte) {
  // Lengths on both sides of the eight-byte steps, and high bytes that look like no zero.
  for (const std::string key : {"", "A", "ABCDEFG", "ABCDEFGH", "ABCDEFGHI", "\x80\xFF\x01x",
                                "ABCDEFGHIJKLMNO"}) {
    // The name is read back from the bare field, which stores no length; its end has to be found
    // from the zero bytes.
    KeyEntry entry;
    entry.name = makeKeyName(key).field;
    EXPECT_EQ(nameOf(entry), key);
  }
  KeyEntry full;
  full.name.fill('Z');  // no zero byte at all: the whole field
  EXPECT_EQ(nameOf(full), std::string(16, 'Z'));
}

TEST_F(BlocksTest, TextEndsAtItsFirstZeroUnit) {
  // The length is given explicitly, as a view made from the bare literal would end at the zero and
  // never show "cd" to the filing.
  blocks_.storeEntry("A", std::u16string_view(u"ab\0cd", 5));
  EXPECT_EQ(blocks_.mainBlock().data.units(), (std::vector<char16_t>{u'a', u'b', 0}));
  EXPECT_EQ(blocks_.longest()[0].length, 2u);
}

// A mission name may have at most seven characters and must match a listed one exactly, case
// included. An overlong one stops with error 71 and an unlisted one with error 72, and in both
// cases the key must not have reached a table.
TEST_F(BlocksTest, MissionPartFailures) {
  blocks_.addMissionName("M1");
  EXPECT_EQ(stopped([&] { blocks_.storeEntry("KEY:M9", u"x"); }),
            "Error 72 : unknown mission name\nLast Key Recognised: KEY\n");
  EXPECT_EQ(stopped([&] { blocks_.storeEntry("KEY:m1", u"x"); }),
            "Error 72 : unknown mission name\nLast Key Recognised: KEY\n");
  EXPECT_EQ(stopped([&] { blocks_.storeEntry("KEY:ABCDEFGH", u"x"); }),
            "Mission name is too longError 71 : word is too long\n");
  // Seven characters are a name that is merely unknown.
  EXPECT_EQ(stopped([&] { blocks_.storeEntry("KEY:ABCDEFG", u"x"); }),
            "Error 72 : unknown mission name\nLast Key Recognised: KEY\n");
  EXPECT_EQ(blocks_.mainBlock().keys.size(), 0u);
  EXPECT_EQ(blocks_.allKeys().size(), 0u);
}

// With no missions listed at all, the lookup must fail in the same way as for a name that is
// merely absent.
TEST_F(BlocksTest, UnknownMissionWithAnEmptyList) {
  EXPECT_EQ(stopped([&] { blocks_.storeEntry("KEY:M1", u"x"); }),
            "Error 72 : unknown mission name\nLast Key Recognised: KEY\n");
}

TEST_F(BlocksTest, KeyLength) {
  // Fifteen characters are the most that fit, since the 16-byte field then still ends in a zero
  // byte.
  blocks_.storeEntry(std::string(15, 'a'), u"x");
  const std::string sixteen(16, 'b');
  EXPECT_EQ(stopped([&] { blocks_.storeEntry(sixteen, u"x"); }),
            "key : " + sixteen + "\nError 61 : key too large\n");
  // A key that is too long is echoed before the error up to 247 characters; from 248 on only the
  // error line appears.
  const std::string echoed(247, 'c');
  EXPECT_EQ(stopped([&] { blocks_.storeEntry(echoed, u"x"); }),
            "key : " + echoed + "\nError 61 : key too large\n");
  EXPECT_EQ(stopped([&] { blocks_.storeEntry(std::string(248, 'd'), u"x"); }),
            "Error 61 : key too large\n");
  EXPECT_EQ(blocks_.allKeys().size(), 1u);
}

TEST_F(BlocksTest, DuplicateLinesCountEveryEarlierEntry) {
  // Each filing asks two tables, main and all-keys, and each prints one line per earlier entry of
  // the name. The second SAME therefore gives 1 + 1 lines and the third 2 + 2.
  blocks_.storeEntry("SAME", u"1");
  blocks_.storeEntry("SAME", u"2");
  EXPECT_EQ(console(), "Duplicate key : SAME\nDuplicate key : SAME\n");  // main, then allKeys
  clearConsole();
  blocks_.storeEntry("SAME", u"3");
  // Two earlier entries in main and two in allKeys.
  std::string fourLines;
  for (int i = 0; i < 4; ++i) fourLines += "Duplicate key : SAME\n";
  EXPECT_EQ(console(), fourLines);
  EXPECT_EQ(blocks_.mainBlock().keys.size(), 3u);  // the repeats are filed all the same
  // Equal names have equal hashes, so under the hash layout true duplicates stop with the message
  // about clashing hashes.
  EXPECT_EQ(stopped([&] { blocks_.sortAll(KeyLayout::hashes); }),
            "keys : SAME and SAME\nError 89 : These two labels have the same hash key. This is "
            "quite rare. Can you change one character in one of the labels?\n");
}

// Works on an array of its own, so that one table answers and each line stands for one earlier
// entry. The counts must survive the array growing from a hundred keys to thousands.
TEST_F(BlocksTest, DuplicateCountsHoldWhileTheArrayGrows) {
  KeyArray array(kAllKeys);
  for (std::size_t i = 0; i < 100; ++i) blocks_.addKey(keyNumber(i), array, 0);
  blocks_.addKey("K5", array, 0);
  EXPECT_EQ(console(), "Duplicate key : K5\n");
  for (std::size_t i = 100; i < 5000; ++i) blocks_.addKey(keyNumber(i), array, 0);
  // Still the one line from before: none of the 4900 new names may be taken for a repeat.
  EXPECT_EQ(console(), "Duplicate key : K5\n");
  clearConsole();
  blocks_.addKey("K5", array, 0);
  // "k5" has the same hash as "K5" but is another name while filing, so it prints nothing. The
  // three lines below are two for "K5", filed twice before, and one for "K4999".
  blocks_.addKey("k5", array, 0);
  blocks_.addKey("K4999", array, 0);
  EXPECT_EQ(console(), "Duplicate key : K5\nDuplicate key : K5\nDuplicate key : K4999\n");
  EXPECT_EQ(array.countOf("K5"), 3u);
  EXPECT_EQ(array.countOf("k5"), 1u);
  EXPECT_EQ(array.countOf("K5000"), 0u);
}

// A key may stand once in main and once in a mission without either block holding it twice, so
// only the all-keys table can notice. That gives a single line while filing, and a stop in the
// sort whose error depends on the layout.
TEST_F(BlocksTest, SameKeyInMainAndMissionMeetsInAllKeys) {
  const std::pair<KeyLayout, std::string> cases[] = {
      {KeyLayout::names, "key : KEY\nError 65 : duplicate keys\n"},
      {KeyLayout::hashes,
       "keys : KEY and KEY\nError 89 : These two labels have the same hash key. This is quite "
       "rare. Can you change one character in one of the labels?\n"},
  };
  for (const auto& [layoutOfCase, expected] : cases) {
    const KeyLayout layout = layoutOfCase;  // a lambda may not capture a structured binding
    // The stopped sort of the case before leaves its keys behind, and the reset drops the mission
    // names too, so M1 is listed again.
    blocks_.reset();
    clearConsole();
    blocks_.addMissionName("M1");
    blocks_.storeEntry("A", u"0");
    blocks_.storeEntry("KEY", u"1");
    blocks_.storeEntry("B:M1", u"0");
    blocks_.storeEntry("KEY:M1", u"2");
    EXPECT_EQ(console(), "Duplicate key : KEY\n");
    EXPECT_EQ(stopped([&] { blocks_.sortAll(layout); }), expected);
  }
}

TEST_F(BlocksTest, KeyOfHashZeroIsCountedLikeAnyOther) {
  // An empty slot of a name index also holds hash 0.
  const std::string zero = "K5729EFZB";
  // An assertion that ends the test, because without a hash of zero the rest would prove nothing.
  ASSERT_EQ(keyHash(zero), 0u);
  // Files a key into main, into M1 and into main again among other keys, and returns the printed
  // lines with the key replaced by "NAME", so that runs with different keys can be compared. The
  // expected lines are one for the mission copy, from all-keys, and three for the last, one from
  // main and two from all-keys.
  auto fileRepeats = [&](const std::string& key) {
    blocks_.reset();
    clearConsole();
    blocks_.addMissionName("M1");
    for (const std::string& filed :
         std::vector<std::string>{"A", key, "B:M1", key + ":M1", key, "C"}) {
      blocks_.storeEntry(filed, u"1");
    }
    std::string printed = console();
    // Ends because "NAME" contains neither of the keys used here, so each replacement leaves one
    // match fewer.
    for (std::size_t at; (at = printed.find(key)) != std::string::npos;) {
      printed.replace(at, key.size(), "NAME");
    }
    return printed;
  };
  EXPECT_EQ(fileRepeats(zero), fileRepeats("KEY"));
  // Guards against both runs agreeing only because neither printed anything.
  EXPECT_NE(fileRepeats(zero), "");
  EXPECT_EQ(blocks_.allKeys().size(), 6u);
}

TEST_F(BlocksTest, KeysDifferingInCaseOnlyStopAtTheSort) {
  const std::pair<KeyLayout, std::string> cases[] = {
      {KeyLayout::hashes,
       "keys : ABC and ABC\nError 89 : These two labels have the same hash key. This is quite "
       "rare. Can you change one character in one of the labels?\n"},
      {KeyLayout::names, "key : ABC\nError 65 : duplicate keys\n"},
  };
  for (const auto& [layoutOfCase, expected] : cases) {
    const KeyLayout layout = layoutOfCase;  // a lambda may not capture a structured binding
    blocks_.reset();
    clearConsole();
    blocks_.storeEntry("Abc", u"1");
    blocks_.storeEntry("ABC", u"2");
    EXPECT_EQ(console(), "");  // filing compares case-sensitively
    // The sort upper-cases the names before it compares, so "Abc" and "ABC" become equal here; the
    // message shows both in their new form.
    EXPECT_EQ(stopped([&] { blocks_.sortKeys(blocks_.mainBlock().keys, layout); }), expected);
  }
}

TEST_F(BlocksTest, SortUpperCasesAndOrders) {
  // 0x5C7CFCB7 and 0xE2B59510 have their top bit set: an ordering by signed numbers fails.
  const std::vector<std::string> keys = {"abc", "zeta", "hello_World:1", "Mid", "a\xE9", "A"};
  for (const std::string& key : keys) {
    // The key's length serves as its offset, so that the check at the end can tell whether an
    // entry was sorted as a whole.
    blocks_.addKey(key, blocks_.mainBlock().keys, static_cast<std::uint32_t>(key.size()));
  }
  // A copy, so that the sort by names below starts from the filing order and not from the result
  // of this one.
  KeyArray byHash = blocks_.mainBlock().keys;
  blocks_.sortKeys(byHash, KeyLayout::hashes);
  for (std::size_t i = 1; i < byHash.size(); ++i) {
    EXPECT_LT(byHash.entries()[i - 1].hash, byHash.entries()[i].hash);
  }
  blocks_.sortKeys(blocks_.mainBlock().keys, KeyLayout::names);
  const KeyArray& byName = blocks_.mainBlock().keys;
  // Bytes compare as unsigned: 0xE9 comes after "B", so "A\xE9" follows "ABC", and a shorter name
  // comes before the longer ones it begins.
  EXPECT_EQ(names(byName),
            (std::vector<std::string>{"A", "ABC", "A\xE9", "HELLO_WORLD:1", "MID", "ZETA"}));
  // Every entry keeps its own offset and hash through the sort.
  for (const KeyEntry& entry : byName.entries()) {
    EXPECT_EQ(entry.offset, nameOf(entry).size());
    // Holds although the names were upper-cased after hashing, because the hash ignores the case
    // of letters.
    EXPECT_EQ(entry.hash, keyHash(nameOf(entry)));
  }
  EXPECT_EQ(console(), "");
}

TEST_F(BlocksTest, SortAllTakesMainThenAllKeysThenMissions) {
  // The first stop names the first array sorted: main holds ZZ twice.
  blocks_.addMissionName("M1");
  blocks_.storeEntry("AA:M1", u"1");
  blocks_.storeEntry("aa:M1", u"2");
  blocks_.storeEntry("ZZ", u"3");
  blocks_.storeEntry("zz", u"4");
  EXPECT_EQ(stopped([&] { blocks_.sortAll(KeyLayout::names); }),
            "key : ZZ\nError 65 : duplicate keys\n");

  // With main clean, allKeys comes before the missions: M2's BB pair would name BB.
  blocks_.reset();
  blocks_.addMissionName("M1");
  blocks_.addMissionName("M2");
  // AA now stands once in M1 and once in main, so only the all-keys table holds it twice and only
  // its sort can report it.
  blocks_.storeEntry("AA:M1", u"1");
  blocks_.storeEntry("aa", u"2");
  blocks_.storeEntry("BB:M2", u"3");
  blocks_.storeEntry("bb:M2", u"4");
  EXPECT_EQ(stopped([&] { blocks_.sortAll(KeyLayout::names); }),
            "key : AA\nError 65 : duplicate keys\n");
}

TEST_F(BlocksTest, SortAllSortsEveryMissionBlock) {
  blocks_.addMissionName("M1");
  blocks_.addMissionName("M2");
  // M1 stays empty, and the sort has to pass over it and still reach M2.
  blocks_.storeEntry("b:M2", u"1");
  blocks_.storeEntry("a:M2", u"2");
  blocks_.sortAll(KeyLayout::names);
  EXPECT_EQ(names(blocks_.missionBlock(1).keys), (std::vector<std::string>{"A", "B"}));
  // Names as they stand after the upper-casing answer the duplicate question from now on.
  blocks_.addKey("A", blocks_.missionBlock(1).keys, 0);
  EXPECT_EQ(console(), "Duplicate key : A\n");
}

TEST_F(BlocksTest, AllKeysFollowTheirEntriesThroughTheSort) {
  // Keys of three blocks, filed out of order and interleaved: the all-keys table names the
  // entries of every block, wherever the block's own sort has moved them.
  for (const KeyLayout layout : {KeyLayout::names, KeyLayout::hashes}) {
    // The first layout leaves its seven sorted keys and two later ones behind, which would all
    // count as duplicates in the second.
    blocks_.reset();
    clearConsole();
    addMissions(2);
    for (const char* key : {"d:M1", "b", "f:M0", "a:M1", "e", "c:M0", "g:M1"}) {
      blocks_.storeEntry(key, u"t");
    }
    blocks_.sortAll(layout);
    std::vector<std::string> expected = {"A", "B", "C", "D", "E", "F", "G"};
    if (layout == KeyLayout::hashes) {
      // Compares unsigned hashes of single-letter names, the order that the hash layout must give.
      std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
        return keyHash(a) < keyHash(b);
      });
    }
    EXPECT_EQ(allKeyNames(blocks_), expected);
    // The duplicate question reads the entries at their new places.
    blocks_.storeEntry("A:M1", u"t");
    // "A:M1" finds one earlier A in its own block and one in all-keys, which makes two lines. "F"
    // was filed into M0, not main, so only all-keys knows it and prints the third.
    blocks_.storeEntry("F", u"t");
    EXPECT_EQ(console(), "Duplicate key : A\nDuplicate key : A\nDuplicate key : F\n");
  }
}

TEST_F(BlocksTest, KeyCapacitiesFireAtTheirCount) {
  // Fills main, one mission and allKeys to their limits through storeEntry: allKeys takes the
  // main block's 12000 and 3000 from each of 22 missions, less 500.
  addMissions(22);
  std::size_t filed = 0;
  // One running number names the keys across all blocks, so no key repeats and an empty console
  // proves that no false duplicate was seen.
  for (; filed < kMainKeys; ++filed) blocks_.storeEntry(keyNumber(filed), u"t");
  EXPECT_EQ(console(), "");
  EXPECT_EQ(stopped([&] { blocks_.storeEntry("ONEMORE", u"t"); }),
            "**** Max number of keys = 12000 blockname = main \nError 62 : too many keys\n");
  for (std::size_t i = 0; i < kMissionKeys; ++i, ++filed) {
    blocks_.storeEntry(keyNumber(filed) + ":M0", u"t");
  }
  EXPECT_EQ(stopped([&] { blocks_.storeEntry("ONEMORE:M0", u"t"); }),
            "**** Max number of keys = 3000 blockname = M0 \nError 62 : too many keys\n");
  // The last stop left its message in the console, which must be empty for the check after the
  // loop.
  clearConsole();
  // Main and M0 hold 15000 keys, so 62500 remain: M1 to M20 take 3000 each and M21 the last 2500,
  // which leaves it 500 short of its own limit.
  for (int mission = 1; filed < kAllKeys; ++mission) {
    for (std::size_t i = 0; i < kMissionKeys && filed < kAllKeys; ++i, ++filed) {
      blocks_.storeEntry(keyNumber(filed) + ":M" + std::to_string(mission), u"t");
    }
  }
  EXPECT_EQ(blocks_.allKeys().size(), kAllKeys);
  EXPECT_EQ(console(), "");  // distinct keys: no Duplicate line among them
  // M21 has room left; allKeys does not.
  EXPECT_EQ(stopped([&] { blocks_.storeEntry("ONEMORE:M21", u"t"); }),
            "**** Max number of keys = 77500 blockname = AllText \nError 62 : too many keys\n");
  // The refused keys must not have been added before the check fired.
  EXPECT_EQ(blocks_.mainBlock().keys.size(), kMainKeys);
  EXPECT_EQ(blocks_.missionBlock(0).keys.size(), kMissionKeys);
}

TEST_F(BlocksTest, TextCapacitiesFireWhenCountPlusLengthReachesThem) {
  const struct {
    std::size_t capacity;
    const char* blockName;
  } cases[] = {{kMainUnits, "main"}, {kMissionUnits, "M1"}, {5, "small"}};
  for (const auto& c : cases) {
    DataArray array(c.capacity);
    // addText gets only the array, so the name in its message has to be set beforehand.
    blocks_.setBlockName(c.blockName);
    // "a", its zero, and a text of capacity - 3 units with its zero fill the array exactly.
    const std::u16string fits(c.capacity - 3, u'x');
    // A text is refused when the units held plus its length reach the capacity, its closing zero
    // not counted. With capacity 5, "a" takes 2 units; then 2 + 2 = 4 passes and the zero fills
    // the fifth. The offset 4 is in bytes, two for each unit.
    EXPECT_EQ(blocks_.addText(u"a", array), 0u);
    EXPECT_EQ(blocks_.addText(fits, array), 4u);
    EXPECT_EQ(array.size(), c.capacity);
    const std::string expected = "**** Max memory for text = " + std::to_string(c.capacity) +
                                 " blockname = " + c.blockName + " \nError 63 : too much text\n";
    // Even an empty text is refused by a full array, as the count alone equals the capacity.
    EXPECT_EQ(stopped([&] { blocks_.addText(u"", array); }), expected);

    DataArray fresh(c.capacity);
    // In an empty array the length alone reaches the capacity; the text is refused whole and the
    // size stays 0.
    EXPECT_EQ(stopped([&] { blocks_.addText(std::u16string(c.capacity, u'y'), fresh); }), expected);
    EXPECT_EQ(fresh.size(), 0u);
  }
}

TEST_F(BlocksTest, MissionListLimitsAndRepeats) {
  // The list takes 549 names, and the 550th is the one that stops the run.
  addMissions(549);
  EXPECT_EQ(blocks_.missions().size(), 549u);
  EXPECT_EQ(stopped([&] { blocks_.addMissionName("LAST"); }),
            "**** Too many entries in the list of mission text keys 550");

  blocks_.reset();
  blocks_.addMissionName("M1");
  EXPECT_EQ(stopped([&] { blocks_.addMissionName("M1"); }),
            "**** M1 occurs twice in the list of mission text keys");
  blocks_.addMissionName("m1");  // names compare case-sensitively
  EXPECT_EQ(stopped([&] { blocks_.addMissionName("ABCDEFGH"); }),
            "Mission name is too longError 71 : word is too long\n");
  blocks_.addMissionName("ABCDEFG");
  // M1, m1 and ABCDEFG; the repeated and the overlong name left nothing in the list.
  EXPECT_EQ(blocks_.missions().size(), 3u);
}

TEST_F(BlocksTest, MissionNamesGetFreshBlocksWhenListedAgain) {
  blocks_.addMissionName("M1");
  blocks_.storeEntry("A:M1", u"x");
  // Clears only the list, without a reset, so M1's block still had content when M2 takes over
  // index 0. M2 must not inherit it, and index 1 must be out of range with one name listed.
  blocks_.missions().clear();
  blocks_.addMissionName("M2");
  EXPECT_EQ(blocks_.missionBlock(0).keys.size(), 0u);
  EXPECT_EQ(blocks_.missionBlock(0).data.size(), 0u);
  EXPECT_THROW(blocks_.missionBlock(1), std::out_of_range);
}

// Names are ordered by unsigned bytes: capitals before small letters, "a" before "aa", and 0xC0
// last, where signed characters would put it first. The indexes that find returns afterwards are
// those of the sorted list, and it keeps case apart.
TEST(MissionList, SortNamesInByteOrder) {
  MissionList list;
  for (const char* name : {"b", "a", "C", "aa", "\xC0", "B"}) list.append(name);
  list.sortMissionNames();
  const std::vector<std::string> expected = {"B", "C", "a", "aa", "b", "\xC0"};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(list[i], expected[i]);
  EXPECT_EQ(list.find("aa"), 3u);
  EXPECT_EQ(list.find("b"), 4u);
  EXPECT_EQ(list.find("A"), std::nullopt);
}

TEST_F(BlocksTest, LongestTextsKeepTheirSlots) {
  for (int length = 1; length <= 12; ++length) {
    // The repeated letter changes with the length, so a slot that mixed up the texts or keys of
    // two entries would show.
    blocks_.storeEntry(keyNumber(length), std::u16string(length, u'a' + length));
  }
  // The slots are not kept in order of length. Lengths 1 to 10 fill them in turn; then 11 replaces
  // the shortest, length 1 in slot 0, and 12 replaces length 2 in slot 1.
  const std::size_t expected[kLongestSlots] = {11, 12, 3, 4, 5, 6, 7, 8, 9, 10};
  for (std::size_t slot = 0; slot < kLongestSlots; ++slot) {
    const LongestSlot& held = blocks_.longest()[slot];
    EXPECT_EQ(held.length, expected[slot]) << slot;
    EXPECT_EQ(held.key, keyNumber(expected[slot]));
    EXPECT_EQ(held.text, std::u16string(expected[slot], u'a' + expected[slot]));
  }
  // A text no longer than the shortest held changes nothing.
  blocks_.trackLongest("SHORT", u"abc");
  EXPECT_EQ(blocks_.longest()[2].key, keyNumber(3));
  blocks_.reset();
  for (const LongestSlot& slot : blocks_.longest()) EXPECT_EQ(slot.length, 0u);
}

TEST_F(BlocksTest, LongestTextLimit) {
  // A text of exactly 2047 units is still accepted, and one unit more stops the run. The slot
  // keeps the key without its colon.
  blocks_.storeEntry("LONG:", std::u16string(kLongestMax, u'x'));
  EXPECT_EQ(blocks_.longest()[0].length, 2047u);
  EXPECT_EQ(blocks_.longest()[0].key, "LONG");
  EXPECT_EQ(stopped([&] { blocks_.storeEntry("TOOLONG", std::u16string(2048, u'x')); }),
            "Error 88 : long string is just too long\nLast Key Recognised: TOOLONG\n");
}

TEST_F(BlocksTest, ResetEmptiesEveryTable) {
  blocks_.addMissionName("M1");
  blocks_.storeEntry("A:M1", u"x");
  blocks_.storeEntry("B", u"y");
  blocks_.reset();
  EXPECT_EQ(blocks_.missions().size(), 0u);
  EXPECT_EQ(blocks_.mainBlock().keys.size(), 0u);
  EXPECT_EQ(blocks_.mainBlock().data.size(), 0u);
  EXPECT_EQ(blocks_.allKeys().size(), 0u);
  // The first B after the reset must print nothing, and the second one line for main and one for
  // all-keys. An entry that outlived the reset would add further lines.
  blocks_.storeEntry("B", u"y");
  blocks_.storeEntry("B", u"y");
  EXPECT_EQ(console(), "Duplicate key : B\nDuplicate key : B\n");
}

}  // namespace
}  // namespace tavrix
