#include "platform/paced_name.h"

#include <QAccessible>
#include <QLabel>

#include <algorithm>

PacedName::PacedName(QLabel& label) : Label(label) {
    Pacer.setSingleShot(true);
    // A coarse timer may fire early, and would find the interval not yet over.
    Pacer.setTimerType(Qt::PreciseTimer);
    Pacer.callOnTimeout([this] { Tell(Label.text()); });
}

void PacedName::TextChanging(const QString& text) {
    if (QAccessible::isActive()) {
        Tell(text);
    }
}

void PacedName::Tell(const QString& text) {
    if (Told.isValid() && Told.elapsed() < PaceMs) {
        if (!Pacer.isActive()) {
            Pacer.start(static_cast<int>(std::max<qint64>(0, PaceMs - Told.elapsed())));
        }
        return;
    }
    // Qt tells of a name set again unchanged, too.
    if (text != Label.accessibleName()) {
        Told.start();
        Label.setAccessibleName(text);
    }
}
