#include "accessibility/status_bar_accessible.h"

#include "platform/status_bar.h"

#include <algorithm>
#include <limits>

StatusBarAccessible::StatusBarAccessible(TStatusBar& bar)
    : QAccessibleWidget(&bar, QAccessible::StatusBar), Bar(bar),
      Panels(bar, QAccessible::StaticText, [&bar](int index) {
          return AccessiblePartSource{[&bar, index] { return bar.Panel(index).Text(); },
                                      [&bar, index] { return bar.Panel(index).Hint(); },
                                      [&bar, index] { return bar.PanelRect(index); }};
      }) {
    Pacer.setSingleShot(true);
    Pacer.callOnTimeout([this] { TellPending(); });
    QAccessible::installActivationObserver(this);
    accessibilityActiveChanged(QAccessible::isActive());
}

StatusBarAccessible::~StatusBarAccessible() {
    QAccessible::removeActivationObserver(this);
}

// Qt makes the bar's interface when the bar is shown, whether or not anyone listens. While no
// one does, a new text costs only the signal's own look for receivers, about 100 instructions;
// through a connection it cost 260, 3.4 % of Timer1Timer (callgrind, offscreen, sine, speed 1).
void StatusBarAccessible::accessibilityActiveChanged(bool active) {
    if (!active) {
        QObject::disconnect(Subscription);
    } else if (!Subscription) {
        Subscription = QObject::connect(&Bar, &TStatusBar::PanelTextChanged, &Listening,
                                        [this](int index) { TextChanged(index); });
    }
}

int StatusBarAccessible::childCount() const {
    return Bar.PanelCount();
}

QAccessibleInterface* StatusBarAccessible::child(int index) const {
    return index < Bar.PanelCount() ? Panels.Part(index) : nullptr;
}

int StatusBarAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return Panels.IndexOf(child);
}

void StatusBarAccessible::TextChanged(int index) {
    if (static_cast<int>(Paces.size()) <= index) {
        Paces.resize(static_cast<std::size_t>(index) + 1);
    }
    Pace& pace = Paces[static_cast<std::size_t>(index)];
    if (!pace.Told.isValid() || pace.Told.hasExpired(PaceMs)) {
        Tell(index);
        return;
    }
    pace.Pending = true;
    if (!Pacer.isActive()) {
        Pacer.start(static_cast<int>(std::max<qint64>(0, PaceMs - pace.Told.elapsed())));
    }
}

void StatusBarAccessible::Tell(int index) {
    Pace& pace = Paces[static_cast<std::size_t>(index)];
    pace.Told.start();
    pace.Pending = false;
    if (QAccessibleInterface* panel = child(index)) {
        QAccessibleEvent event(panel, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

// Tells the panels whose interval is over, and waits for the next one to end.
void StatusBarAccessible::TellPending() {
    qint64 nextWait = std::numeric_limits<qint64>::max();
    for (int index = 0; index < static_cast<int>(Paces.size()); ++index) {
        Pace& pace = Paces[static_cast<std::size_t>(index)];
        if (!pace.Pending) {
            continue;
        }
        const qint64 left = PaceMs - pace.Told.elapsed();
        if (left <= 0) {
            Tell(index);
        } else {
            nextWait = std::min(nextWait, left);
        }
    }
    if (nextWait != std::numeric_limits<qint64>::max()) {
        Pacer.start(static_cast<int>(nextWait));
    }
}
