// The status bar as a screen reader sees it: a status bar whose panels are static texts, and
// news of a panel's new text, paced so that a panel rewritten on every tick does not flood the
// listener.
#pragma once

#include "accessibility/accessible_part.h"

#include <QAccessibleWidget>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <vector>

class TStatusBar;

class StatusBarAccessible : public QAccessibleWidget, private QAccessible::ActivationObserver {
public:
    // A panel is told of at most this often; a newer text waits for the end of the interval.
    static constexpr int PaceMs = 500;

    explicit StatusBarAccessible(TStatusBar& bar);
    ~StatusBarAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    struct Pace {
        QElapsedTimer Told;
        bool Pending = false;
    };

    // The bar's news are heard while an assistive technology listens.
    void accessibilityActiveChanged(bool active) override;
    void TextChanged(int index);
    void Tell(int index);
    void TellPending();

    TStatusBar& Bar;
    mutable AccessibleParts Panels;
    std::vector<Pace> Paces;
    QTimer Pacer;
    // The context of the connection to the bar's news: it goes with this interface, which Qt
    // may let go of before the bar.
    QObject Listening;
    QMetaObject::Connection Subscription;
};
