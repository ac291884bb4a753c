/*
 * Composes the C++ header and source of one screen's field class as two strings. writeFields
 * derives the file and class names from the screen's type, then has writeHeader and writeSource go
 * through the same contract, each into its own GeneratedText. The two agree because they share the
 * helpers for field types, member names and sender signatures, and because they filter keys and
 * actions by the same conditions; a change to one side usually needs the other. The contract has
 * to be checked beforehand, as names are pasted in as they are and arguments are read according to
 * the shape.
 */
#include "generator/fields_writer.h"

#include <string_view>

#include "generator/generated_text.h"
#include "generator/names.h"

namespace sdkui::generator {
namespace {

// The flag test comes first, so a truth value gives bool whatever its use. Watched keys and keys
// that hold an action's name are plain QString fields.
std::string fieldType(const StateKey& key) {
  if (key.type == KeyType::kFlag) return "bool";
  return key.use == KeyUse::kList ? "QStringList" : "QString";
}

// The underscore keeps the member apart from its getter, which has the key's bare name. A plain
// name has no '_', so one key's member cannot meet another key's getter.
std::string member(const StateKey& key) { return std::string(key.name) + "_"; }

// The member's declaration with its initial value.
std::string fieldDeclaration(const StateKey& key) {
  // For a text key "label" that starts as "Go" this gives: QString label_ = QStringLiteral("Go");
  std::string line = "  " + fieldType(key) + " " + member(key);
  // A flag gets its value written out even when it is false, since a bool member without an
  // initialiser would start undefined. An empty text needs none, as QString and QStringList start
  // empty.
  if (key.type == KeyType::kFlag) {
    line += key.flagDefault ? " = true" : " = false";
  } else if (!key.textDefault.empty()) {
    line += " = QStringLiteral(" + literal(key.textDefault) + ")";
  }
  return line + ";";
}

std::string argumentType(const ActionArgument& argument) {
  return argument.type == KeyType::kFlag ? "bool" : "const QString&";
}

// The C++ expression that wraps the sender's parameter for the call: "sdkui::Value(on)" for a flag
// named on, "sdkui::Value(a.toStdString())" for a text named a. toStdString gives UTF-8.
std::string valueOf(const ActionArgument& argument) {
  const std::string name(argument.name);
  return argument.type == KeyType::kFlag ? "sdkui::Value(" + name + ")"
                                         : "sdkui::Value(" + name + ".toStdString())";
}

// Matches by name, and both writers ask it, so an action with the name of kDismissAction is
// neither declared nor defined as a sender in the class.
bool sentByTheScreen(const Action& action) { return action.name != kDismissAction.name; }

// With an empty `owner` this is the declaration in the class, with "TYPEFields::" the head of the
// definition. An action "go" with a text a and a flag on gives "void sendGo(const QString& a, bool
// on)".
std::string senderSignature(const Action& action, std::string_view owner) {
  std::string text = "void " + std::string(owner) + "send" + capitalised(action.name) + "(";
  for (size_t i = 0; i < action.arguments.size(); ++i) {
    if (i > 0) text += ", ";
    text += argumentType(action.arguments[i]) + " " + std::string(action.arguments[i].name);
  }
  return text + ")";
}

void writeHeader(GeneratedText& out, const ScreenContract& screen, const std::string& name,
                 const std::string& fields) {
  // For notice_screen_fields the guard is SDKUI_GENERATED_NOTICE_SCREEN_FIELDS_H, so it differs
  // from screen to screen as the file name does.
  const std::string guard = "SDKUI_GENERATED_" + upperCase(name) + "_H";
  out.line("// " + fields + ": the fields of the " + std::string(screen.type) +
           "'s state: one typed property")
      .line(
          "// per state key, the copy of a state map in the declaration's order and the "
          "sending of the")
      .line("// screen's actions.");
  out.append(generatedNotice("//"));
  out.line("#ifndef " + guard).line("#define " + guard).line();
  out.line("#include <QtQml/qqmlregistration.h>").line();
  out.line("#include <QObject>").line("#include <QString>").line("#include <QStringList>");
  out.line("#include <string_view>").line().line("#include \"bridge/host.h\"").line();
  out.line("namespace sdkui {").line();
  // QML_ANONYMOUS makes the type and its properties known to QML without a name, so QML code
  // cannot create one itself.
  out.line("class " + fields + " : public sdkui::HostState {")
      .line("  Q_OBJECT")
      .line("  QML_ANONYMOUS");
  // All properties share the one signal stateChanged, which the generated class does not declare;
  // it has to come from the HostState base. Any state change therefore makes every binding to
  // these properties read again.
  for (const StateKey& key : screen.keys) {
    out.wrappedLines("  // ", std::string(key.name) + ": " + std::string(key.meaning));
    out.line("  Q_PROPERTY(" + fieldType(key) + " " + std::string(key.name) + " READ " +
             std::string(key.name) + " NOTIFY stateChanged FINAL)");
  }
  out.line().line(" public:");
  for (const StateKey& key : screen.keys) {
    out.line("  " + fieldType(key) + " " + std::string(key.name) + "() const { return " +
             member(key) + "; }");
  }
  out.line()
      .line(
          "  // The field of the text key, or of the truth value's key, named `key`; null for "
          "any other")
      .line("  // name. For the keys that come in numbered groups.")
      .line("  const QString* textField(std::string_view key) const;")
      .line("  const bool* flagField(std::string_view key) const;")
      .line()
      .line(" protected:")
      .line("  explicit " + fields + "(QObject* parent);")
      .line()
      .line(
          "  // Copies the keys in the declaration's order: an absent or null value keeps its "
          "field, a value")
      .line("  // of another type throws StateError, which leaves the keys after it as they were.")
      .line("  void hostStateChange(const sdkui::StateMap& map) final;");
  // The function is pure virtual, so a screen's state class cannot be instantiated until it
  // handles each of its watched keys.
  for (const StateKey& key : screen.keys) {
    if (key.use != KeyUse::kWatched) continue;
    out.line()
        .line("  // \"" + std::string(key.name) +
              "\" took a text other than the one it held; the field holds the new one.")
        .line("  virtual void " + std::string(key.name) + "Changed() = 0;");
  }
  // `first` puts the shared comment above the first of these senders, and leaves it out when the
  // screen has no such key.
  bool first = true;
  for (const StateKey& key : screen.keys) {
    if (key.use != KeyUse::kActionName) continue;
    if (first)
      out.line().line("  // Each sends the action that its key names, without an argument.");
    first = false;
    out.line("  void send" + capitalised(key.name) + "();");
  }
  for (const Action& action : screen.actions) {
    if (!sentByTheScreen(action)) continue;
    out.line().wrappedLines(
        "  // ", "\"" + std::string(action.name) + "\": " + std::string(action.sentWhen) + ".");
    out.line("  " + senderSignature(action, "") + ";");
  }
  out.line();
  // The fields still stand under "protected:", so the screen's own state class can read and set
  // them directly.
  for (const StateKey& key : screen.keys) out.line(fieldDeclaration(key));
  out.line("};").line().line("}  // namespace sdkui").line().line("#endif  // " + guard);
}

void writeSource(GeneratedText& out, const ScreenContract& screen, const std::string& name,
                 const std::string& fields) {
  const std::string owner = fields + "::";
  out.line("// " + fields + ": the copy and the actions of the " + std::string(screen.type) + ".");
  out.append(generatedNotice("//"));
  out.line("#include \"" + name + ".h\"").line();
  out.line("#include <utility>").line();
  out.line("#include \"screens/screen_contracts.h\"").line();
  out.line("namespace sdkui {").line();
  // The generated constructor finds its contract by type name when it runs and dereferences the
  // result, so the screen must be one that contractOfType knows.
  out.line(owner + fields + "(QObject* parent)")
      .line("    : HostState(*contractOfType(" + literal(screen.type) + "), parent) {}")
      .line();
  out.line("void " + owner + "hostStateChange(const StateMap& map) {");
  // The copies are written in the order of the declaration, and the generated class promises that
  // order. The flag test again comes before the use, as in fieldType, so that the copy call fits
  // the member's type.
  for (const StateKey& key : screen.keys) {
    const std::string k = literal(key.name);
    if (key.type == KeyType::kFlag) {
      out.line("  map.copyFlag(" + k + ", " + member(key) + ");");
    } else if (key.use == KeyUse::kList) {
      out.line("  map.copyList(" + k + ", " + member(key) + ", " + std::to_string(key.mostItems) +
               ");");
    } else if (key.use == KeyUse::kWatched) {
      // The local starts as the old text, so an absent value leaves the two equal and nothing is
      // called. The field is set before Changed() runs, so the handler reads the new text; keys
      // declared later have not been copied by then and still hold their old values.
      const std::string taken = "taken" + capitalised(key.name);
      out.line("  QString " + taken + " = " + member(key) + ";")
          .line("  map.copyText(" + k + ", " + taken + ");")
          .line("  if (" + taken + " != " + member(key) + ") {")
          .line("    " + member(key) + " = std::move(" + taken + ");")
          .line("    " + std::string(key.name) + "Changed();")
          .line("  }");
    } else {
      out.line("  map.copyText(" + k + ", " + member(key) + ");");
    }
  }
  out.line("}").line();
  // One loop writes both lookups, textField and flagField, which differ in the returned type and
  // in the kind of key they take.
  for (const auto& [type, kind] :
       {std::pair{"QString", KeyType::kText}, std::pair{"bool", KeyType::kFlag}}) {
    const std::string getter = kind == KeyType::kFlag ? "flagField" : "textField";
    out.line("const " + std::string(type) + "* " + owner + getter +
             "(std::string_view key) const {");
    bool any = false;
    for (const StateKey& key : screen.keys) {
      // Lists are left out because their member is a QStringList, which a const QString* cannot
      // point to.
      if (key.type != kind || key.use == KeyUse::kList) continue;
      out.line("  if (key == " + literal(key.name) + ") return &" + member(key) + ";");
      any = true;
    }
    // Without a matching key the body does not use its parameter, and the cast keeps the compiler
    // from warning about it.
    if (!any) out.line("  (void)key;");
    out.line("  return nullptr;").line("}").line();
  }
  // These senders invoke the text that the field holds at that moment, not the key's own name, so
  // the host chooses the action by setting the key.
  for (const StateKey& key : screen.keys) {
    if (key.use != KeyUse::kActionName) continue;
    out.line("void " + owner + "send" + capitalised(key.name) + "() { invoke(" + member(key) +
             ".toStdString()); }")
        .line();
  }
  for (const Action& action : screen.actions) {
    if (!sentByTheScreen(action)) continue;
    out.line(senderSignature(action, owner) + " {");
    const std::string method = "std::string_view(" + literal(action.name) + ")";
    switch (action.shape) {
      case ArgumentShape::kNone:
        out.line("  invoke(" + method + ");");
        break;
      case ArgumentShape::kText:
        // Reads the first argument without looking at the count, which relies on the check that a
        // kText action has exactly one.
        out.line("  invoke(" + method + ", " + valueOf(action.arguments[0]) + ");");
        break;
      // The items keep the order of the declaration, and the Java binding reads them back by the
      // same positions. A text a and a flag on become ValueList{sdkui::Value(a.toStdString()),
      // sdkui::Value(on)}.
      case ArgumentShape::kList: {
        std::string items;
        for (const ActionArgument& argument : action.arguments) {
          if (!items.empty()) items += ", ";
          items += valueOf(argument);
        }
        out.line("  invoke(" + method + ", sdkui::Value(sdkui::ValueList{" + items + "}));");
        break;
      }
    }
    out.line("}").line();
  }
  out.line("}  // namespace sdkui");
}

}  // namespace

// NoticeScreen gives the name notice_screen_fields and the class NoticeScreenFields. The source
// includes its header by that name, so the caller has to write the pair as name.h and name.cpp in
// one folder.
FieldsFiles writeFields(const ScreenContract& screen) {
  FieldsFiles files;
  files.name = snakeCase(screen.type) + "_fields";
  const std::string fields = std::string(screen.type) + "Fields";
  GeneratedText header;
  writeHeader(header, screen, files.name, fields);
  GeneratedText source;
  writeSource(source, screen, files.name, fields);
  files.header = header.text();
  files.source = source.text();
  return files;
}

}  // namespace sdkui::generator
