/*
 * Composes the Java source of one screen as a string. writeJavaScreen writes the constants, the
 * state map, a setter per key and the ScreenState methods, and then has writeActionValues add a
 * nested class for each action that has arguments. That class takes a call apart again by the
 * count, order and types of the declared arguments, which are also what the C++ senders follow.
 * Names are used as Java identifiers without a change beyond their capitals, so the declarations
 * have to be checked first.
 */
#include "generator/java_binding_writer.h"

#include <string_view>

#include "generator/generated_text.h"
#include "generator/names.h"

namespace sdkui::generator {
namespace {

// The primitive name is for fields and parameters. instanceof and the casts from Object use
// boxedType, as Java's instanceof does not take a primitive there.
std::string javaType(KeyType type) { return type == KeyType::kFlag ? "boolean" : "String"; }
std::string boxedType(KeyType type) { return type == KeyType::kFlag ? "Boolean" : "String"; }

// Javadoc text: '<', '>' and '&' are markup there.
std::string doc(std::string_view text) {
  std::string out;
  // Going character by character means the '&' of an inserted entity is not escaped again: "a<b &
  // c" becomes "a&lt;b &amp; c".
  for (char c : text) {
    if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '&') {
      out += "&amp;";
    } else {
      out += c;
    }
  }
  return out;
}

// Writes the nested class for one action, named after it: "go" gives the class Go and relies on
// the constant GO, which writeJavaScreen puts into the enclosing class.
void writeActionValues(GeneratedText& out, const Action& action) {
  const std::string type = capitalised(action.name);
  const std::string constant = upperCase(action.name);
  out.line("  /** The values of \"" + std::string(action.name) +
           "\", read from the module's call by "
           "name. */")
      .line("  public static final class " + type + " {");
  for (const ActionArgument& argument : action.arguments) {
    out.line("    /** " + doc(capitalised(argument.meaning)) + ". */");
    out.line("    public final " + javaType(argument.type) + " " + std::string(argument.name) +
             ";");
  }
  std::string parameters;
  for (const ActionArgument& argument : action.arguments) {
    if (!parameters.empty()) parameters += ", ";
    parameters += javaType(argument.type) + " " + std::string(argument.name);
  }
  // The constructor is private, so a host gets an instance through from(), which has tested the
  // types by then.
  out.line().line("    private " + type + "(" + parameters + ") {");
  for (const ActionArgument& argument : action.arguments) {
    const std::string name(argument.name);
    out.line("      this." + name + " = " + name + ";");
  }
  // In the generated from(), equals is called on the constant, so a null method name gives null
  // and does not throw.
  out.line("    }")
      .line()
      .line("    /**")
      .line("     * The values of a call of \"" + std::string(action.name) +
            "\" that holds them in their types.")
      .line("     *")
      .line("     * @param method the call's method name")
      .line("     * @param argument the call's argument, as the codec decodes it")
      .line("     * @return its values, or {@code null} for another call")
      .line("     */")
      .line("    public static " + type + " from(String method, Object argument) {")
      .line("      if (!" + constant + ".equals(method)) {")
      .line("        return null;")
      .line("      }");
  // With this shape the call's argument is the value itself, not a list of one. instanceof is
  // false for null, so a missing argument also gives null. Other shapes are read as a list; kNone
  // does not come here, as writeJavaScreen leaves it out.
  if (action.shape == ArgumentShape::kText) {
    const ActionArgument& argument = action.arguments[0];
    out.line("      if (!(argument instanceof " + boxedType(argument.type) + ")) {")
        .line("        return null;")
        .line("      }")
        .line("      return new " + type + "((" + boxedType(argument.type) + ") argument);");
  } else {
    // The size is tested before any item is read, so the get(i) calls below stay in range. A
    // longer list is refused as well as a shorter one.
    out.line("      if (!(argument instanceof List) || ((List<?>) argument).size() != " +
             std::to_string(action.arguments.size()) + ") {")
        .line("        return null;")
        .line("      }")
        .line("      List<?> items = (List<?>) argument;");
    std::string check;
    std::string values;
    for (size_t i = 0; i < action.arguments.size(); ++i) {
      const ActionArgument& argument = action.arguments[i];
      // The tests are joined with "||", so one item of the wrong type refuses the whole call. For
      // a text and a flag they are !(items.get(0) instanceof String) || !(items.get(1) instanceof
      // Boolean).
      if (!check.empty()) check += "\n          || ";
      check +=
          "!(items.get(" + std::to_string(i) + ") instanceof " + boxedType(argument.type) + ")";
      if (!values.empty()) values += ", ";
      // The cast to Boolean is unboxed when it is passed to the constructor's boolean parameter; a
      // null, which would throw there, has already failed its instanceof test.
      values += "(" + boxedType(argument.type) + ") items.get(" + std::to_string(i) + ")";
    }
    out.line("      if (" + check + ") {")
        .line("        return null;")
        .line("      }")
        .line("      return new " + type + "(" + values + ");");
  }
  out.line("    }").line("  }").line();
}

}  // namespace

// The folders have to match the package line that writeJavaScreen writes, and the file name its
// public class, or Java will not compile it.
std::string javaFileOf(const ScreenContract& screen) {
  return "talvek/sdkui/screens/" + std::string(screen.type) + ".java";
}

std::string writeJavaScreen(const ScreenContract& screen) {
  const std::string type(screen.type);
  GeneratedText out;
  out.append(generatedNotice("//"))
      .line("package talvek.sdkui.screens;")
      .line()
      .line("import java.util.Collections;")
      .line("import java.util.LinkedHashMap;")
      .line("import java.util.List;")
      .line("import java.util.Map;")
      .line("import talvek.sdkui.ScreenState;")
      .line()
      .line("/**");
  out.wrappedLines(" * ", "\"" + std::string(screen.route) + "\": " + doc(screen.summary));
  out.line(" *")
      .line(
          " * <p>A builder of the screen's state map: each setter sets one state key, and a key "
          "left unset")
      .line(" * is not sent, so the screen keeps what it held ({@code ui.sendState(new " + type +
            "()")
      .line(" * .heading(...), null)} sends the heading alone).")
      .line(" */")
      .line("public final class " + type + " implements ScreenState {")
      .line("  /** The screen type name on the channel. */")
      .line("  public static final String TYPE = " + literal(screen.type) + ";")
      .line("  /** The route that shows the screen. */")
      .line("  public static final String ROUTE = " + literal(screen.route) + ";");
  // Every action of the screen gets a constant, also one without arguments, which has no values
  // class further down.
  for (const Action& action : screen.actions) {
    out.line("  /** \"" + std::string(action.name) + "\": " + doc(action.sentWhen) + ". */");
    out.line("  public static final String " + upperCase(action.name) + " = " +
             literal(action.name) + ";");
  }
  // A LinkedHashMap keeps the keys in the order in which they were first set. Setting a key again
  // replaces its value.
  out.line()
      .line("  private final Map<String, Object> state = new LinkedHashMap<>();")
      .line()
      .line("  /** A builder with no key set. */")
      .line("  public " + type + "() {}")
      .line();
  // The parameter's type follows from the key's type alone, so the setter of a list key takes one
  // String, as that of a text key does.
  for (const StateKey& key : screen.keys) {
    const std::string name(key.name);
    out.line("  /**").line("   * Sets \"" + name + "\" (" +
                           std::string(key.type == KeyType::kFlag ? "a truth value" : "a text") +
                           ", initially " + doc(initialText(key)) + "):");
    // The meaning is declared without its full stop, which is added here; a list key bounded at 7
    // goes on with " The first 7 identifiers are taken."
    out.wrappedLines("   * ", doc(key.meaning) + "." + listBound(key));
    out.line("   *")
        .line("   * @param value the key's value")
        .line("   * @return this builder")
        .line("   */")
        .line("  public " + type + " " + name + "(" + javaType(key.type) + " value) {")
        .line("    state.put(" + literal(key.name) + ", value);")
        .line("    return this;")
        .line("  }")
        .line();
  }
  // The generated state() hands out an unmodifiable copy, so setters called afterwards do not
  // change a map that was already given away.
  out.line("  @Override")
      .line("  public String screenType() {")
      .line("    return TYPE;")
      .line("  }")
      .line()
      .line("  @Override")
      .line("  public Map<String, Object> state() {")
      .line("    return Collections.unmodifiableMap(new LinkedHashMap<>(state));")
      .line("  }")
      .line();
  // An action without arguments needs no class to read them; its constant is enough to recognise
  // the call.
  for (const Action& action : screen.actions) {
    if (action.shape != ArgumentShape::kNone) writeActionValues(out, action);
  }
  out.line("}");
  return out.text();
}

}  // namespace sdkui::generator
