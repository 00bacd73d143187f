#include "platform/status_bar_accessible.h"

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
    QObject::connect(&bar, &TStatusBar::PanelTextChanged, &Listening,
                     [this](int index) { TextChanged(index); });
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

// While no assistive technology listens, a new text costs this check only.
void StatusBarAccessible::TextChanged(int index) {
    if (!QAccessible::isActive()) {
        return;
    }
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
