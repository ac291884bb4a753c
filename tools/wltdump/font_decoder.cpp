#include "font_decoder.h"

#include <string>

#include "wlt_file.h"

namespace wltdump {
namespace {

struct FontCharacter {
  char16_t code;
  char32_t character;
};

// Font code and the character of the source byte that the compiler maps to it. The first of two
// characters that share a code wins (95 is "°" rather than "º").
constexpr FontCharacter kLatin[] = {
    {94, 0x00A1},  {95, 0x00B0},  {177, 0x00B4}, {95, 0x00BA},  {175, 0x00BF}, {128, 0x00C0},
    {129, 0x00C1}, {130, 0x00C2}, {131, 0x00C4}, {132, 0x00C6}, {133, 0x00C7}, {134, 0x00C8},
    {135, 0x00C9}, {136, 0x00CA}, {137, 0x00CB}, {138, 0x00CC}, {139, 0x00CD}, {140, 0x00CE},
    {141, 0x00CF}, {173, 0x00D1}, {142, 0x00D2}, {143, 0x00D3}, {144, 0x00D4}, {145, 0x00D6},
    {146, 0x00D9}, {147, 0x00DA}, {148, 0x00DB}, {149, 0x00DC}, {150, 0x00DF}, {151, 0x00E0},
    {152, 0x00E1}, {153, 0x00E2}, {154, 0x00E4}, {155, 0x00E6}, {156, 0x00E7}, {157, 0x00E8},
    {158, 0x00E9}, {159, 0x00EA}, {160, 0x00EB}, {161, 0x00EC}, {162, 0x00ED}, {163, 0x00EE},
    {164, 0x00EF}, {174, 0x00F1}, {165, 0x00F2}, {166, 0x00F3}, {167, 0x00F4}, {168, 0x00F6},
    {169, 0x00F9}, {170, 0x00FA}, {171, 0x00FB}, {172, 0x00FC},
};

constexpr FontCharacter kCyrillic[] = {
    {177, 0x0401}, {210, 0x0451}, {193, 0x0410}, {208, 0x0411}, {192, 0x0412}, {184, 0x0413},
    {198, 0x0414}, {182, 0x0415}, {199, 0x0416}, {187, 0x0417}, {205, 0x0418}, {178, 0x0419},
    {181, 0x041A}, {197, 0x041B}, {204, 0x041C}, {183, 0x041D}, {196, 0x041E}, {194, 0x041F},
    {195, 0x0420}, {203, 0x0421}, {206, 0x0422}, {180, 0x0423}, {190, 0x0424}, {188, 0x0425},
    {179, 0x0426}, {202, 0x0427}, {185, 0x0428}, {186, 0x0429}, {189, 0x042A}, {191, 0x042B},
    {207, 0x042C}, {200, 0x042D}, {209, 0x042E}, {201, 0x042F}, {226, 0x0430}, {241, 0x0431},
    {225, 0x0432}, {217, 0x0433}, {231, 0x0434}, {215, 0x0435}, {232, 0x0436}, {220, 0x0437},
    {238, 0x0438}, {211, 0x0439}, {214, 0x043A}, {230, 0x043B}, {237, 0x043C}, {216, 0x043D},
    {229, 0x043E}, {227, 0x043F}, {228, 0x0440}, {236, 0x0441}, {239, 0x0442}, {213, 0x0443},
    {223, 0x0444}, {221, 0x0445}, {212, 0x0446}, {235, 0x0447}, {218, 0x0448}, {219, 0x0449},
    {222, 0x044A}, {224, 0x044B}, {240, 0x044C}, {233, 0x044D}, {242, 0x044E}, {234, 0x044F},
};

constexpr char16_t kFirstGlyphCode = 32;

bool isNumberWord(const std::string& word) {
  if (word.empty()) return false;
  for (char c : word) {
    if ((c < '0' || c > '9') && c != '-') return false;
  }
  return true;
}

// An optional sign, then the leading digits, as the compiler reads the numbers.
long numberValue(const std::string& word) {
  std::size_t i = 0;
  bool negative = false;
  if (i < word.size() && (word[i] == '-' || word[i] == '+')) negative = word[i++] == '-';
  long value = 0;
  for (; i < word.size() && word[i] >= '0' && word[i] <= '9' && value < 0x1000000; ++i) {
    value = value * 10 + (word[i] - '0');
  }
  return negative ? -value : value;
}

}  // namespace

FontDecoder FontDecoder::latin() {
  FontDecoder decoder;
  decoder.asciiStandsForItself_ = true;
  for (const FontCharacter& entry : kLatin)
    decoder.characters_.try_emplace(entry.code, entry.character);
  return decoder;
}

FontDecoder FontDecoder::cyrillic() {
  FontDecoder decoder;
  decoder.asciiStandsForItself_ = true;
  for (const FontCharacter& entry : kCyrillic) {
    decoder.characters_.try_emplace(entry.code, entry.character);
  }
  return decoder;
}

FontDecoder FontDecoder::japanese(std::istream& metrics) {
  std::string word;
  if (!(metrics >> word) || word != "METRICS1") {
    throw FormatError("metrics file: does not begin with METRICS1");
  }
  if (!(metrics >> word) || !(metrics >> word) || word != "5") {
    throw FormatError("metrics file: the third word is not 5");
  }
  FontDecoder decoder;
  for (std::size_t position = 0; metrics >> word; ++position) {
    long code = 0;
    for (int field = 0; field < 5; ++field) {
      if (field > 0 && !(metrics >> word)) {
        throw FormatError("metrics file: it ends inside record " + std::to_string(position));
      }
      if (!isNumberWord(word)) {
        throw FormatError("metrics file: record " + std::to_string(position) +
                          " holds the word \"" + word + "\", not a number");
      }
      if (field == 0) code = numberValue(word);
    }
    const std::size_t fontCode = kFirstGlyphCode + position;
    if (fontCode <= 0xFFFF) {
      decoder.characters_.try_emplace(static_cast<char16_t>(fontCode),
                                      static_cast<char32_t>(code & 0xFFFF));
    }
  }
  return decoder;
}

std::optional<char32_t> FontDecoder::character(char16_t code) const {
  const auto found = characters_.find(code);
  if (found != characters_.end()) return found->second;
  if (asciiStandsForItself_ && code < 0x80) return code;
  return std::nullopt;
}

}  // namespace wltdump
