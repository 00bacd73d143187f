#include "platform/status_bar_driver.h"

#include "components/status_bar.h"
#include "platform/device_scale.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QFrame>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStringDecoder>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

// A gap of one pixel between neighbouring frames, as on a native bar; a panel narrowed to
// nothing has an empty frame, not an inverted one.
QRect FrameRect(const QRect& panel) {
    return {panel.topLeft(), QSize(std::max(0, panel.width() - 1), panel.height())};
}

constexpr int TextMargin = 2;

QRect TextRect(const QRect& panel) {
    const QRect frame = FrameRect(panel);
    return {frame.left() + TextMargin, frame.top(), std::max(0, frame.width() - 2 * TextMargin),
            frame.height()};
}

// Measured the way the text is drawn: as a glyph line where the font has every glyph.
qreal TextWidth(const QString& text, const QFont& font) {
    GlyphLine line;
    if (line.Lay(text, QRawFont::fromFont(font))) {
        return line.Width();
    }
    return QFontMetricsF(font).horizontalAdvance(text);
}

} // namespace

void TStatusPanelDriver::SetWidth(int width) {
    PanelWidth = width;
    Bar.PanelsMoved();
    Bar.FitFont();
}

void TStatusPanelDriver::Relay() {
    Laid = Glyphs.Lay(PanelText, Bar.TextFont());
}

void TStatusPanelDriver::SetWidestText(std::string_view text) {
    Widest = QString::fromUtf8(text);
    Bar.FitFont();
}

void TStatusPanelDriver::SetText(std::string_view text) {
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
    emit Bar.PanelTextChanged(Index);
}

TStatusBarDriver::TStatusBarDriver(QWidget* form) : QWidget(form), Grip(new TSizeGrip(this)) {
    // Every paint fills what it repaints, so the form beneath is not painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetHeight(TStatusBar::DefaultHeight);
}

// A form that shows its bar learns of the new height from the toolkit's layout request.
void TStatusBarDriver::SetHeight(int height) {
    setFixedHeight(height);
    FitFont();
}

// The widget's own font is the desktop's, as the toolkit hands it down; the bar never sets it,
// so it follows every change. The panels' widths are fixed by the layout, so a large desktop
// font is taken down, pixel by pixel, until the texts fit them; not the room a narrowed bar
// leaves, where the texts are clipped instead.
void TStatusBarDriver::FitFont() {
    const auto fits = [this](const QFont& candidate) {
        if (QFontMetricsF(candidate).height() > height()) {
            return false;
        }
        for (int i = 0; i < PanelCount(); ++i) {
            const TStatusPanelDriver& panel = Panels[static_cast<std::size_t>(i)];
            const QRect laid(0, 0, panel.Width(), height());
            if (!panel.WidestText().isEmpty() &&
                TextWidth(panel.WidestText(), candidate) > TextRect(laid).width()) {
                return false;
            }
        }
        return true;
    };
    QFont fitted = font();
    for (int size = QFontInfo(fitted).pixelSize() - 1; size > 1 && !fits(fitted); --size) {
        fitted.setPixelSize(size);
    }
    if (fitted == FittedFont && RawFont.isValid()) {
        return;
    }
    FittedFont = fitted;
    RawFont = QRawFont::fromFont(FittedFont);
    for (TStatusPanelDriver& panel : Panels) {
        panel.Relay();
    }
    update();
}

TStatusPanelDriver& TStatusBarDriver::AddPanel() {
    TStatusPanelDriver& panel = Panels.emplace_back(*this, PanelCount());
    PanelsMoved();
    return panel;
}

void TStatusBarDriver::PanelsMoved() {
    PlaceGrip();
    Frames = QPixmap();
    update();
}

QRect TStatusBarDriver::PanelRect(int index) const {
    int left = 0;
    for (int i = 0; i < index; ++i) {
        left += Panels[static_cast<std::size_t>(i)].Width();
    }
    left = std::min(left, width());
    const bool last = index + 1 == PanelCount();
    const int right =
        last ? width()
             : std::clamp(left + Panels[static_cast<std::size_t>(index)].Width(), left, width());
    return {left, 0, right - left, height()};
}

// The grip lies over the last panel's room, as a native bar's does. Where that room is too
// narrow for it, it takes none, so that it never covers another panel's text: a widget of no
// width is neither drawn nor hit. Its visibility stays Qt's, which hides it while the window is
// maximized or full screen.
void TStatusBarDriver::PlaceGrip() {
    const QSize grip = Grip->sizeHint();
    const bool room = PanelCount() == 0 || PanelRect(PanelCount() - 1).width() >= grip.width();
    const int gripWidth = room ? grip.width() : 0;
    Grip->setGeometry(width() - gripWidth, height() - grip.height(), gripWidth, grip.height());
}

void TStatusBarDriver::resizeEvent(QResizeEvent* event) {
    PlaceGrip();
    Frames = QPixmap();
    QWidget::resizeEvent(event);
}

// Each panel shows its own hint.
bool TStatusBarDriver::event(QEvent* event) {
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

void TStatusBarDriver::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        PanelsMoved();
    }
    if (event->type() == QEvent::FontChange) {
        FitFont();
    }
    QWidget::changeEvent(event);
}

const QPixmap& TStatusBarDriver::PanelFrames(qreal ratio) {
    if ((!Frames.isNull() && Frames.devicePixelRatio() == ratio) || size().isEmpty()) {
        return Frames;
    }
    Frames = QPixmap(size() * ratio);
    Frames.setDevicePixelRatio(ratio);
    Frames.fill(palette().window().color());
    QPainter painter(&Frames);
    // A pixmap of a display that Qt cannot paint on takes no painter; the bar goes without frames.
    if (!painter.isActive()) {
        return Frames;
    }
    ScaleToDevicePixels(painter);
    QStyleOptionFrame option;
    option.initFrom(this);
    option.state |= QStyle::State_Sunken;
    option.lineWidth = 1;
    option.frameShape = QFrame::StyledPanel;
    for (int i = 0; i < PanelCount(); ++i) {
        option.rect = FrameRect(PanelRect(i));
        if (!option.rect.isEmpty()) {
            style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, this);
        }
    }
    return Frames;
}

void TStatusBarDriver::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!painter.isActive()) {
        return;
    }
    painter.drawPixmap(0, 0, PanelFrames(ScaleToDevicePixels(painter)));
    for (int i = 0; i < PanelCount(); ++i) {
        const QRect panelRect = PanelRect(i);
        if (!event->region().intersects(panelRect)) {
            continue;
        }
        const TStatusPanelDriver& panel = Panels[static_cast<std::size_t>(i)];
        const QRect textRect = TextRect(panelRect);
        if (textRect.isEmpty()) {
            continue;
        }
        if (const GlyphLine* line = panel.Line(); line && line->Width() <= textRect.width()) {
            const qreal left = textRect.left() + (textRect.width() - line->Width()) / 2;
            const qreal baseline = textRect.top() +
                                   (textRect.height() - RawFont.ascent() - RawFont.descent()) / 2 +
                                   RawFont.ascent();
            line->Draw(painter, QPointF(std::round(left), std::round(baseline)));
            continue;
        }
        // Text the bar's font cannot show by itself, or too wide: laid out by Qt, clipped.
        painter.setFont(FittedFont);
        painter.drawText(textRect, Qt::AlignCenter, panel.Text());
    }
}
