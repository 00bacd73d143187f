// What a screen reader hears of a label rewritten on every tick: its accessible name, which
// follows the text at most once per interval, so that the news does not flood the listener.
// Qt's label tells of every new text itself while it has no accessible name, and of nothing
// while it has one; setting the name tells of the name.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

class QLabel;
class QString;

class PacedName {
public:
    // A label is told of at most this often; a newer text waits for the end of the interval.
    static constexpr int PaceMs = 500;

    explicit PacedName(QLabel& label);

    // Called before the label takes the text: a label still without a name would tell of it
    // itself, unpaced. Costs a check only while no assistive technology listens.
    void TextChanging(const QString& text);

private:
    void Tell(const QString& text);

    QLabel& Label;
    QElapsedTimer Told;
    QTimer Pacer;
};
