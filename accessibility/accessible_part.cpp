#include "accessibility/accessible_part.h"

#include <algorithm>

AccessiblePart::AccessiblePart(QWidget& owner, QAccessible::Role role, AccessiblePartSource source)
    : Owner(&owner), Role(role), Source(std::move(source)) {}

QWindow* AccessiblePart::window() const {
    return Owner ? Owner->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccessiblePart::parent() const {
    return Owner ? QAccessible::queryAccessibleInterface(Owner.data()) : nullptr;
}

QString AccessiblePart::text(QAccessible::Text type) const {
    if (type == QAccessible::Name && Source.Name) {
        return Source.Name();
    }
    if (type == QAccessible::Description && Source.Description) {
        return Source.Description();
    }
    return {};
}

QRect AccessiblePart::rect() const {
    if (!Owner) {
        return {};
    }
    const QRect local = Source.Rect();
    return QRect(Owner->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State AccessiblePart::state() const {
    QAccessible::State state;
    state.invisible = !Owner || !Owner->isVisible();
    state.readOnly = true;
    return state;
}

AccessibleParts::AccessibleParts(QWidget& owner, QAccessible::Role role,
                                 std::function<AccessiblePartSource(int)> describe)
    : Owner(owner), Role(role), Describe(std::move(describe)) {}

AccessibleParts::~AccessibleParts() {
    for (const QAccessible::Id id : Ids) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

QAccessibleInterface* AccessibleParts::Part(int index) {
    if (index < 0) {
        return nullptr;
    }
    while (static_cast<int>(Ids.size()) <= index) {
        const int next = static_cast<int>(Ids.size());
        Ids.push_back(QAccessible::registerAccessibleInterface(
            new AccessiblePart(Owner, Role, Describe(next))));
    }
    return QAccessible::accessibleInterface(Ids[static_cast<std::size_t>(index)]);
}

int AccessibleParts::IndexOf(const QAccessibleInterface* part) const {
    const auto found = std::find_if(Ids.begin(), Ids.end(), [part](QAccessible::Id id) {
        return QAccessible::accessibleInterface(id) == part;
    });
    return found == Ids.end() ? -1 : static_cast<int>(found - Ids.begin());
}
