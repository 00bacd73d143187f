// The scroll bars a form shows while its content reaches beyond the client area.
#pragma once

#include <QRect>
#include <QSize>

#include <functional>

class QScrollBar;
class QWidget;

class FormScrollBars {
public:
    // onScroll receives how far the content has to move, (old - new) position.
    FormScrollBars(QWidget& form, std::function<void(int dx, int dy)> onScroll);

    // Shows a bar for each direction in which content, given in content coordinates (scrolled
    // back to position 0), extends beyond the area the bars leave; returns whether a bar
    // appeared or went away.
    bool Fit(QSize area, int contentRight, int contentBottom);
    // The room the shown bars take from the area.
    QSize Taken() const;
    QPoint Position() const { return Scrolled; }
    void Place(QSize area);

private:
    int Thickness() const;
    void Follow(int& scrolled, int value, bool horizontal);

    QScrollBar* Horizontal;
    QScrollBar* Vertical;
    QPoint Scrolled;
    std::function<void(int, int)> OnScroll;
};
