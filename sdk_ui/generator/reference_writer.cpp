#include "generator/reference_writer.h"

#include <cctype>
#include <iterator>
#include <string_view>

#include "generator/generated_text.h"
#include "generator/names.h"

namespace sdkui::generator {
namespace {

// A text in a Markdown table's cell: '|' would end the cell.
std::string cell(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '|') out += '\\';
    out += c;
  }
  return out;
}

// The link to a screen's heading: its type name in lower case.
std::string anchorOf(std::string_view type) {
  std::string anchor(type);
  for (char& c : anchor) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return anchor;
}

std::string typeText(const StateKey& key) {
  if (key.type == KeyType::kFlag) return "truth value";
  switch (key.use) {
    case KeyUse::kActionName:
      return "text: an action name";
    case KeyUse::kList:
      return "text: identifiers separated by \",\", the first " + std::to_string(key.mostItems) +
             " taken";
    default:
      return "text";
  }
}

std::string argumentText(const Action& action) {
  const auto one = [](const ActionArgument& argument) {
    return std::string(argument.type == KeyType::kFlag ? "a truth value" : "a text") + " `" +
           std::string(argument.name) + "`: " + std::string(argument.meaning);
  };
  switch (action.shape) {
    case ArgumentShape::kNone:
      return "none (null)";
    case ArgumentShape::kText:
      return one(action.arguments[0]);
    case ArgumentShape::kList: {
      static constexpr std::string_view kCounts[] = {"no",   "one", "two",   "three", "four",
                                                     "five", "six", "seven", "eight", "nine"};
      const size_t count = action.arguments.size();
      std::string text =
          "a list of " +
          (count < std::size(kCounts) ? std::string(kCounts[count]) : std::to_string(count)) +
          (count == 1 ? " value: " : " values, in this order: ");
      for (size_t i = 0; i < action.arguments.size(); ++i) {
        if (i > 0) text += "; ";
        text += one(action.arguments[i]);
      }
      return text;
    }
  }
  return {};
}

void writeScreen(GeneratedText& out, const ScreenContract& screen) {
  const std::string type(screen.type);
  out.line("## " + type)
      .line()
      .line("Route \"" + std::string(screen.route) + "\"; state calls \"" + type +
            ".setState\". C++: `sdkui::screens::" + type + "`; Java: `talvek.sdkui.screens." +
            type + "`.")
      .line()
      .wrappedLines("", std::string(screen.summary))
      .line()
      .line("| key | type | initially | meaning |")
      .line("|---|---|---|---|");
  for (const StateKey& key : screen.keys) {
    out.line("| \"" + std::string(key.name) + "\" | " + typeText(key) + " | " +
             cell(initialText(key)) + " | " + cell(key.meaning) + " |");
  }
  out.line();
  bool namedByKeys = false;
  for (const StateKey& key : screen.keys)
    namedByKeys = namedByKeys || key.use == KeyUse::kActionName;
  if (screen.actions.empty() && !namedByKeys) {
    out.line("It sends no actions.").line();
    return;
  }
  out.line("| action | argument | sent on |").line("|---|---|---|");
  for (const Action& action : screen.actions) {
    out.line("| \"" + std::string(action.name) + "\" | " + cell(argumentText(action)) + " | " +
             cell(action.sentWhen) + " |");
  }
  for (const StateKey& key : screen.keys) {
    if (key.use != KeyUse::kActionName) continue;
    out.line("| the text of \"" + std::string(key.name) + "\" | none (null) | " +
             cell(key.meaning) + " |");
  }
  out.line();
}

}  // namespace

std::string writeReference(std::span<const ScreenContract* const> screens) {
  GeneratedText out;
  out.line("# The screens of the SDK UI module")
      .line()
      .line("<!-- Written at build time by sdk_ui/generator from the screens' declarations. -->")
      .line()
      .wrappedLines(
          "",
          "Every screen the module shows: the route a host pushes to show it, its type "
          "name (which names its state calls and is the argument of its "
          "\"" +
              std::string(kRequestInitialState) +
              "\"), the keys of its state map "
              "in the order the screen copies them, and the actions it sends. The bytes of "
              "every call are in wire-format.md.")
      .line()
      .line("The rules of every state map:")
      .line()
      .line(
          "- A key that is absent, or null, keeps what the screen holds; a key sent again "
          "replaces it.")
      .line(
          "- A value of another type than the key's stops the copy at that key: the keys "
          "before it are")
      .line(
          "  taken, the rest are not, the screen is not redrawn by that call, and the module "
          "logs the")
      .line("  failure. The reply is a success with null all the same.")
      .line(
          "- A key the screen does not have is ignored. The first time a screen type meets "
          "it, the")
      .line(
          "  module logs one line naming the screen, the key and, when one is close, the key "
          "it most")
      .line(
          "  likely meant: `NoticeScreen: ignored the key \"buton1action\", which is not one "
          "of its keys")
      .line("  (did you mean \"button1action\"?)`. The value is never logged.")
      .line()
      .line(
          "Actions are calls of the module to the host; the module ignores their replies. An "
          "action whose")
      .line("name is the text of a key is the host's own name, sent back unchanged.")
      .line()
      .line(
          "Hosts in C++ build state maps with the structs of `<sdkui/sdkui_screens.hpp>`, one "
          "member per")
      .line(
          "key (`ui.sendState(sdkui::screens::NoticeScreen{.heading = \"Update ready\"})` sends "
          "that key")
      .line(
          "alone), and read an action's values with its struct's `from(call)`. Java hosts use "
          "the classes")
      .line(
          "of `talvek.sdkui.screens` (`ui.sendState(new NoticeScreen().heading(\"Update "
          "ready\"), null)`).")
      .line();
  out.line("| route | screen |").line("|---|---|");
  for (const ScreenContract* screen : screens) {
    out.line("| \"" + std::string(screen->route) + "\" | [" + std::string(screen->type) + "](#" +
             anchorOf(screen->type) + ") |");
  }
  out.line("| any other name | the text \"unknown route\" |").line();
  for (const ScreenContract* screen : screens) writeScreen(out, *screen);
  return out.text();
}

}  // namespace sdkui::generator
