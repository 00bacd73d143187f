#include "platform/form.h"

#include "platform/popup_menu.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

TForm::TForm() : FormCanvas(*this, clBtnHighlight) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    setFocusPolicy(Qt::StrongFocus);
    FormCanvas.Resize(size());
}

void TForm::SetBounds(int left, int top, int width, int height) {
    move(left, top);
    resize(width - FrameSize.width(), height - FrameSize.height());
}

void TForm::SetColor(TColor color) {
    FormCanvas.SetBackground(color);
}

void TForm::Create() {
    if (OnCreate) {
        OnCreate();
    }
}

bool TForm::event(QEvent* event) {
    if (event->type() == QEvent::Move || event->type() == QEvent::Show) {
        FollowFrame();
    }
    return QWidget::event(event);
}

// The outer size stays what it was when the window system first reports the real frame, so
// the client area becomes what lies inside it.
void TForm::FollowFrame() {
    const QWindow* window = windowHandle();
    if (window == nullptr) {
        return;
    }
    const QMargins margins = window->frameMargins();
    const QSize reported(margins.left() + margins.right(), margins.top() + margins.bottom());
    if (reported.isNull() || reported == FrameSize) {
        return;
    }
    const QSize outer = size() + FrameSize;
    FrameSize = reported;
    resize(outer - FrameSize);
}

void TForm::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), FormCanvas.Image(), event->rect());
}

void TForm::resizeEvent(QResizeEvent* event) {
    FormCanvas.Resize(size());
    QWidget::resizeEvent(event);
}

void TForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        ShowPopupMenu(QCursor::pos());
        return;
    }
    if (OnKeyPress) {
        for (const char32_t character : event->text().toUcs4()) {
            OnKeyPress(character);
        }
    }
    QWidget::keyPressEvent(event);
}

void TForm::contextMenuEvent(QContextMenuEvent* event) {
    ShowPopupMenu(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                              : QCursor::pos());
}

// From the keyboard the menu opens at the mouse when it is over the window, else at the
// client area's corner.
void TForm::ShowPopupMenu(const QPoint& globalPosition) {
    if (PopupMenu == nullptr) {
        return;
    }
    const bool overWindow = rect().contains(mapFromGlobal(globalPosition));
    PopupMenu->Popup(overWindow ? globalPosition : mapToGlobal(QPoint(0, 0)));
}
