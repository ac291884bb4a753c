// The transcript of a run, one line per event:
//   -> METHOD ARGS      a call the module made, its argument as JSON
//   <- METHOD REPLY     the module's reply to a call the host sent: ok VALUE, error CODE MESSAGE,
//                       or none (no handler)
//   log: LINE           a log line of the module
//   shot: FILE          a picture written, followed by what it shows:
//   shows: ROLE "NAME" [STATES]  a node of its accessibility tree, in reading order
//   cut: "WORDS"        a text of it that reaches beyond its box or the display
//   elided: "WORDS"     a text of it that ends in an ellipsis or lost lines
//   a11y: ROLE "NAME" [STATES]  a node of the accessibility tree, in reading order
//   skip: WHERE: WHAT   a step that does nothing in this run (a shot without a shots folder)
//   fail: WHERE: WHAT   an expectation that did not hold, or a step the module refused
//   watch: WHAT         what a watching preview does: a playing starts, a file changed, the
//                       scenario cannot be played
#ifndef PREVIEW_TRANSCRIPT_H
#define PREVIEW_TRANSCRIPT_H

#include <sdkui/method_codec.h>

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace preview {

std::string callLine(const sdkui::MethodCall& call);
std::string replyLine(std::string_view method, std::span<const uint8_t> envelope);
// `text` with its control characters written as escapes (\n, \u001b), so that a method name or
// a log line with a line break still takes one line.
std::string oneLine(std::string_view text);

class Transcript {
 public:
  explicit Transcript(std::ostream& out) : out_(out) {}

  void call(const sdkui::MethodCall& call) { line(callLine(call)); }
  void badCall(const std::string& error) { line("-> ? the call cannot be read: " + error); }
  void reply(std::string_view method, std::span<const uint8_t> envelope) {
    line(replyLine(method, envelope));
  }
  void log(std::string_view text) { line("log: " + std::string(text)); }
  void shot(const std::string& file) { line("shot: " + file); }
  void accessible(const std::string& node) { line("a11y: " + node); }
  void shows(const std::string& node) { line("shows: " + node); }
  // `text` as the module gives it: `cut "WORDS"` or `elided "WORDS"`.
  void unfit(const std::string& text);
  void skip(const std::string& where, const std::string& what) {
    line("skip: " + where + ": " + what);
  }
  void fail(const std::string& where, const std::string& what) {
    line("fail: " + where + ": " + what);
  }
  void watch(const std::string& what) { line("watch: " + what); }

 private:
  // Each line is flushed, so that a run that ends abruptly still shows how far it came.
  void line(const std::string& text) { out_ << oneLine(text) << '\n' << std::flush; }

  std::ostream& out_;
};

}  // namespace preview

#endif  // PREVIEW_TRANSCRIPT_H
