#include "platform/status_bar.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QSizeGrip>

#include <algorithm>

namespace {

Qt::Alignment HorizontalAlignment(TAlignment alignment) {
    switch (alignment) {
    case taCenter:
        return Qt::AlignHCenter;
    case taRightJustify:
        return Qt::AlignRight;
    case taLeftJustify:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace

TStatusPanel::TStatusPanel(TStatusBar& bar) : QLabel(&bar), Bar(bar) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // A gap of one pixel to the next panel's frame, as on a native bar; the label still covers
    // the whole panel, as a screen reader's pointer review finds it.
    setFrameRect(rect().adjusted(0, 0, -1, 0));
    setMargin(1);
    // The label covers its panel, so the bar and the form beneath it are not painted first: a
    // seventh less a tick than without.
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
    setAlignment(HorizontalAlignment(PanelAlignment) | Qt::AlignVCenter);
}

void TStatusPanel::SetWidth(int width) {
    PanelWidth = width;
    Bar.PlacePanels();
    Bar.FitFont();
}

void TStatusPanel::SetAlignment(TAlignment alignment) {
    PanelAlignment = alignment;
    setAlignment(HorizontalAlignment(alignment) | Qt::AlignVCenter);
}

void TStatusPanel::SetWidestText(std::string_view text) {
    Widest = QString::fromUtf8(text);
    Bar.FitFont();
}

void TStatusPanel::SetText(std::string_view text) {
    if (text == Utf8Text) {
        return;
    }
    Utf8Text.assign(text);
    const QString shown = QString::fromUtf8(text);
    Name.TextChanging(shown);
    setText(shown);
}

int TStatusPanel::TextRoom() const {
    const QMargins frame = contentsMargins();
    return Width() - frame.left() - frame.right() - 2 * margin();
}

TStatusBar::TStatusBar(QWidget* form) : QStatusBar(form), Grip(new QSizeGrip(this)) {
    // Qt's own grip would be a child of the bar beside the panels, and a screen reader would
    // count it as one; ours lies in the last panel, which reaches the bar's end anyway.
    setSizeGripEnabled(false);
    SetHeight(19);
}

// A form that shows its bar learns of the new height from the toolkit's layout request.
void TStatusBar::SetHeight(int height) {
    setFixedHeight(height);
    PlacePanels();
    FitFont();
}

// The widget's own font is the desktop's, as the toolkit hands it down; the bar never sets it,
// so it follows every change. The panels' widths are fixed by the layout, so a large desktop
// font is taken down, pixel by pixel, until the texts fit.
void TStatusBar::FitFont() {
    const auto fits = [this](const QFont& candidate) {
        const QFontMetricsF metrics(candidate);
        if (metrics.height() > height()) {
            return false;
        }
        for (const TStatusPanel* panel : Panels) {
            if (!panel->WidestText().isEmpty() &&
                metrics.horizontalAdvance(panel->WidestText()) > panel->TextRoom()) {
                return false;
            }
        }
        return true;
    };
    QFont fitted = font();
    for (int size = QFontInfo(fitted).pixelSize() - 1; size > 1 && !fits(fitted); --size) {
        fitted.setPixelSize(size);
    }
    FittedFont = fitted;
    for (TStatusPanel* panel : Panels) {
        panel->setFont(FittedFont);
    }
}

TStatusPanel& TStatusBar::AddPanel() {
    TStatusPanel* panel = new TStatusPanel(*this);
    Panels.push_back(panel);
    panel->setFont(FittedFont);
    panel->show();
    PlacePanels();
    return *panel;
}

QRect TStatusBar::PanelRect(int index) const {
    int left = 0;
    for (int i = 0; i < index; ++i) {
        left += Panels[static_cast<std::size_t>(i)]->Width();
    }
    const bool last = index + 1 == PanelCount();
    // A bar too narrow for the panels before the last leaves it empty.
    const int right =
        last ? std::max(left, width()) : left + Panels[static_cast<std::size_t>(index)]->Width();
    return QRect(QPoint(left, 0), QPoint(right - 1, height() - 1));
}

// Placed by hand, not by the bar's layout, which puts spacing and margins between and around
// its items. Each label has a fixed size, so a new text asks for no new layout.
void TStatusBar::PlacePanels() {
    for (int i = 0; i < PanelCount(); ++i) {
        const QRect rect = PanelRect(i);
        TStatusPanel& panel = Panel(i);
        panel.setFixedSize(rect.size());
        panel.move(rect.topLeft());
    }
    QWidget* holder = Panels.empty() ? static_cast<QWidget*>(this) : Panels.back();
    if (Grip->parentWidget() != holder) {
        Grip->setParent(holder);
        Grip->show();
    }
    const QSize grip = Grip->sizeHint();
    Grip->setGeometry(holder->width() - grip.width(), holder->height() - grip.height(),
                      grip.width(), grip.height());
}

void TStatusBar::resizeEvent(QResizeEvent* event) {
    PlacePanels();
    QStatusBar::resizeEvent(event);
}

void TStatusBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        FitFont();
    }
    QStatusBar::changeEvent(event);
}
