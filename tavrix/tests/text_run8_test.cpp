// The 8-bit text run against a byte-by-byte model of what it takes, on texts where every kind of
// byte falls on every place of the 16-byte steps, with the write place at the read place, a
// little behind it and far behind it.
#include "text_run8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "source_reader.h"
#include "translation.h"

namespace tavrix {
namespace {

struct Outcome {
  std::size_t length = 0;
  std::vector<std::uint8_t> units;
  bool inside = false;
  std::size_t count = 0;

  bool operator==(const Outcome&) const = default;
};

bool endsRun(std::uint8_t b) {
  return b == 0 || b == '\t' || b == '\n' || b == '\r' || b == '[' || b == ']' || b == '{' ||
         b == '}';
}

// The run as the reader's rules say, one byte at a time.
Outcome model(const std::vector<std::uint8_t>& text, const FontCodes* codes, TildeState tilde) {
  Outcome outcome;
  for (std::size_t n = 0; n < text.size(); ++n) {
    const std::uint8_t b = text[n];
    if (endsRun(b)) break;
    if (b == ' ') {
      if (n + 1 == text.size()) break;
      const std::uint8_t next = text[n + 1];
      if (next == ' ' || endsRun(next)) break;
      outcome.units.push_back(b);
      continue;
    }
    std::uint8_t unit = b;
    if (b >= 0x80 && codes) unit = (*codes)[b - 0x80];
    if (unit == 0) break;
    if (b == '~') {
      tilde.inside = !tilde.inside;
      tilde.count = 0;
    } else if (tilde.inside) {
      ++tilde.count;
    }
    outcome.units.push_back(unit);
  }
  outcome.length = outcome.units.size();
  outcome.inside = tilde.inside;
  outcome.count = tilde.count;
  return outcome;
}

Outcome run(const std::vector<std::uint8_t>& text, const FontCodes* codes, TildeState tilde,
            std::size_t gap) {
  // The text lies `gap` bytes behind the place it is written to, as in the reader's buffer.
  std::vector<std::uint8_t> buffer(gap, 0xAA);
  buffer.insert(buffer.end(), text.begin(), text.end());
  Outcome outcome;
  outcome.length = copyTextRun8(buffer.data() + gap, text.size(), buffer.data(), codes, tilde);
  outcome.units.assign(buffer.begin(),
                       buffer.begin() + static_cast<std::ptrdiff_t>(outcome.length));
  outcome.inside = tilde.inside;
  outcome.count = tilde.count;
  return outcome;
}

TEST(TextRun8Test, TakesWhatTheByteByByteRulesTake) {
  RunOptions options;
  std::ostringstream console;
  Diagnostics diagnostics{console};
  Blocks blocks{diagnostics};
  const Translator translator{options, diagnostics, blocks};
  const FontCodes* latin = translator.fontCodes();
  ASSERT_NE(latin, nullptr);

  // Mostly plain letters, so that runs grow long, with each kind of byte now and then: blanks
  // (also two together), "~", a byte with a code (0xE9) and one without (0x80), control
  // characters, white space and the structure characters.
  const std::string rare = std::string(" ~ \xE9\x80\x01\x1F\r\n\t[]{}", 14) + std::string(1, '\0');
  std::mt19937 random(15);
  for (int round = 0; round < 4000; ++round) {
    std::vector<std::uint8_t> text(random() % 80);
    const unsigned often = 2 + random() % 20;  // one rare byte in `often`
    for (std::uint8_t& b : text) {
      b = random() % often == 0 ? static_cast<std::uint8_t>(rare[random() % rare.size()])
                                : static_cast<std::uint8_t>('a' + random() % 26);
    }
    const TildeState tilde{random() % 2 == 0, random() % 5};
    for (const FontCodes* codes : {latin, static_cast<const FontCodes*>(nullptr)}) {
      const Outcome expected = model(text, codes, tilde);
      for (const std::size_t gap : {0u, 3u, 16u, 40u}) {
        EXPECT_EQ(run(text, codes, tilde, gap), expected)
            << "round " << round << ", gap " << gap << ", codes " << (codes != nullptr);
      }
    }
  }
}

}  // namespace
}  // namespace tavrix
