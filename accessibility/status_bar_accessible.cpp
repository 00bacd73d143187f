#include "accessibility/status_bar_accessible.h"

#include "platform/status_bar_driver.h"

#include <QTimer>

namespace {

std::vector<AccessiblePartFacts> Panels(QWidget& owner) {
    std::vector<AccessiblePartFacts> panels;
    if (auto* bar = qobject_cast<TStatusBarDriver*>(&owner)) {
        for (int index = 0; index < bar->PanelCount(); ++index) {
            const TStatusPanelDriver& panel = bar->Panel(index);
            panels.push_back({panel.Text(), panel.Hint(), bar->PanelRect(index)});
        }
    }
    return panels;
}

} // namespace

StatusBarAccessible::StatusBarAccessible(TStatusBarDriver& bar)
    : AccessibleWithParts(bar, QAccessible::StatusBar, QAccessible::StaticText, Panels) {
    // For the interface's life: what that costs is in docs/performance.md.
    QObject::connect(&bar, &TStatusBarDriver::PanelTextChanged, &Listening,
                     [this](int index) { TextChanged(index); });
}

// While no assistive technology listens there is no one to tell: a text then costs the check.
void StatusBarAccessible::TextChanged(int index) {
    if (!QAccessible::isActive()) {
        return;
    }
    Pace& pace = Paces[index];
    if (pace.Pending) {
        return;
    }
    const qint64 left = pace.Told.isValid() ? PaceMs - pace.Told.elapsed() : 0;
    if (left <= 0) {
        Tell(index);
        return;
    }
    pace.Pending = true;
    // Precise, as a coarse timer may end up to 5 % early.
    QTimer::singleShot(static_cast<int>(left), Qt::PreciseTimer, &Listening,
                       [this, index] { Tell(index); });
}

// Tells of the panel's text as it is now: the newest of those written while it waited.
void StatusBarAccessible::Tell(int index) {
    Pace& pace = Paces[index];
    pace.Told.start();
    pace.Pending = false;
    if (QAccessibleInterface* panel = child(index)) {
        QAccessibleEvent event(panel, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

SizeGripAccessible::SizeGripAccessible(TSizeGrip& grip)
    : QAccessibleWidget(&grip, QAccessible::Grip) {}
