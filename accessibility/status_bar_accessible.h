// The status bar as a screen reader sees it: a status bar whose panels are static texts, and
// news of a panel's new text, paced so that a panel rewritten on every tick does not flood the
// listener; its size grip is left out.
#pragma once

#include "accessibility/accessible_with_parts.h"

#include <QAccessibleWidget>
#include <QElapsedTimer>
#include <QObject>

#include <map>

class TSizeGrip;
class TStatusBarDriver;

class StatusBarAccessible : public AccessibleWithParts {
public:
    // A panel is told of at most this often; a newer text waits for the end of the interval.
    static constexpr int PaceMs = 500;

    explicit StatusBarAccessible(TStatusBarDriver& bar);

protected:
    // The size grip is no child: only the panels are.
    int WidgetCount() const override { return 0; }

private:
    struct Pace {
        QElapsedTimer Told;
        bool Pending = false;
    };

    void TextChanged(int index);
    void Tell(int index);

    // By panel index, for the panels told of so far.
    std::map<int, Pace> Paces;
    // The context of the connection to the bar's news and of the waits for the ends of the
    // intervals: they go with this interface, which Qt may let go of before the bar.
    QObject Listening;
};

// The size grip as a screen reader sees it: in no one's tree. A screen reader's user cannot drag
// it, and the Windows status bar control shows a screen reader its panels alone. Qt's own view
// named the bar as its parent, which does not list it.
class SizeGripAccessible : public QAccessibleWidget {
public:
    explicit SizeGripAccessible(TSizeGrip& grip);

    QAccessibleInterface* parent() const override { return nullptr; }
};
