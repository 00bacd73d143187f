#include "accessibility/accessible_with_parts.h"

#include <QAccessibleInterface>
#include <QPointer>

#include <algorithm>
#include <optional>

namespace {

// A part as a screen reader sees it: a role, and facts asked of its owner each time, so that it
// reads as gone once the owner is gone or no longer whole.
class AccessiblePart : public QAccessibleInterface {
public:
    AccessiblePart(QWidget& owner, int index, QAccessible::Role role, AccessiblePartsReader read)
        : Owner(&owner), Index(index), Role(role), Read(read) {}

    bool isValid() const override { return Facts().has_value(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return Owner ? QAccessible::queryAccessibleInterface(Owner.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return Role; }

    QString text(QAccessible::Text type) const override {
        const std::optional<AccessiblePartFacts> facts = Facts();
        if (facts && type == QAccessible::Name) {
            return facts->Name;
        }
        return facts && type == QAccessible::Description ? facts->Description : QString();
    }

    QRect rect() const override {
        const std::optional<AccessiblePartFacts> facts = Facts();
        return facts ? QRect(Owner->mapToGlobal(facts->Rect.topLeft()), facts->Rect.size())
                     : QRect();
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !Facts() || !Owner->isVisible();
        state.readOnly = true;
        return state;
    }

private:
    std::optional<AccessiblePartFacts> Facts() const {
        if (!Owner) {
            return std::nullopt;
        }
        std::vector<AccessiblePartFacts> parts = Read(*Owner);
        if (Index >= static_cast<int>(parts.size())) {
            return std::nullopt;
        }
        return std::move(parts[static_cast<std::size_t>(Index)]);
    }

    QPointer<QWidget> Owner;
    int Index;
    QAccessible::Role Role;
    AccessiblePartsReader Read;
};

} // namespace

AccessibleWithParts::AccessibleWithParts(QWidget& owner, QAccessible::Role role,
                                         QAccessible::Role partRole, AccessiblePartsReader read)
    : QAccessibleWidget(&owner, role), PartRole(partRole), Read(read) {}

AccessibleWithParts::~AccessibleWithParts() {
    for (const QAccessible::Id id : Parts) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

QAccessibleInterface* AccessibleWithParts::child(int index) const {
    const int widgets = WidgetCount();
    if (index < widgets) {
        return QAccessibleWidget::child(index);
    }
    const int part = index - widgets;
    if (part >= PartCount()) {
        return nullptr;
    }
    for (int next = static_cast<int>(Parts.size()); next <= part; ++next) {
        Parts.push_back(QAccessible::registerAccessibleInterface(
            new AccessiblePart(*widget(), next, PartRole, Read)));
    }
    return QAccessible::accessibleInterface(Parts[static_cast<std::size_t>(part)]);
}

int AccessibleWithParts::indexOfChild(const QAccessibleInterface* child) const {
    const auto found = std::find_if(Parts.begin(), Parts.end(), [child](QAccessible::Id id) {
        return QAccessible::accessibleInterface(id) == child;
    });
    if (found != Parts.end()) {
        return WidgetCount() + static_cast<int>(found - Parts.begin());
    }
    const int widget = QAccessibleWidget::indexOfChild(child);
    return widget < WidgetCount() ? widget : -1;
}
