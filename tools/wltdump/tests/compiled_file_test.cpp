// What the compiler writes, read back: every block, key and text of a small compile comes out of
// the dump as it went into the source.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "compile.h"
#include "diagnostics.h"
#include "font_decoder.h"
#include "key_names.h"
#include "wlt_file.h"
#include "wlt_print.h"

namespace wltdump {
namespace {

// Runs one compile in a fresh temporary folder, which is the working directory meanwhile.
class CompileFolder {
 public:
  // The old working directory is saved first and the switch comes last, so a failed folder
  // creation leaves the process where it was. A name already in use also throws, because
  // create_directory then returns false: the destructor deletes the whole folder and must not take
  // over one made elsewhere.
  CompileFolder() : previous_(std::filesystem::current_path()) {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("wltdump_test_" + std::to_string(random()) + std::to_string(random()));
    if (!std::filesystem::create_directory(path_)) throw std::runtime_error("no temporary folder");
    std::filesystem::current_path(path_);
  }
  // Goes back first, since some systems refuse to remove a folder that is a working directory. The
  // error_code overloads keep a failed cleanup from throwing out of the destructor.
  ~CompileFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  CompileFolder(const CompileFolder&) = delete;
  CompileFolder& operator=(const CompileFolder&) = delete;

  // Binary mode keeps "\r\n" and code-page bytes as given. The temporary stream closes at the end
  // of the statement, so a compile that follows finds the whole file.
  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  int compile(const std::vector<std::string>& words) {
    std::ostringstream console;
    const int status = tavrix::runTavrix(words, console);
    console_ = console.str();
    return status;
  }
  std::vector<std::uint8_t> read(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  const std::string& console() const { return console_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
  std::string console_;
};

// Block name -> (key as listed -> text as shown).
using Contents = std::map<std::string, std::map<std::string, std::string>>;

// The maps drop file order, and keys that end up with the same name overwrite one another: hashes
// without a name all share "?".
Contents contents(const WltFile& file, const KeyNames* names, const FontDecoder& decoder) {
  Contents result;
  for (const Block& block : file.blocks) {
    auto& keys = result[block.name];
    for (const Key& key : block.keys) {
      const std::string name =
          names != nullptr ? std::string(names->find(key.hash).value_or("?")) : key.name;
      keys[name] = readableText(block, key, &decoder);
    }
  }
  return result;
}

TEST(CompiledFile, EightBitCompileWithMissionsReadsBack) {
  CompileFolder folder;
  // The literal breaks after \xA1 because the "b" of "bien" is a hex digit and would join the
  // escape. The CAFE text has runs of spaces and a comment in braces; the text expected back has
  // single spaces and no comment.
  folder.write("game.txt",
               "start\r\nM2\r\nM1\r\nend\r\n"
               "{ menus }\r\n"
               "[PLAY] Play\r\n"
               "[CAFE]   Caf\xE9   au   lait ~n~ {a comment} \xA1"
               "bien!\r\n"
               "[INTRO:M1] M\xFC"
               "ller's ~1~ crates\r\n"
               "[OUTRO:M2] Se\xF1or\r\n"
               "[BYE:M2] Adi\xF3s\r\n"
               "[END]\r\n");
  ASSERT_EQ(folder.compile({"game.txt"}), tavrix::kExitSuccess) << folder.console();

  const WltFile file = parseWlt(folder.read("game.wlt"));
  EXPECT_TRUE(file.warnings.empty());
  EXPECT_EQ(file.layout, KeyLayout::hashes);
  EXPECT_EQ(file.unitBits, 8u);
  ASSERT_TRUE(file.table.has_value());
  std::ifstream alp("game.alp");
  KeyNames names;
  names.read(alp);
  const Contents expected = {
      {"MAIN", {{"PLAY", "Play"}, {"CAFE", "Café au lait ~n~ ¡bien!"}}},
      {"M2", {{"OUTRO", "Señor"}, {"BYE", "Adiós"}}},
      {"M1", {{"INTRO", "Müller's ~1~ crates"}}},
  };
  EXPECT_EQ(contents(file, &names, FontDecoder::latin()), expected);
  // Contents sorts M1 before M2, so the comparison above can't see the order; the start list names
  // M2 first.
  EXPECT_EQ(file.blocks[1].name, "M2");  // list order
}

TEST(CompiledFile, SixteenBitCompileWithNamesReadsBack) {
  CompileFolder folder;
  folder.write("glyphs.txt",
               "METRICS1 test 5\r\n32 6 24 0 0\r\n12354 24 24 0 0\r\n"
               "12356 24 24 0 0\r\n33 8 24 0 0\r\n");
  std::u16string source = u"\uFEFF[HELLO] \u3042\u3044!\r\n[TOKEN] \u3044~\u3042~\r\n[END]\r\n";
  std::string bytes;
  // Low byte first, whatever the host's byte order: U+FEFF becomes FF FE and U+3042 becomes 42 30.
  for (char16_t unit : source) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  folder.write("ja.txt", bytes);
  ASSERT_EQ(folder.compile({"-names", "-bytes", "2", "-j", "glyphs.txt", "ja.txt"}),
            tavrix::kExitSuccess)
      << folder.console();

  const WltFile file = parseWlt(folder.read("ja.wlt"));
  EXPECT_TRUE(file.warnings.empty());
  EXPECT_EQ(file.layout, KeyLayout::names);
  EXPECT_EQ(file.unitBits, 16u);
  EXPECT_FALSE(file.table.has_value());
  // The same numbers in the same order as glyphs.txt, so the decoder works from the table the
  // compile used.
  std::istringstream metrics(
      "METRICS1 test 5 32 6 24 0 0 12354 24 24 0 0 12356 24 24 0 0 "
      "33 8 24 0 0");
  // U+3042 is decoded in HELLO, but inside the token it passes as stored and, being no printable
  // ASCII, reads {12354}.
  const Contents expected = {
      {"MAIN", {{"HELLO", "あい!"}, {"TOKEN", "い~{12354}~"}}},
  };
  EXPECT_EQ(contents(file, nullptr, FontDecoder::japanese(metrics)), expected);
}

}  // namespace
}  // namespace wltdump
