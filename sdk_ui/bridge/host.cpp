/*
 * Routes the host's calls to the screen state registered for the named type, and lets states call
 * the host. A new HostState takes a fresh id, requests its state and registers a handler under its
 * type; dispatch later finds that handler, which wraps the argument in a StateMap, lets the screen
 * copy its keys and then signals a redraw. A copy that throws is caught in dispatch, so the signal
 * is skipped and the host still gets null. Host::init has to run before calls arriving through the
 * channel can reach the registry.
 */
#include "bridge/host.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "bridge/channel.h"
#include "bridge/ignored_key.h"

namespace sdkui {
namespace {

constexpr std::string_view kSetState = "setState";
// A key that a screen does not have is told apart from others by this much of it, more than its
// log line shows.
constexpr size_t kIgnoredKeyBytes = 128;

// Said once the channel has said as many lines once as it keeps: the keys after them go unsaid.
const std::string& moreIgnoredKeysLine() {
  static const std::string line =
      std::string(kLogName) +
      ": further keys that the screens do not have are ignored without a line while the module "
      "runs";
  return line;
}

void logLine(std::string_view words, std::string_view text) {
  std::string line(kLogName);
  line += words;
  line += text;
  Channel::instance().log(line);
}

// A failure of "requestinitialstate" or "dismiss" is nobody's to handle; it is reported as an
// uncaught failure would be, and nothing else happens.
Channel::Completion uncaughtFailureLogger(std::string method) {
  // The reply comes after the caller has returned, so the closure owns its copy of the method
  // name.
  return [method = std::move(method)](const Envelope& reply) {
    if (reply.kind == Envelope::Kind::kSuccess) return;
    logLine(": uncaught failure of ", method + ": " + describeFailure(reply));
  };
}

// Cuts at each dot and keeps empty parts: "A.setState" gives two, "" one empty part, "A.b.c"
// three. The parts are views into `name` and are valid only as long as its text.
std::vector<std::string_view> splitAtDots(std::string_view name) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t dot = name.find('.', start);
    if (dot == std::string_view::npos) {
      parts.push_back(name.substr(start));
      return parts;
    }
    parts.push_back(name.substr(start, dot - start));
    start = dot + 1;
  }
}

}  // namespace

// ---- Host -------------------------------------------------------------------------------------

std::map<std::string, CallHandlers, std::less<>>& Host::callHandlers() {
  static std::map<std::string, CallHandlers, std::less<>> registry;
  return registry;
}

void Host::init() { Channel::instance().setIncomingHandler(&Host::dispatch); }

void Host::setCallHandler(std::string_view typeName, std::string_view ownerId,
                          CallHandler handler) {
  auto& registry = callHandlers();
  auto entry = registry.find(typeName);
  if (entry == registry.end())
    entry = registry.emplace(std::string(typeName), CallHandlers{}).first;
  // The owner and the handler change together, so the latest state to register takes the type over
  // and an earlier one can no longer remove the entry.
  entry->second.ownerId = std::string(ownerId);
  entry->second.handlers.insert_or_assign(std::string(kSetState), std::move(handler));
}

void Host::removeCallHandlers(std::string_view typeName, std::string_view ownerId) {
  auto& registry = callHandlers();
  auto entry = registry.find(typeName);
  if (entry != registry.end() && entry->second.ownerId == ownerId) registry.erase(entry);
}

void Host::dismiss() {
  Channel::instance().send("dismiss", Value(), uncaughtFailureLogger("dismiss"));
}

Value Host::dispatch(const MethodCall& call) {
  try {
    const auto parts = splitAtDots(call.method);
    // Only one dot is accepted: "setState" (one part) and "A.b.setState" (three) are answered with
    // null, without a log line.
    if (parts.size() != 2) return {};
    auto& registry = callHandlers();
    auto entry = registry.find(parts[0]);
    if (entry == registry.end()) return {};
    auto handler = entry->second.handlers.find(parts[1]);
    if (handler == entry->second.handlers.end()) return {};
    // A copy, so that a handler that changes the registry does not pull itself from under its feet.
    const CallHandler run = handler->second;
    return run(call);
  } catch (const std::exception& e) {
    logLine(" Call Error: ", e.what());
    return {};
  } catch (...) {
    // Catches what is not a std::exception, such as a thrown int, which has no text to log.
    logLine(" Call Error: ", "the handler failed with an unknown error");
    return {};
  }
}

// ---- StateMap ---------------------------------------------------------------------------------

StateMap::StateMap(const Value& argument) : map_(argument) {
  // The map is borrowed, not copied, so the argument must outlive this object. This check is also
  // what lets pairs() dereference the map without testing it.
  if (!argument.is<ValueMap>()) {
    throw StateError("the state is " + std::string(argument.kindName()) + ", not a map");
  }
}

const Value* StateMap::present(std::string_view key) const {
  // A key that is absent and one that holds null look the same to the copies: both leave the field
  // alone.
  const Value* value = map_.find(key);
  return (value == nullptr || value->isNull()) ? nullptr : value;
}

void StateMap::wrongType(std::string_view key, const Value& value, std::string_view wanted) const {
  throw StateError("\"" + std::string(key) + "\" holds " + std::string(value.kindName()) +
                   ", not " + std::string(wanted));
}

void StateMap::copyText(std::string_view key, QString& field) const {
  if (auto taken = text(key)) field = std::move(*taken);
}

std::optional<QString> StateMap::text(std::string_view key) const {
  const Value* value = present(key);
  if (value == nullptr) return std::nullopt;
  const auto* text = value->as<std::string>();
  if (text == nullptr) wrongType(key, *value, "a text");
  return QString::fromStdString(*text);
}

// Takes one piece per round until `most` is reached or no comma is left. For "a,,b," the commas at
// 1, 2 and 4 give "a", "" and "b"; the search from 5 finds none, and the empty rest is the fourth
// piece. With `most` 5, "a,b,c,d,e,f" stops after "e" without looking at "f".
void StateMap::copyList(std::string_view key, QStringList& field, qsizetype most) const {
  const std::optional<QString> taken = text(key);
  if (!taken) return;
  QStringList pieces;
  qsizetype start = 0;
  while (pieces.size() < most) {
    const qsizetype comma = taken->indexOf(QLatin1Char(','), start);
    if (comma < 0) {
      pieces.append(taken->sliced(start));
      break;
    }
    pieces.append(taken->sliced(start, comma - start));
    start = comma + 1;
  }
  // The field is replaced only once the list is complete, so a value of the wrong type, which
  // throws in text(), leaves the old list whole.
  field = std::move(pieces);
}

void StateMap::copyFlag(std::string_view key, bool& field) const {
  const Value* value = present(key);
  if (value == nullptr) return;
  const auto* flag = value->as<bool>();
  if (flag == nullptr) wrongType(key, *value, "a truth value");
  field = *flag;
}

// ---- HostState --------------------------------------------------------------------------------

int64_t& HostState::counter() {
  static int64_t value = 0;
  return value;
}

// The contract is kept by reference and read at each state call, so it must outlive this object.
HostState::HostState(const ScreenContract& contract, QObject* parent)
    : QObject(parent), typeName_(contract.type), contract_(contract) {
  initState();
}

// Passing its own id keeps a state from removing the entry of a newer one of the same type.
HostState::~HostState() { Host::removeCallHandlers(typeName_, ownerId()); }

std::string HostState::ownerId() const { return std::to_string(instanceId_); }

void HostState::initState() {
  // The id must be taken first, since the registration below stores it as the owner.
  instanceId_ = ++counter();
  Channel::instance().send("requestinitialstate", Value(typeName_),
                           uncaughtFailureLogger("requestinitialstate"));
  Host::setCallHandler(typeName_, ownerId(),
                       // The entry is removed with this state while the state owns it, and an
                       // entry it no longer owns holds another state's handler: `this` is alive
                       // whenever the handler runs.
                       [this](const MethodCall& call) { return receiveState(call); });
}

// Unknown keys are reported before the copy, so they are logged even when the copy then throws.
// The exception is left to dispatch, and the redraw signal is not reached.
Value HostState::receiveState(const MethodCall& call) {
  const StateMap map(call.argument);
  for (const auto& [key, value] : map.pairs()) {
    const auto* name = key.as<std::string>();
    // A key that is not a text is passed over without a line.
    if (name == nullptr || findKey(contract_, *name) != nullptr) continue;
    Channel::instance().logOnce(
        typeName_ + '.' + name->substr(0, kIgnoredKeyBytes),
        [&] { return ignoredKeyLine(contract_, *name); }, moreIgnoredKeysLine());
  }
  hostStateChange(map);
  emit stateChanged();
  return {};
}

void HostState::invoke(std::string_view method, const Value& argument,
                       std::function<void(const Value&)> done) {
  // The closure does not capture `this`, so a reply may arrive after the state is destroyed; what
  // `done` captures is the caller's to keep alive.
  Channel::instance().send(method, argument, [done = std::move(done)](const Envelope& reply) {
    if (reply.kind == Envelope::Kind::kSuccess) {
      if (done) done(reply.result);
      return;
    }
    logLine(" error: ", describeFailure(reply));
    if (done) done(Value());
  });
}

}  // namespace sdkui
