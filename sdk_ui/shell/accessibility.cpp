/*
 * Reads a window's accessibility tree as a screen reader would and turns it into plain nodes,
 * lines of text or a performed action. Both readingOrder and activateByName start from walk, which
 * first lays out all items and then collects the visible nodes depth first. The first keeps only
 * the copied node data, while the second also needs Qt's interface to reach the node's actions.
 * The text functions work on copied nodes alone and need no window.
 */
#include "shell/accessibility.h"

#include <QQuickItem>
#include <QQuickWindow>

#include "widgets/drawn_opacity.h"

namespace sdkui {
namespace {

// Roles of nodes that only hold others; they are read only when they carry a name.
bool groupsOnly(QAccessible::Role role) {
  switch (role) {
    case QAccessible::NoRole:
    case QAccessible::Client:
    case QAccessible::Window:
    case QAccessible::Pane:
    case QAccessible::Grouping:
    case QAccessible::Section:
    case QAccessible::LayeredPane:
      return true;
    default:
      return false;
  }
}

// The node is a copy that outlives the walk. The interface belongs to Qt and is valid only while
// its object lives, so it is used at once and never handed to callers.
struct Found {
  AccessibleNode node;
  QAccessibleInterface* interface = nullptr;
};

void collect(QAccessibleInterface& node, std::vector<Found>& out, int depth) {
  // Qt caches the interfaces and owns them; the walk only reads them.
  constexpr int kMaxDepth = 256;
  if (depth > kMaxDepth || !node.isValid()) return;
  const QAccessible::State state = node.state();
  if (state.invisible) return;
  // Qt's own nodes count an item inside a fully transparent one as shown; it is not drawn.
  if (const auto* item = qobject_cast<const QQuickItem*>(node.object());
      item != nullptr && qFuzzyIsNull(drawnOpacity(*item))) {
    // Leaves out the whole subtree: opacity multiplies downwards, so nothing inside a transparent
    // item is drawn either.
    return;
  }
  const QAccessible::Role role = node.role();
  const QString name = node.text(QAccessible::Name);
  // Depth 0 is the window itself, left out even when it has a title.
  if (depth > 0 && (!groupsOnly(role) || !name.isEmpty())) {
    AccessibleNode found{role, name, state, QRectF(node.rect())};
    // Added before its children, which makes the list run parent first. Where a group was left
    // out, its children simply take its place.
    out.push_back({std::move(found), &node});
  }
  const int count = node.childCount();
  for (int i = 0; i < count; ++i) {
    if (QAccessibleInterface* child = node.child(i)) collect(*child, out, depth + 1);
  }
}

std::vector<Found> walk(QQuickWindow& window) {
  std::vector<Found> found;
  // Bounds and visibility are those of the next frame even before it is drawn.
  std::vector<QQuickItem*> pending{window.contentItem()};
  // Children are asked for only after their parent is polished, so items that the layout creates
  // are laid out too. The order among siblings does not matter here; collect sets the reading
  // order.
  while (!pending.empty()) {
    QQuickItem* item = pending.back();
    pending.pop_back();
    item->ensurePolished();
    for (QQuickItem* child : item->childItems()) pending.push_back(child);
  }
  if (QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window)) {
    collect(*root, found, 0);
  }
  return found;
}

QString escaped(const QString& name) {
  QString out;
  out.reserve(name.size());
  for (QChar c : name) {
    // For example, a"b becomes a\"b, and a line break becomes a backslash and the letter n, which
    // keeps each node on one line. Other control characters, such as tabs, pass unchanged.
    if (c == u'"' || c == u'\\') {
      out += u'\\';
      out += c;
    } else if (c == u'\n') {
      out += QStringLiteral("\\n");
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::vector<AccessibleNode> readingOrder(QQuickWindow& window) {
  std::vector<AccessibleNode> nodes;
  for (Found& found : walk(window)) nodes.push_back(std::move(found.node));
  return nodes;
}

QString roleName(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Button:
      return QStringLiteral("button");
    case QAccessible::CheckBox:
      return QStringLiteral("checkbox");
    case QAccessible::Link:
      return QStringLiteral("link");
    case QAccessible::Heading:
      return QStringLiteral("heading");
    case QAccessible::StaticText:
      return QStringLiteral("text");
    case QAccessible::ProgressBar:
      return QStringLiteral("progressbar");
    case QAccessible::Graphic:
      return QStringLiteral("image");
    case QAccessible::EditableText:
      return QStringLiteral("textfield");
    case QAccessible::PageTab:
      return QStringLiteral("tab");
    default:
      return QStringLiteral("role%1").arg(static_cast<int>(role));
  }
}

QStringList stateNames(const AccessibleNode& node) {
  QStringList names;
  // The checked flag counts only on a checkable node; elsewhere neither word is written.
  if (node.state.checkable) names << (node.state.checked ? "checked" : "unchecked");
  if (node.state.selected) names << "selected";
  if (node.state.disabled) names << "disabled";
  if (node.state.focused) names << "focused";
  if (node.state.busy) names << "busy";
  return names;
}

QString quotedName(const QString& name) { return u'"' + escaped(name) + u'"'; }

QString describe(const AccessibleNode& node) {
  QString line = roleName(node.role) + u' ' + quotedName(node.name);
  const QStringList states = stateNames(node);
  if (!states.isEmpty()) line += QStringLiteral(" [%1]").arg(states.join(u' '));
  return line;
}

bool activateByName(QQuickWindow& window, const QString& name) {
  // Unnamed nodes such as buttons without a label are in the list too, and an empty name would
  // match them.
  if (name.isEmpty()) return false;
  const std::vector<Found> found = walk(window);
  // The last in reading order is drawn over the others.
  for (auto it = found.rbegin(); it != found.rend(); ++it) {
    if (it->node.name != name) continue;
    QAccessibleActionInterface* actions = it->interface->actionInterface();
    // The search ends at the first match from the end. If that node offers no action, nodes of the
    // same name beneath it are not tried.
    if (actions == nullptr) return false;
    const QStringList names = actions->actionNames();
    if (names.contains(QAccessibleActionInterface::pressAction())) {
      actions->doAction(QAccessibleActionInterface::pressAction());
    } else if (names.contains(QAccessibleActionInterface::toggleAction())) {
      actions->doAction(QAccessibleActionInterface::toggleAction());
    } else {
      return false;
    }
    // True means that the action was called. doAction returns nothing, so its effect is not known
    // here.
    return true;
  }
  return false;
}

}  // namespace sdkui
