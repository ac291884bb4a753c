/*
 * Tests screen contracts against the rules for their names, texts, defaults and argument shapes,
 * and returns one message per failed check, in the order the checks run; an empty result means
 * that no check failed. A failure does not stop the run, so one call reports on all the screens
 * given. Each screen is first checked by itself and then compared with the ones before it.
 */
#include "generator/declaration_check.h"

#include <cctype>
#include <set>
#include <string_view>

#include "generator/names.h"

namespace sdkui::generator {
namespace {

// "NoticeScreen": letters and digits, beginning with a capital and ending in "Screen".
bool isTypeName(std::string_view type) {
  // "Screen" is 6 characters long, so the bare word is refused and something must stand before it.
  if (type.size() <= 6 || !type.ends_with("Screen")) return false;
  // The cast is needed here and below: isupper and isalnum are undefined for a negative value
  // other than EOF, which a byte above 0x7F can be where char is signed.
  if (std::isupper(static_cast<unsigned char>(type[0])) == 0) return false;
  for (const char c : type) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) return false;
  }
  return true;
}

// "/othergames": a "/" and lower-case letters and digits.
bool isRoute(std::string_view route) {
  // The size is tested first, so an empty route never reaches route[0]; a lone "/" is refused as
  // well.
  return route.size() > 1 && route[0] == '/' && isPlainName(route.substr(1));
}

// Collects the messages in the order of the checks. Callers build the text of `why` even when the
// check holds.
class Problems {
 public:
  void check(bool sound, const std::string& why) {
    if (!sound) found_.push_back(why);
  }
  // Moves the list out, so it is called once, after the last check.
  std::vector<std::string> take() { return std::move(found_); }

 private:
  std::vector<std::string> found_;
};

void checkScreen(const ScreenContract& screen, Problems& problems) {
  const std::string where = std::string(screen.type) + ": ";
  problems.check(isTypeName(screen.type),
                 where + "the type name is not letters and digits in the form NameScreen");
  problems.check(isRoute(screen.route), where + "the route \"" + std::string(screen.route) +
                                            "\" is not \"/\" and lower-case letters and digits");
  // Keys are compared with keys and actions with actions, so a key and an action may share a name.
  // One message covers the screen, however many repeats it has.
  problems.check(namesAreUnique(screen), where + "a key or an action is declared twice");
  problems.check(isPrintableAscii(screen.summary), where + "the summary is not printable ASCII");
  for (const StateKey& key : screen.keys) {
    const std::string name = "\"" + std::string(key.name) + "\"";
    problems.check(isPlainName(key.name),
                   where + "the key " + name +
                       " is not lower-case letters and digits, or is a word C++ or Java keeps");
    problems.check(
        isPrintableAscii(key.meaning) && isPrintableAscii(key.textDefault),
        where + "the meaning or the initial value of " + name + " is not printable ASCII");
    // `initially` takes a text on a key of either type, so flagKey("dismissable",
    // "...").initially("x") compiles, and this check reports it.
    problems.check(
        key.type == KeyType::kText || (key.use == KeyUse::kPlain && key.textDefault.empty()),
        where + name + " is a truth value with a text's use or value");
    // The reverse case: textKey("heading", "...").initially(true) compiles too and is reported
    // here.
    problems.check(key.type == KeyType::kFlag || !key.flagDefault,
                   where + name + " is a text with a truth value");
    // Both sides must agree: a list key with mostItems 0 fails as true == false, a plain key with
    // 3 as false == true.
    problems.check((key.use == KeyUse::kList) == (key.mostItems > 0),
                   where + name +
                       " is a list key without a bound on its identifiers, or another "
                       "key with one");
  }
  for (const Action& action : screen.actions) {
    const std::string name = "\"" + std::string(action.name) + "\"";
    problems.check(isPlainName(action.name),
                   where + "the action " + name + " is not lower-case letters and digits");
    problems.check(isPrintableAscii(action.sentWhen),
                   where + "the text of " + name + " is not printable ASCII");
    const size_t count = action.arguments.size();
    // The count is tested before arguments[0] is read. A single truth value does not fit kText and
    // has to travel as a list of one.
    const bool fits = action.shape == ArgumentShape::kNone ? count == 0
                      : action.shape == ArgumentShape::kText
                          ? count == 1 && action.arguments[0].type == KeyType::kText
                          : count > 0;
    problems.check(fits, where + "the arguments of " + name +
                             " do not fit its shape (none; one text; a list of one or more)");
    // Made anew for each action, so two actions may use the same argument name.
    std::set<std::string_view> names;
    for (const ActionArgument& argument : action.arguments) {
      // A name enters the set only if it is plain; `second` is false when the set already holds
      // it.
      problems.check(isPlainName(argument.name) && names.insert(argument.name).second &&
                         isPrintableAscii(argument.meaning),
                     where + "the argument \"" + std::string(argument.name) + "\" of " + name +
                         " is not a plain name given once, with a printable meaning");
    }
  }
}

}  // namespace

std::vector<std::string> declarationProblems(std::span<const ScreenContract* const> screens) {
  Problems problems;
  // The sets hold views into the contracts' own texts, not copies. Of two screens with the same
  // type name or route, the later one is reported.
  std::set<std::string_view> types;
  std::set<std::string_view> routes;
  for (const ScreenContract* screen : screens) {
    checkScreen(*screen, problems);
    problems.check(types.insert(screen->type).second,
                   std::string(screen->type) + ": another screen has this type name");
    problems.check(routes.insert(screen->route).second, std::string(screen->type) +
                                                            ": another screen has the route \"" +
                                                            std::string(screen->route) + "\"");
  }
  return problems.take();
}

}  // namespace sdkui::generator
