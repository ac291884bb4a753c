// What a screen reader finds on the window: the accessible nodes in the order it reads them, each
// with its role, name and states, and the action that its double tap performs.
#ifndef SDK_UI_SHELL_ACCESSIBILITY_H
#define SDK_UI_SHELL_ACCESSIBILITY_H

#include <QAccessible>
#include <QRectF>
#include <QString>
#include <vector>

class QQuickWindow;

namespace sdkui {

struct AccessibleNode {
  QAccessible::Role role = QAccessible::NoRole;
  QString name;
  QAccessible::State state;
  QRectF bounds;  // in screen coordinates
};

// Every visible node of the window's accessibility tree that has a role or a name of its own,
// depth first in the tree's order, which is the order a screen reader reads them in. Nodes that
// only group others (the window, plain containers without a name) are left out; their children
// are read in their place.
std::vector<AccessibleNode> readingOrder(QQuickWindow& window);

// The role as one lower-case word: "button", "checkbox", "link", "heading", "text",
// "progressbar", "image", or the role's number for any other.
QString roleName(QAccessible::Role role);

// The states a reader announces, in this order: "checked" or "unchecked" (checkable nodes only),
// "selected", "disabled", "focused", "busy".
QStringList stateNames(const AccessibleNode& node);

// One line: ROLE "NAME" [STATES], the brackets only when there are states. The name is quoted as
// quotedName quotes it.
QString describe(const AccessibleNode& node);

// "NAME" in double quotes, its quotes and backslashes escaped and its line breaks written as \n.
QString quotedName(const QString& name);

// Performs the action of the topmost visible node named `name`, as a reader's double tap does:
// its press action, or its toggle action when it has no press action. False when there is no
// such node or it has neither action.
bool activateByName(QQuickWindow& window, const QString& name);

}  // namespace sdkui

#endif  // SDK_UI_SHELL_ACCESSIBILITY_H
