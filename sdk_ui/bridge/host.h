// The binding of screens to the host: the registry of "setState" handlers (`Host`,
// `CallHandlers`), its dispatch of incoming calls, and `HostState`, the base of every screen's
// state object.
#ifndef SDK_UI_BRIDGE_HOST_H
#define SDK_UI_BRIDGE_HOST_H

#include <QtQml/qqmlregistration.h>
#include <sdkui/method_codec.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "bridge/screen_contract.h"

namespace sdkui {

// A handler of one incoming method; it may throw, which the dispatch logs.
using CallHandler = std::function<Value(const MethodCall& call)>;

// The registry entry of one screen type.
struct CallHandlers {
  std::string ownerId;  // instanceId of the state that registered last, in decimal
  std::map<std::string, CallHandler, std::less<>> handlers;
};

class Host {
 public:
  Host() = delete;

  // Screen type name -> entry; process-wide, looked up exactly and case-sensitively.
  static std::map<std::string, CallHandlers, std::less<>>& callHandlers();

  // Installs dispatch as the channel's handler of incoming calls, replacing any earlier one.
  static void init();
  static void setCallHandler(std::string_view typeName, std::string_view ownerId,
                             CallHandler handler);
  // Removes the entry of `typeName`, but only while `ownerId` still owns it.
  static void removeCallHandlers(std::string_view typeName, std::string_view ownerId);
  // Sends "dismiss"; its reply is ignored and a failure only logged.
  static void dismiss();

  // The handler that init installs: "Type.method" goes to the handler of that type. Never throws;
  // every outcome is null.
  static Value dispatch(const MethodCall& call);
};

// A state map that a screen cannot take: a value that is not a map, or a key of the wrong type.
class StateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Read access to the state map of a setState call, for hostStateChange. Each copy leaves the field
// as it is when the key is absent or null, and throws StateError when it holds another type.
class StateMap {
 public:
  explicit StateMap(const Value& argument);  // throws StateError when it is not a map

  void copyText(std::string_view key, QString& field) const;
  // The key's text for a field made from it; nullopt when the key is absent or null.
  std::optional<QString> text(std::string_view key) const;
  void copyFlag(std::string_view key, bool& field) const;
  // A text of identifiers separated by ",", as the list of its first `most` pieces: no trimming,
  // and empty pieces count, so "" is one empty identifier and ",," three. The rest of the text is
  // not looked at.
  void copyList(std::string_view key, QStringList& field, qsizetype most) const;

  // The map's pairs as the host sent them.
  const ValueMap& pairs() const { return *map_.as<ValueMap>(); }

 private:
  const Value* present(std::string_view key) const;
  [[noreturn]] void wrongType(std::string_view key, const Value& value,
                              std::string_view wanted) const;

  const Value& map_;
};

// The base of every screen's state object. Creating one asks the host for the screen's state and
// registers for "TypeName.setState"; destroying one drops the registration if it still owns it.
class HostState : public QObject {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  ~HostState() override;

  // The process-wide counter behind instanceId; incremented before each use.
  static int64_t& counter();

  int64_t instanceId() const { return instanceId_; }
  const std::string& typeName() const { return typeName_; }

  // Sends an action to the host without waiting. A failure writes one " error: " log line;
  // `done` (if any) gets the reply's value, or null when the call failed.
  void invoke(std::string_view method, const Value& argument = {},
              std::function<void(const Value&)> done = {});

  // Redraws the screen from its fields as they are, those taken by a copy that stopped at a wrong
  // type included: the route is built anew (for a new display).
  void redraw() { emit stateChanged(); }

 signals:
  // The fields changed: one signal per successful state copy, which redraws the screen.
  void stateChanged();

 protected:
  // A state of the screen that `contract` declares: a key of a state map that is not one of the
  // declaration's is logged once, by the channel, the first time the screen type meets it.
  HostState(const ScreenContract& contract, QObject* parent);

  // Copies the keys the screen knows, in the screen's fixed order. Throwing stops the copy.
  virtual void hostStateChange(const StateMap& map) = 0;

 private:
  void initState();
  Value receiveState(const MethodCall& call);
  std::string ownerId() const;

  std::string typeName_;
  const ScreenContract& contract_;
  int64_t instanceId_ = 0;
};

}  // namespace sdkui

#endif  // SDK_UI_BRIDGE_HOST_H
