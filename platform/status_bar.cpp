#include "platform/status_bar.h"

#include "platform/accessible_factory.h"
#include "platform/status_bar_accessible.h"

#include <QEvent>
#include <QFrame>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSizeGrip>
#include <QStringDecoder>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>

#include <cmath>

namespace {

// A gap of one pixel between neighbouring frames, as on a native bar.
QRect FrameRect(const QRect& panel) {
    return panel.adjusted(0, 0, -1, 0);
}

} // namespace

void TStatusPanel::SetWidth(int width) {
    PanelWidth = width;
    Bar.PanelsMoved();
}

void TStatusPanel::SetAlignment(TAlignment alignment) {
    PanelAlignment = alignment;
    Bar.PanelChanged(Index);
}

void TStatusPanel::Relay() {
    Laid = Glyphs.Lay(PanelText, Bar.TextFont());
}

void TStatusPanel::SetText(std::string_view text) {
    if (text == Utf8Text) {
        return;
    }
    Utf8Text.assign(text);
    // Decoded into the string's own buffer, which keeps its capacity: a text that changes on
    // every tick costs no allocation once the buffer is large enough.
    QStringDecoder decoder(QStringDecoder::Utf8);
    PanelText.resize(decoder.requiredSpace(static_cast<qsizetype>(text.size())));
    const QChar* end = decoder.appendToBuffer(PanelText.data(), text);
    PanelText.truncate(end - PanelText.constData());
    Relay();
    Bar.PanelChanged(Index);
    AnnouncePanelText(Bar, Index);
}

TStatusBar::TStatusBar(QWidget* form) : QWidget(form), Grip(new QSizeGrip(this)) {
    // A compact status font, as on the desktop the layouts were made for: a speed text such as
    // "Скорость=6" fits a panel of 70 pixels.
    QFont compact = font();
    compact.setPixelSize(10);
    setFont(compact);
    RawFont = QRawFont::fromFont(compact);
    // Every paint fills what it repaints, so the form beneath is not painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetHeight(19);
    RegisterAccessible(*this, [this] { return new StatusBarAccessible(*this); });
}

TStatusBar::~TStatusBar() {
    UnregisterAccessible(*this);
}

// A form that shows its bar learns of the new height from the toolkit's layout request.
void TStatusBar::SetHeight(int height) {
    setFixedHeight(height);
}

TStatusPanel& TStatusBar::AddPanel() {
    TStatusPanel& panel = Panels.emplace_back(*this, PanelCount());
    PanelsMoved();
    return panel;
}

void TStatusBar::PanelsMoved() {
    Frames = QPixmap();
    update();
}

QRect TStatusBar::PanelRect(int index) const {
    int left = 0;
    for (int i = 0; i < index; ++i) {
        left += Panels[static_cast<std::size_t>(i)].Width();
    }
    const bool last = index + 1 == PanelCount();
    const int right = last ? width() : left + Panels[static_cast<std::size_t>(index)].Width();
    return QRect(QPoint(left, 0), QPoint(right - 1, height() - 1));
}

void TStatusBar::resizeEvent(QResizeEvent* event) {
    const QSize grip = Grip->sizeHint();
    Grip->setGeometry(width() - grip.width(), height() - grip.height(), grip.width(),
                      grip.height());
    Frames = QPixmap();
    QWidget::resizeEvent(event);
}

// Each panel shows its own hint.
bool TStatusBar::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    for (int i = 0; i < PanelCount(); ++i) {
        const QRect panelRect = PanelRect(i);
        if (panelRect.contains(help->pos()) && !Panel(i).Hint().isEmpty()) {
            QToolTip::showText(help->globalPos(), Panel(i).Hint(), this, panelRect);
            return true;
        }
    }
    QToolTip::hideText();
    event->ignore();
    return true;
}

void TStatusBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        PanelsMoved();
    }
    if (event->type() == QEvent::FontChange) {
        RawFont = QRawFont::fromFont(font());
        for (TStatusPanel& panel : Panels) {
            panel.Relay();
        }
        update();
    }
    QWidget::changeEvent(event);
}

const QPixmap& TStatusBar::PanelFrames() {
    if (!Frames.isNull() || size().isEmpty()) {
        return Frames;
    }
    const qreal ratio = devicePixelRatioF();
    Frames = QPixmap(size() * ratio);
    Frames.setDevicePixelRatio(ratio);
    Frames.fill(palette().window().color());
    QPainter painter(&Frames);
    QStyleOptionFrame option;
    option.initFrom(this);
    option.state |= QStyle::State_Sunken;
    option.lineWidth = 1;
    option.frameShape = QFrame::StyledPanel;
    for (int i = 0; i < PanelCount(); ++i) {
        option.rect = FrameRect(PanelRect(i));
        style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, this);
    }
    return Frames;
}

void TStatusBar::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, PanelFrames());
    constexpr int TextMargin = 2;
    for (int i = 0; i < PanelCount(); ++i) {
        const QRect panelRect = PanelRect(i);
        if (!event->region().intersects(panelRect)) {
            continue;
        }
        const TStatusPanel& panel = Panels[static_cast<std::size_t>(i)];
        const QRect textRect = FrameRect(panelRect).adjusted(TextMargin, 0, -TextMargin, 0);
        if (const GlyphLine* line = panel.Line(); line && line->Width() <= textRect.width()) {
            const qreal room = textRect.width() - line->Width();
            const qreal left = textRect.left() + (panel.Alignment() == taCenter         ? room / 2
                                                  : panel.Alignment() == taRightJustify ? room
                                                                                        : 0);
            const qreal baseline = textRect.top() +
                                   (textRect.height() - RawFont.ascent() - RawFont.descent()) / 2 +
                                   RawFont.ascent();
            line->Draw(painter, QPointF(std::round(left), std::round(baseline)));
            continue;
        }
        // Text the bar's font cannot show by itself, or too wide: laid out by Qt, clipped.
        const Qt::Alignment horizontal = panel.Alignment() == taCenter         ? Qt::AlignHCenter
                                         : panel.Alignment() == taRightJustify ? Qt::AlignRight
                                                                               : Qt::AlignLeft;
        painter.drawText(textRect, static_cast<int>(horizontal | Qt::AlignVCenter), panel.Text());
    }
}
