/*
 * Turns the text of a metrics file into records in a single pass. The reader takes words through
 * readWord, and parseMetrics checks the header words before it gathers numbers five at a time.
 * Both work on the same MetricsFile, whose fault field doubles as the stop flag: once it is set,
 * no more words come out and the records completed so far are returned.
 */
#include "metrics_file.h"

namespace tavrix {
namespace {

bool isWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Hands out the words of the file and notes the first fault.
class MetricsReader {
 public:
  explicit MetricsReader(std::string_view text, MetricsFile& file) : text_(text), file_(file) {}

  // The next word; none at the end of the file or once a word was too long.
  std::optional<std::string_view> word() {
    if (file_.fault != MetricsFault::none) return std::nullopt;
    const std::optional<std::string_view> word = readWord(text_, position_);
    // A word holds at most 29 characters; a longer one is refused rather than cut short.
    if (word && word->size() > kMetricsWordMax) {
      fail(MetricsFault::wordTooLong, *word);
      return std::nullopt;
    }
    return word;
  }

  bool failed() const { return file_.fault != MetricsFault::none; }

  void fail(MetricsFault fault, std::optional<std::string_view> word) {
    // The first fault stays. After word() refuses a long word it answers none, and the caller then
    // reports its own fault, which must not replace wordTooLong.
    if (failed()) return;
    file_.fault = fault;
    file_.faultWord = word.value_or("");
  }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
  MetricsFile& file_;
};

}  // namespace

MetricsFile parseMetrics(std::string_view text) {
  MetricsFile file;
  MetricsReader reader(text, file);
  const std::optional<std::string_view> magic = reader.word();
  if (!magic || *magic != "METRICS1") reader.fail(MetricsFault::noMagic, magic);
  reader.word();  // read and not tested
  const std::optional<std::string_view> fields = reader.word();
  if (!fields || *fields != "5") reader.fail(MetricsFault::notFive, fields);

  while (!reader.failed()) {
    const std::optional<std::string_view> first = reader.word();
    // The end of the text is accepted only here, between records; inside one it counts as
    // notANumber.
    if (!first) break;
    std::array<int, 5> numbers{};
    for (std::size_t i = 0; i < numbers.size() && !reader.failed(); ++i) {
      const std::optional<std::string_view> word = i == 0 ? first : reader.word();
      if (!word || !isNumberWord(*word)) {
        reader.fail(MetricsFault::notANumber, word);
        break;
      }
      numbers[i] = atoiValue(*word);
    }
    if (reader.failed()) break;
    // Tested after the five words are read, so a bad word in record 2001 is reported as
    // notANumber, not tooManyRecords.
    if (file.records.size() == kMetricsRecords) {
      reader.fail(MetricsFault::tooManyRecords, first);
      break;
    }
    MetricsRecord record;
    // Keeps the low 16 bits: -1 becomes 65535 and 65537 becomes 1.
    record.code = static_cast<std::uint16_t>(numbers[0]);
    for (std::size_t i = 0; i < record.values.size(); ++i) record.values[i] = numbers[i + 1];
    file.records.push_back(record);
  }
  return file;
}

std::optional<std::string_view> readWord(std::string_view text, std::size_t& position) {
  while (position < text.size() && isWhiteSpace(text[position])) ++position;
  const std::size_t start = position;
  while (position < text.size() && !isWhiteSpace(text[position])) ++position;
  if (position == start) return std::nullopt;
  return text.substr(start, position - start);
}

bool isNumberWord(std::string_view word) {
  if (word.empty()) return false;
  for (char c : word) {
    // A "-" passes at any place, so "1-2" is accepted and atoiValue reads it as 1.
    if ((c < '0' || c > '9') && c != '-') return false;
  }
  return true;
}

int atoiValue(std::string_view word) {
  std::size_t i = 0;
  bool negative = false;
  if (i < word.size() && (word[i] == '-' || word[i] == '+')) {
    negative = word[i] == '-';
    ++i;
  }
  // Unsigned, because signed overflow would be undefined; "4294967297" wraps to 1.
  std::uint32_t value = 0;
  for (; i < word.size() && word[i] >= '0' && word[i] <= '9'; ++i) {
    value = value * 10u + static_cast<std::uint32_t>(word[i] - '0');
  }
  if (negative) value = 0u - value;
  return static_cast<int>(value);
}

}  // namespace tavrix
