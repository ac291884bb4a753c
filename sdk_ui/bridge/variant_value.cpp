/*
 * Turns a QVariant into a channel Value by switching on its metatype and recursing into lists and
 * maps. A script value is first unwrapped into plain Qt data, then goes through the same switch at
 * the same depth. One item that cannot be carried makes the whole conversion nullopt, so no
 * partial container is returned.
 */
#include "bridge/variant_value.h"

#include <QJSValue>
#include <QVariantList>
#include <QVariantMap>
#include <cmath>

namespace sdkui {

std::optional<Value> valueFromVariant(const QVariant& variant, int depth) {
  // The outermost value has depth 0 and each container adds one, so depth 64 still converts and 65
  // is refused.
  if (depth > kMaxNestingDepth) return std::nullopt;
  if (variant.canConvert<QJSValue>() && variant.metaType() == QMetaType::fromType<QJSValue>()) {
    return valueFromVariant(variant.value<QJSValue>().toVariant(), depth);
  }
  switch (variant.metaType().id()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
    case QMetaType::Void:
      return Value();
    case QMetaType::Bool:
      return Value(variant.toBool());
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
      return Value(static_cast<int64_t>(variant.toLongLong()));
    case QMetaType::Double:
    case QMetaType::Float: {
      // A script's whole numbers arrive as doubles; they travel as integers, as the host expects.
      const double d = variant.toDouble();
      // Under 2^53 a double holds whole numbers exactly and the cast cannot overflow: 2.0 becomes
      // 2, while 2.5, 1e16, infinity and NaN stay doubles.
      if (std::trunc(d) == d && std::fabs(d) < 9.0e15) return Value(static_cast<int64_t>(d));
      return Value(d);
    }
    case QMetaType::QString:
      return Value(variant.toString().toStdString());
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
      ValueList list;
      for (const QVariant& item : variant.toList()) {
        auto value = valueFromVariant(item, depth + 1);
        if (!value) return std::nullopt;
        list.push_back(std::move(*value));
      }
      return Value(std::move(list));
    }
    case QMetaType::QVariantMap: {
      ValueMap map;
      const QVariantMap source = variant.toMap();
      for (auto it = source.begin(); it != source.end(); ++it) {
        auto value = valueFromVariant(it.value(), depth + 1);
        if (!value) return std::nullopt;
        map.emplace_back(Value(it.key().toStdString()), std::move(*value));
      }
      return Value(std::move(map));
    }
    default:
      return std::nullopt;
  }
}

}  // namespace sdkui
