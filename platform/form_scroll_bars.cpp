#include "platform/form_scroll_bars.h"

#include <QScrollBar>
#include <QStyle>

#include <algorithm>

FormScrollBars::FormScrollBars(QWidget& form, std::function<void(int dx, int dy)> onScroll)
    : Horizontal(new QScrollBar(Qt::Horizontal, &form)),
      Vertical(new QScrollBar(Qt::Vertical, &form)), OnScroll(std::move(onScroll)) {
    for (QScrollBar* bar : {Horizontal, Vertical}) {
        bar->hide();
        bar->setRange(0, 0);
        bar->setFocusPolicy(Qt::NoFocus);
    }
    QObject::connect(Horizontal, &QScrollBar::valueChanged, Horizontal,
                     [this](int value) { Follow(Scrolled.rx(), value, true); });
    QObject::connect(Vertical, &QScrollBar::valueChanged, Vertical,
                     [this](int value) { Follow(Scrolled.ry(), value, false); });
}

int FormScrollBars::Thickness() const {
    return Vertical->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Vertical);
}

QSize FormScrollBars::Taken() const {
    const int thickness = Thickness();
    return {Vertical->isHidden() ? 0 : thickness, Horizontal->isHidden() ? 0 : thickness};
}

bool FormScrollBars::Fit(QSize area, int contentRight, int contentBottom) {
    const int thickness = Thickness();
    bool horizontal = false;
    bool vertical = false;
    // A bar in one direction takes room from the other, so a second pass settles both.
    for (int pass = 0; pass < 2; ++pass) {
        horizontal = contentRight > area.width() - (vertical ? thickness : 0);
        vertical = contentBottom > area.height() - (horizontal ? thickness : 0);
    }
    const int clientWidth = area.width() - (vertical ? thickness : 0);
    const int clientHeight = area.height() - (horizontal ? thickness : 0);
    const bool changed = horizontal == Horizontal->isHidden() || vertical == Vertical->isHidden();

    Horizontal->setRange(0, horizontal ? contentRight - clientWidth : 0);
    Horizontal->setPageStep(std::max(1, clientWidth));
    Vertical->setRange(0, vertical ? contentBottom - clientHeight : 0);
    Vertical->setPageStep(std::max(1, clientHeight));
    Horizontal->setVisible(horizontal);
    Vertical->setVisible(vertical);
    return changed;
}

void FormScrollBars::Place(QSize area) {
    const QSize taken = Taken();
    const int clientWidth = area.width() - taken.width();
    const int clientHeight = area.height() - taken.height();
    Horizontal->setGeometry(0, clientHeight, clientWidth, taken.height());
    Vertical->setGeometry(clientWidth, 0, taken.width(), clientHeight);
}

// Whatever moved the position, the user or a range that shrank under it, the content follows.
void FormScrollBars::Follow(int& scrolled, int value, bool horizontal) {
    const int delta = scrolled - value;
    scrolled = value;
    if (delta != 0) {
        OnScroll(horizontal ? delta : 0, horizontal ? 0 : delta);
    }
}
