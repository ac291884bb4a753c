// What a view's values become on the channel: a script's numbers arrive as doubles, and whole
// ones travel as integers, the way a host reads a count or an index.
#include "bridge/variant_value.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJSEngine>
#include <QPointF>
#include <QSizeF>
#include <QVariantList>
#include <QVariantMap>
#include <cmath>
#include <limits>
#include <memory>

namespace sdkui {
namespace {

TEST(ValueFromVariant, WholeNumbersBecomeIntegersAndOthersStayDoubles) {
  const struct {
    QVariant given;
    Value sent;
  } cases[] = {
      {QVariant(2.0), Value(int64_t{2})},
      {QVariant(-7.0), Value(int64_t{-7})},
      {QVariant(0.0), Value(int64_t{0})},
      {QVariant(2.5), Value(2.5)},
      {QVariant(-0.25), Value(-0.25)},
      {QVariant(1e16), Value(1e16)},  // beyond what a double holds exactly: left as it is
      {QVariant(std::numeric_limits<double>::infinity()),
       Value(std::numeric_limits<double>::infinity())},
      {QVariant(5), Value(int64_t{5})},
      {QVariant(qlonglong{1} << 40), Value(int64_t{1} << 40)},
      {QVariant(true), Value(true)},
      {QVariant(QStringLiteral("text")), Value("text")},
      {QVariant(), Value()},
  };
  for (const auto& c : cases) {
    const auto value = valueFromVariant(c.given);
    ASSERT_TRUE(value.has_value()) << c.given.toString().toStdString();
    EXPECT_EQ(*value, c.sent) << c.given.toString().toStdString();
  }
  const auto nan = valueFromVariant(QVariant(std::nan("")));
  ASSERT_TRUE(nan && nan->is<double>());
  EXPECT_TRUE(std::isnan(*nan->as<double>()));
}

TEST(ValueFromVariant, AScriptsArraysAndObjectsTravelAsListsAndMaps) {
  // A script engine needs an application; the module's own tests may already have one.
  int argc = 1;
  char name[] = "variant_value_test";
  char* argv[] = {name, nullptr};
  std::unique_ptr<QCoreApplication> app;
  if (QCoreApplication::instance() == nullptr) app = std::make_unique<QCoreApplication>(argc, argv);
  QJSEngine engine;
  const QJSValue script = engine.evaluate(QStringLiteral("[1, 1.5, 'a', {k: true}]"));
  const auto value = valueFromVariant(QVariant::fromValue(script));
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(*value, Value(ValueList{Value(int64_t{1}), Value(1.5), Value("a"),
                                    Value(ValueMap{{Value("k"), Value(true)}})}));
}

TEST(ValueFromVariant, WhatTheChannelCannotCarryIsRefused) {
  EXPECT_FALSE(valueFromVariant(QVariant(QPointF(1, 2))).has_value());
  EXPECT_FALSE(valueFromVariant(QVariantList{QVariant(QSizeF(1, 1))}).has_value());
  // Nesting deeper than a message may hold.
  QVariant deep = QVariantList{};
  for (int i = 0; i < kMaxNestingDepth + 2; ++i) deep = QVariantList{deep};
  EXPECT_FALSE(valueFromVariant(deep).has_value());
}

}  // namespace
}  // namespace sdkui
