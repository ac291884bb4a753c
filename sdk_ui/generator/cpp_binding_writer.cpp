/*
 * Builds the text of a C++ header from the screen contracts, appending to one GeneratedText from
 * top to bottom. The prologue opens the include guard and the namespace and writes the helpers
 * that the structs call, then comes one struct per screen, and the closing lines end what the
 * prologue opened, so the three parts depend on that order. Names and texts go from the contracts
 * into the generated source without being checked here: a key's name becomes a C++ member as it
 * stands, so the contracts must already meet the rules tested in generator/declaration_check.cpp.
 */
#include "generator/cpp_binding_writer.h"

#include <string_view>

#include "generator/generated_text.h"
#include "generator/names.h"

namespace sdkui::generator {
namespace {

// The member is optional so that unset stays distinct from false and from an empty text: the
// generated state() sends a false or "" that the host has set and leaves out a member it has not.
std::string memberType(const StateKey& key) {
  return key.type == KeyType::kFlag ? "std::optional<bool>" : "std::optional<std::string>";
}

// Not optional, unlike a state member: the generated `from` makes the struct only once each value
// has been found in its type, so there is no unset case to express.
std::string valueType(const ActionArgument& argument) {
  return argument.type == KeyType::kFlag ? "bool" : "std::string";
}

// The accessor written after a Value, without its parentheses. The generated code tests the
// pointer it returns for null before reading it, and what it points to initialises the member, so
// the type here must stay the one that valueType gives.
std::string reader(const ActionArgument& argument) {
  return argument.type == KeyType::kFlag ? "as<bool>" : "as<std::string>";
}

// Leaves the guard and the namespace sdkui::screens open; writeCppBinding closes both after the
// last screen. The helpers in detail have to precede the structs, whose inline bodies name
// detail::put and detail::itemsOf. The two put overloads match the two types that memberType
// returns, so a further key type would need an overload too.
void writePrologue(GeneratedText& out) {
  out.line(
         "// sdkui_screens.hpp - the screens of the SDK UI module for C++ hosts: one struct per "
         "screen whose")
      .line(
          "// members are its state keys, typed and named as the keys, with its type name, its "
          "route and its")
      .line(
          "// actions' names as constants, and each action's values read from the module's call "
          "by name.")
      .line(
          "// Header only, C++20, over <sdkui/sdkui.hpp>. Every screen, its keys and what they "
          "mean are in")
      .line("// share/doc/sdkui/screens.md.")
      .line("//")
      .line("//   using sdkui::screens::NoticeScreen;")
      .line("//   ui.push(NoticeScreen::kRoute);")
      .line("//   ui.sendState(NoticeScreen{.heading = \"Update ready\", .button1 = \"Restart\"});")
      .line("//")
      .line(
          "// sends {\"heading\": \"Update ready\", \"button1\": \"Restart\"} and nothing else: a "
          "member left unset")
      .line(
          "// is not sent, so the screen keeps what its key held. Members are named in the "
          "screen's order.")
      .line("//")
      .line("//   // in Callbacks::onCall:")
      .line("//   using sdkui::screens::LegacyUpgradeRequestScreen;")
      .line(
          "//   if (auto submit = LegacyUpgradeRequestScreen::Submit::from(call)) "
          "check(submit->email);")
      .line("//")
      .append(generatedNotice("//"))
      .line("#ifndef SDKUI_SDKUI_SCREENS_HPP")
      .line("#define SDKUI_SDKUI_SCREENS_HPP")
      .line()
      .line("#include <sdkui/sdkui.hpp>")
      .line()
      .line("#include <optional>")
      .line("#include <string>")
      .line("#include <string_view>")
      .line("#include <tuple>")
      .line()
      .line("namespace sdkui::screens {")
      .line()
      .line(
          "// The module's call when a screen is created; its argument is the screen's type "
          "name, and the")
      .line("// host answers with the screen's state (TYPE.setState).")
      .line("inline constexpr std::string_view kRequestInitialState = " +
            literal(kRequestInitialState) + ";")
      .line()
      .line("namespace detail {")
      .line()
      .line(
          "inline void put(ValueMap& map, std::string_view key, const std::optional<std::string>& "
          "value) {")
      .line("  if (value) map.emplace_back(Value(key), Value(*value));")
      .line("}")
      .line()
      .line("inline void put(ValueMap& map, std::string_view key, std::optional<bool> value) {")
      .line("  if (value) map.emplace_back(Value(key), Value(*value));")
      .line("}")
      .line()
      .line(
          "// The items of a call of `method` whose argument is a list of `count` values; null "
          "otherwise.")
      .line("inline const ValueList* itemsOf(std::string_view method, const Value& argument,")
      .line("                                std::string_view name, size_t count) {")
      .line("  const ValueList* items = method == name ? argument.as<ValueList>() : nullptr;")
      .line("  return items != nullptr && items->size() == count ? items : nullptr;")
      .line("}")
      .line()
      .line("}  // namespace detail")
      .line();
}

// The struct of an action that carries values: its members by name, and `from`.
void writeActionValues(GeneratedText& out, const Action& action) {
  // For the action "submit" the struct is Submit and the constant kSubmit. writeScreen forms the
  // constant's name in the same way, and the two must agree or the generated comparison names
  // something undeclared.
  const std::string type = capitalised(action.name);
  const std::string constant = "k" + capitalised(action.name);
  out.line("  // The values of \"" + std::string(action.name) + "\".");
  out.line("  struct " + type + " {");
  // The members stand in the order of the arguments, and the brace initialisation that ends `from`
  // relies on it, being positional.
  for (const ActionArgument& argument : action.arguments) {
    out.wrappedLines("    // ", std::string(argument.meaning));
    out.line("    " + valueType(argument) + " " + std::string(argument.name) + ";");
  }
  out.line()
      .line("    // The values of a call of \"" + std::string(action.name) +
            "\" that holds them in their types; nullopt for")
      .line("    // another call.")
      .line("    static std::optional<" + type +
            "> from(std::string_view method, const Value& argument) {");
  // arguments[0] is read without a test, so a one-text action must have its argument. writeScreen
  // calls this only for actions that carry values, which leaves the list shape for the other
  // branch.
  if (action.shape == ArgumentShape::kText) {
    const ActionArgument& argument = action.arguments[0];
    out.line("      const auto* value = method == " + constant + " ? argument." + reader(argument) +
             "() : nullptr;")
        .line("      if (value == nullptr) return std::nullopt;")
        .line("      return " + type + "{*value};");
  } else {
    // The count is written into the header as a number, and itemsOf refuses a list of another
    // length, so the fixed indexes written below stay in range.
    out.line("      const ValueList* items = detail::itemsOf(method, argument, " + constant + ", " +
             std::to_string(action.arguments.size()) + ");")
        .line("      if (items == nullptr) return std::nullopt;");
    for (size_t i = 0; i < action.arguments.size(); ++i) {
      const ActionArgument& argument = action.arguments[i];
      out.line("      const auto* " + std::string(argument.name) + " = (*items)[" +
               std::to_string(i) + "]." + reader(argument) + "();");
    }
    // For the arguments email and agreed, `check` becomes "email == nullptr || agreed == nullptr"
    // and `values` becomes "*email, *agreed". Without arguments the generated line would be "if
    // ()", which does not compile, so a list action needs at least one.
    std::string check;
    std::string values;
    for (const ActionArgument& argument : action.arguments) {
      if (!check.empty()) check += " || ";
      check += std::string(argument.name) + " == nullptr";
      if (!values.empty()) values += ", ";
      values += "*" + std::string(argument.name);
    }
    out.line("      if (" + check + ") return std::nullopt;");
    out.line("      return " + type + "{" + values + "};");
  }
  out.line("    }")
      .line("    static std::optional<" + type + "> from(const host::Call& call) {")
      .line("      return from(call.method, call.argument);")
      .line("    }")
      .line("  };")
      .line();
}

// The keys are the only non-static data members and no constructor is written, so the struct stays
// an aggregate. That is what lets a host write NoticeScreen{.heading = "..."}; a declared
// constructor would end it.
void writeScreen(GeneratedText& out, const ScreenContract& screen) {
  const std::string type(screen.type);
  out.wrappedLines("// ", "\"" + std::string(screen.route) + "\": " + std::string(screen.summary));
  out.line("struct " + type + " {")
      .line("  static constexpr std::string_view kType = " + literal(screen.type) + ";")
      .line("  static constexpr std::string_view kRoute = " + literal(screen.route) + ";")
      .line();
  // C++20 wants designated initialisers in the order of the members, so reordering a contract's
  // keys can stop a host's code from compiling.
  for (const StateKey& key : screen.keys) {
    // The full stop is added here, so a meaning is declared without one: "the heading line" comes
    // out as "the heading line. Initially ...".
    out.wrappedLines("  // ", std::string(key.meaning) + "." + listBound(key) + " Initially " +
                                  initialText(key) + ".");
    // A member initialised in place keeps -Wmissing-field-initializers quiet for the members a
    // host leaves out.
    out.line("  " + memberType(key) + " " + std::string(key.name) + " = {};");
  }
  out.line();
  // An action gets its name constant whether or not it carries values. A screen that lists
  // kDismissAction has a constant kDismiss for it and no struct, since its shape is kNone.
  for (const Action& action : screen.actions) {
    out.wrappedLines("  // ",
                     "\"" + std::string(action.name) + "\": " + std::string(action.sentWhen) + ".");
    out.line("  static constexpr std::string_view k" + capitalised(action.name) + " = " +
             literal(action.name) + ";");
  }
  if (!screen.actions.empty()) out.line();
  for (const Action& action : screen.actions) {
    if (action.shape != ArgumentShape::kNone) writeActionValues(out, action);
  }
  out.line("  // The state map of the members that are set, in the screen's order.")
      .line("  Value state() const {")
      .line("    ValueMap map;");
  // The same line serves texts and flags, because the member's type selects the put overload in
  // the generated code.
  for (const StateKey& key : screen.keys) {
    out.line("    detail::put(map, " + literal(key.name) + ", " + std::string(key.name) + ");");
  }
  out.line("    return Value(std::move(map));")
      .line("  }")
      .line()
      .line("  // Every member with its key, in the screen's order: visit(key, &" + type +
            "::member).")
      .line("  template <class Visit>")
      .line("  static void forEachKey(Visit&& visit) {");
  // The generated function passes member pointers of two types, to an optional text and to an
  // optional bool, so a screen with both needs a generic visitor or one with two overloads.
  for (const StateKey& key : screen.keys) {
    out.line("    visit(std::string_view(" + literal(key.name) + "), &" + type +
             "::" + std::string(key.name) + ");");
  }
  out.line("  }").line("};").line();
}

}  // namespace

// Each pointer is dereferenced without a test, so none may be null. The order of `screens` is kept
// both for the structs and for AllScreens.
std::string writeCppBinding(std::span<const ScreenContract* const> screens) {
  GeneratedText out;
  writePrologue(out);
  for (const ScreenContract* screen : screens) writeScreen(out, *screen);
  // Two screens give "FirstScreen, SecondScreen", and no screens give std::tuple<>. The names need
  // no qualification because the alias stands in the structs' own namespace, after them.
  std::string all;
  for (const ScreenContract* screen : screens) {
    if (!all.empty()) all += ", ";
    all += std::string(screen->type);
  }
  out.line("// Every screen, in the order the module compares their routes.")
      .line("using AllScreens = std::tuple<" + all + ">;")
      .line()
      .line("}  // namespace sdkui::screens")
      .line()
      .line("#endif  // SDKUI_SDKUI_SCREENS_HPP");
  return out.text();
}

}  // namespace sdkui::generator
