// How a node of the accessibility tree is written: its role as a word, its name quoted with
// quotes, backslashes and line breaks escaped, and its states in a fixed order.
#include <gtest/gtest.h>

#include "shell/accessibility.h"

namespace sdkui {
namespace {

AccessibleNode node(QAccessible::Role role, const char* name) {
  AccessibleNode n;
  n.role = role;
  n.name = QString::fromUtf8(name);
  return n;
}

TEST(AccessibleNode, LinesNameTheRoleQuoteTheNameAndListTheStatesInOrder) {
  AccessibleNode box = node(QAccessible::CheckBox, "I agree");
  box.state.checkable = true;
  AccessibleNode ticked = box;
  ticked.state.checked = true;
  ticked.state.focused = true;
  AccessibleNode next = node(QAccessible::Button, "NEXT");
  next.state.disabled = true;
  next.state.busy = true;
  AccessibleNode dot = node(QAccessible::Button, "Slide 1");
  dot.state.selected = true;
  const struct {
    AccessibleNode node;
    const char* line;
  } cases[] = {
      {node(QAccessible::Heading, "Update ready"), R"(heading "Update ready")"},
      {node(QAccessible::StaticText, R"(say "hi" \ bye)"), R"(text "say \"hi\" \\ bye")"},
      {node(QAccessible::StaticText, "two\nlines"), R"(text "two\nlines")"},
      {node(QAccessible::Link, ""), R"(link "")"},
      {box, R"(checkbox "I agree" [unchecked])"},
      {ticked, R"(checkbox "I agree" [checked focused])"},
      {next, R"(button "NEXT" [disabled busy])"},
      {dot, R"(button "Slide 1" [selected])"},
      {node(QAccessible::ProgressBar, "Loading"), R"(progressbar "Loading")"},
      {node(QAccessible::Table, "grid"), R"(role24 "grid")"},
  };
  for (const auto& c : cases) EXPECT_EQ(describe(c.node).toStdString(), c.line);
}

}  // namespace
}  // namespace sdkui
