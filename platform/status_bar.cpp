#include "platform/status_bar.h"

#include "platform/form.h"

#include <QFrame>
#include <QPaintEvent>
#include <QPainter>
#include <QSizeGrip>
#include <QStyle>
#include <QStringDecoder>
#include <QStyleOption>

void TStatusPanel::SetWidth(int width) {
    PanelWidth = width;
    Bar.update();
}

void TStatusPanel::SetAlignment(TAlignment alignment) {
    PanelAlignment = alignment;
    Bar.PanelChanged(Index);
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
    Bar.PanelChanged(Index);
}

TStatusBar::TStatusBar(QWidget* form) : QWidget(form), Grip(new QSizeGrip(this)) {
    // A compact status font, as on the desktop the layouts were made for: a speed text such as
    // "Скорость=6" fits a panel of 70 pixels.
    QFont compact = font();
    compact.setPixelSize(10);
    setFont(compact);
    SetHeight(19);
}

void TStatusBar::SetHeight(int height) {
    setFixedHeight(height);
    if (auto* form = dynamic_cast<TForm*>(parentWidget())) {
        form->Realign();
    }
}

TStatusPanel& TStatusBar::AddPanel() {
    update();
    return Panels.emplace_back(*this, PanelCount());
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
    QWidget::resizeEvent(event);
}

void TStatusBar::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().window());
    QStyleOptionFrame option;
    option.initFrom(this);
    option.state |= QStyle::State_Sunken;
    option.lineWidth = 1;
    option.frameShape = QFrame::StyledPanel;
    constexpr int TextMargin = 2;
    for (int i = 0; i < PanelCount(); ++i) {
        const QRect panelRect = PanelRect(i);
        if (!event->rect().intersects(panelRect)) {
            continue;
        }
        // A gap of one pixel between neighbouring frames, as on a native bar.
        option.rect = panelRect.adjusted(0, 0, -1, 0);
        style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, this);
        const TStatusPanel& panel = Panels[static_cast<std::size_t>(i)];
        const Qt::Alignment horizontal = panel.Alignment() == taCenter         ? Qt::AlignHCenter
                                         : panel.Alignment() == taRightJustify ? Qt::AlignRight
                                                                               : Qt::AlignLeft;
        painter.drawText(option.rect.adjusted(TextMargin, 0, -TextMargin, 0),
                         static_cast<int>(horizontal | Qt::AlignVCenter), panel.Text());
    }
}
