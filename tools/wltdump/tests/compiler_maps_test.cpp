// The dump's reverse maps against the compiler's own: every byte the compiler maps must come
// back as the character of that byte in its code page.
#include <gtest/gtest.h>

#include <sstream>

#include "blocks.h"
#include "diagnostics.h"
#include "font_decoder.h"
#include "run_options.h"
#include "translation.h"

namespace wltdump {
namespace {

char32_t windows1251(std::uint8_t byte) {
  if (byte == 0xA8) return 0x0401;
  if (byte == 0xB8) return 0x0451;
  return byte >= 0xC0 ? 0x0410 + (byte - 0xC0) : 0;
}

void expectRoundTrip(bool russian, const FontDecoder& decoder) {
  tavrix::RunOptions options;
  options.russian = russian;
  std::ostringstream console;
  tavrix::Diagnostics diagnostics(console, "");
  tavrix::Blocks blocks(diagnostics);
  tavrix::Translator translator(options, diagnostics, blocks);
  int mapped = 0;
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    char16_t code = 0;
    try {
      code = translator.translateByte(static_cast<std::uint8_t>(byte), "KEY", false);
    } catch (const tavrix::Stop&) {
      continue;  // no entry for this byte
    }
    ++mapped;
    const char32_t expected =
        russian ? windows1251(static_cast<std::uint8_t>(byte)) : static_cast<char32_t>(byte);
    const auto decoded = decoder.character(code);
    // Two bytes share the Latin code 95; the dump shows the first.
    if (!russian && byte == 0xBA) {
      EXPECT_EQ(decoded, U'°');
      continue;
    }
    EXPECT_EQ(decoded, expected) << "byte " << byte << " code " << static_cast<int>(code);
  }
  EXPECT_EQ(mapped, russian ? 66 : 52);
}

TEST(CompilerMaps, LatinComesBack) { expectRoundTrip(false, FontDecoder::latin()); }
TEST(CompilerMaps, CyrillicComesBack) { expectRoundTrip(true, FontDecoder::cyrillic()); }

}  // namespace
}  // namespace wltdump
