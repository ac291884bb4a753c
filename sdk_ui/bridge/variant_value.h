// Conversion of the values that views pass to `HostState.invoke` into channel values.
#ifndef SDK_UI_BRIDGE_VARIANT_VALUE_H
#define SDK_UI_BRIDGE_VARIANT_VALUE_H

#include <QVariant>
#include <optional>

#include <sdkui/method_codec.h>

namespace sdkui {

// Null, truth values, numbers, texts, lists and maps with text keys (a script's arrays and objects
// among them); nullopt for anything else.
std::optional<Value> valueFromVariant(const QVariant& variant, int depth = 0);

}  // namespace sdkui

#endif  // SDK_UI_BRIDGE_VARIANT_VALUE_H
