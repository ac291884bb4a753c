/*
 * Turns a shape of counts and length ranges into a text source and a .po file that carry the same
 * texts, plus the glyph list behind the 16-bit ones. A generator walks the shape, draws lengths
 * and letters from one seeded random sequence and sends each piece to a twin writer, which passes
 * it to the source, the .po file or both. Each output is buffered in blocks, and a failed open or
 * write is only remembered, so success is known once finish() has run after the last piece. The
 * random draws happen in a fixed order, so one draw added or moved changes the text that follows
 * it.
 */
#include "bench_source.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "key_array.h"

namespace bench {
namespace {

constexpr std::size_t kMainKeysLimit = 12000;
constexpr std::size_t kMissionsLimit = 549;
// Counts the main block too: at full size 77500 - 12000 = 65500 keys are left for the missions.
constexpr std::size_t kAllKeysLimit = 77500;
constexpr std::size_t kMetricsRecords = 2000;
constexpr std::size_t kFirstGlyph = 95;  // the glyphs behind printable ASCII

// A small deterministic generator, so that every run compiles the same sources.
class Random {
 public:
  std::uint32_t next() {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    // Keeps the upper 31 bits, because the low bits of a generator of this kind repeat after short
    // periods.
    return static_cast<std::uint32_t>(state_ >> 33);
  }
  // `bound` must not be 0, as it is a divisor.
  std::size_t below(std::size_t bound) { return next() % bound; }
  // Both ends can come up; `high` must not be below `low`.
  std::size_t between(std::size_t low, std::size_t high) { return low + below(high - low + 1); }

 private:
  std::uint64_t state_ = 0x5EED;
};

// The glyph codes of the benchmark's font: printable ASCII, kana, then CJK ideographs.
std::vector<char16_t> glyphCodes() {
  std::vector<char16_t> codes;
  for (char16_t c = 32; c < 127; ++c) codes.push_back(c);
  for (char16_t c = 0x3041; c <= 0x3096; ++c) codes.push_back(c);
  for (char16_t c = 0x30A1; c <= 0x30FA; ++c) codes.push_back(c);
  // The 95 ASCII and 176 kana codes leave 1729 places, so the ideographs run from 0x4E00 to
  // 0x54C0.
  for (char16_t c = 0x4E00; codes.size() < kMetricsRecords; ++c) codes.push_back(c);
  return codes;
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// A file written in large blocks, with the count of its bytes.
class BlockWriter {
 public:
  explicit BlockWriter(const std::filesystem::path& path)
      : file_(std::fopen(path.c_str(), "wb")), ok_(file_ != nullptr) {
    buffer_.reserve(kBlock);
  }
  void bytes(std::string_view data) {
    buffer_.append(data);
    if (buffer_.size() >= kBlock) flush();
  }
  void byte(char c) {
    buffer_.push_back(c);
    if (buffer_.size() >= kBlock) flush();
  }
  std::optional<std::size_t> finish() {
    flush();
    // release() hands the file over, so the deleter can't close it a second time. The result of
    // fclose counts because the C library may still hold bytes that reach the disk only then.
    if (!file_ || std::fclose(file_.release()) != 0) ok_ = false;
    if (!ok_) return std::nullopt;
    return count_;
  }

 private:
  static constexpr std::size_t kBlock = 1 << 16;
  void flush() {
    if (file_ && std::fwrite(buffer_.data(), 1, buffer_.size(), file_.get()) != buffer_.size()) {
      ok_ = false;
    }
    // Counted and cleared even after a failure, which keeps the buffer from growing; finish() then
    // withholds the count.
    count_ += buffer_.size();
    buffer_.clear();
  }
  std::unique_ptr<std::FILE, FileCloser> file_;
  std::string buffer_;
  std::size_t count_ = 0;
  // Declared after file_, since its initial value is read from it.
  bool ok_;
};

// The source in its form (bytes, or UTF-16LE units behind a byte-order mark) and its msgfmt twin
// in UTF-8, fed the same characters.
class TwinWriter {
 public:
  TwinWriter(Form form, const std::filesystem::path& source, const std::filesystem::path& po)
      : form_(form), source_(source), po_(po) {
    // Has to be the first unit out; low byte first, it is stored as FF FE.
    if (form_ == Form::wide) unit(0xFEFF);
    po_.bytes("msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n");
  }

  // Source only.
  void ascii(std::string_view text) {
    for (char c : text) unit(static_cast<unsigned char>(c));
  }
  // In the 8-bit form only the low byte is kept, so `c` must be below 0x100.
  void unit(char16_t c) {
    if (form_ == Form::bytes) {
      source_.byte(static_cast<char>(c));
    } else {
      source_.byte(static_cast<char>(c & 0xFF));
      source_.byte(static_cast<char>(c >> 8));
    }
  }
  // The msgfmt twin only: `c` is a Unicode character (the 8-bit accented letters of the Latin
  // code page stand for the same code points).
  void poCharacter(char16_t c) {
    if (c < 0x80) {
      po_.byte(static_cast<char>(c));
    } else if (c < 0x800) {
      po_.byte(static_cast<char>(0xC0 | (c >> 6)));
      po_.byte(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      po_.byte(static_cast<char>(0xE0 | (c >> 12)));
      po_.byte(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      po_.byte(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  void poAscii(std::string_view text) { po_.bytes(text); }
  // Both.
  void character(char16_t c) {
    unit(c);
    poCharacter(c);
  }

  std::optional<WrittenSource> finish() {
    const std::optional<std::size_t> source = source_.finish();
    const std::optional<std::size_t> po = po_.finish();
    if (!source || !po) return std::nullopt;
    return WrittenSource{*source, *po};
  }

 private:
  Form form_;
  BlockWriter source_;
  BlockWriter po_;
};

class Generator {
 public:
  Generator(const SourceShape& shape, TwinWriter& out) : shape_(shape), out_(out) {
    if (shape_.form == Form::wide) glyphs_ = glyphCodes();
  }

  void write() {
    out_.ascii("start\r\n");
    for (std::size_t m = 0; m < shape_.missions; ++m) out_.ascii(missionName(m) + "\r\n");
    out_.ascii("end\r\n\r\n{ generated for the compile speed benchmark }\r\n");
    for (std::size_t k = 0; k < shape_.mainKeys; ++k) {
      entry(uniqueKey("TXT", k), "", random_.between(40, 80));
    }
    for (std::size_t m = 0; m < shape_.missions; ++m) {
      // The remainder goes to the first missions, one key each: 65500 keys over 549 missions give
      // 120 to the first 169 and 119 to the others. With no missions the loop body, and so the
      // division, is not reached.
      const std::size_t keys =
          shape_.missionKeys / shape_.missions + (m < shape_.missionKeys % shape_.missions ? 1 : 0);
      for (std::size_t k = 0; k < keys; ++k) {
        entry(uniqueKey(missionName(m) + "_", k), ":" + missionName(m),
              random_.between(shape_.missionTextMin, shape_.missionTextMax));
      }
    }
    out_.ascii("[END]\r\n");
  }

 private:
  static std::string missionName(std::size_t index) {
    char name[16];
    // Names are distinct for up to 1000 missions; the remainder keeps the number at three digits.
    std::snprintf(name, sizeof name, "MS%03u", static_cast<unsigned>(index % 1000));
    return name;
  }

  // Keys are unique across the source and so are their hashes: a 32-bit hash is bound to
  // collide somewhere among tens of thousands of keys, and the compile refuses that.
  std::string uniqueKey(const std::string& prefix, std::size_t index) {
    for (unsigned variant = 0;; ++variant) {
      char key[32];
      std::snprintf(key, sizeof key, "%s%04u%X", prefix.c_str(),
                    static_cast<unsigned>(index % 10000), variant);
      // A repeated name is turned away like a hash collision. Index 10000 wraps to 0000, finds
      // TXT00000 taken and goes on to TXT00001, or further if that hash is taken as well.
      if (hashes_.insert(tavrix::keyHash(key)).second) return key;
    }
  }

  void entry(const std::string& key, const std::string& mission, std::size_t length) {
    out_.ascii("[" + key + mission + "] ");
    out_.poAscii("msgid \"" + key + "\"\nmsgstr \"");
    // The place of the one accented letter; `length` is a place the loop never reaches, so a wide
    // text gets none. An 8-bit text needs a length of at least 1.
    const std::size_t accented = shape_.form == Form::bytes ? random_.below(length) : length;
    std::size_t word = 0;
    for (std::size_t i = 0; i < length; ++i) {
      if (i == accented) {
        static constexpr char16_t kAccented[] = {0xE9, 0xE8, 0xFC, 0xF1, 0xE7, 0xC9};
        out_.character(kAccented[random_.below(std::size(kAccented))]);
        // `word` counts the letters since the last space, so a space comes after four at the
        // earliest, and never as the last character.
        ++word;
      } else if (word > 3 && random_.below(6) == 0 && i + 1 < length) {
        out_.character(' ');
        // The token fills three places of the length, so it must not cover the accented one, which
        // would then be skipped. With the accent at 10, a token may start at 7 (places 7 to 9) but
        // not at 8.
        word = 0;
      } else if (i + 3 < length && (accented < i || accented >= i + 3) && random_.below(40) == 0) {
        for (char c : std::string_view("~n~")) out_.character(static_cast<unsigned char>(c));
        i += 2;
      } else {
        out_.character(letter());
        ++word;
      }
    }
    out_.poAscii("\"\n\n");
    // Goes to the source alone and is not part of the text's length.
    if (random_.below(10) == 0) out_.ascii(" { a comment }");
    out_.ascii("\r\n");
  }

  char16_t letter() {
    if (shape_.form == Form::wide && random_.below(30) != 0) {
      return glyphs_[kFirstGlyph + random_.below(glyphs_.size() - kFirstGlyph)];
    }
    // Holds no quote, backslash, bracket, brace or tilde, so a text needs no escaping in the .po
    // file and can't look like a key, comment or token. The size less 1 leaves out the closing
    // null.
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.,!?";
    return static_cast<unsigned char>(kLetters[random_.below(sizeof kLetters - 1)]);
  }

  const SourceShape& shape_;
  TwinWriter& out_;
  std::vector<char16_t> glyphs_;
  Random random_;
  std::unordered_set<std::uint32_t> hashes_;
};

}  // namespace

SourceShape keyLimitShape(Form form, double share) {
  SourceShape shape;
  shape.form = form;
  shape.mainKeys = static_cast<std::size_t>(kMainKeysLimit * share);
  shape.missions = std::max<std::size_t>(1, static_cast<std::size_t>(kMissionsLimit * share));
  // Taken from the scaled total, so rounding loses no key: a share of 0.25 gives 3000 main keys,
  // 137 missions and 19375 - 3000 = 16375 mission keys.
  shape.missionKeys = static_cast<std::size_t>(kAllKeysLimit * share) - shape.mainKeys;
  return shape;
}

SourceShape sizedShape(Form form, double megabytes) {
  SourceShape shape = keyLimitShape(form);
  // An 8-bit main entry takes about 87 bytes, the list and comments included; a mission entry 21
  // bytes and its text.
  const double mainBytes = 87.0 * static_cast<double>(shape.mainKeys);
  const double perMissionEntry =
      (megabytes * 1e6 - mainBytes) / static_cast<double>(shape.missionKeys) - 21.0;
  // For 10 MB: (10000000 - 1044000) / 65500 - 21 is about 115.7, so the middle is 115 and the
  // texts run from 87 to 143. The floor of 60 also keeps a small size from giving a negative
  // length; the source then comes out larger than asked.
  const auto middle = static_cast<std::size_t>(std::max(perMissionEntry, 60.0));
  shape.missionTextMin = middle - middle / 4;
  shape.missionTextMax = middle + middle / 4;
  return shape;
}

std::optional<WrittenSource> writeSource(const SourceShape& shape,
                                         const std::filesystem::path& source,
                                         const std::filesystem::path& po) {
  TwinWriter out(shape.form, source, po);
  Generator(shape, out).write();
  return out.finish();
}

std::string metricsFile() {
  std::string text = "METRICS1 bench_gothic24 5\r\n";
  // Uses the same list as the wide texts, so each character they can hold has its line here.
  for (char16_t code : glyphCodes()) {
    text +=
        std::to_string(static_cast<unsigned>(code)) + (code < 127 ? " 12" : " 24") + " 24 0 -2\r\n";
  }
  return text;
}

}  // namespace bench
