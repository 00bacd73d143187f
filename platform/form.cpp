#include "platform/form.h"

#include "platform/accessible_factory.h"
#include "platform/image.h"
#include "platform/key_text.h"
#include "platform/popup_menu.h"
#include "platform/status_bar.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QShortcut>
#include <QWindow>

#include <algorithm>

TForm::TForm() : FormCanvas(*this, clBtnHighlight) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    setFocusPolicy(Qt::StrongFocus);
    // Dead keys and Compose sequences then arrive as the one character they make.
    setAttribute(Qt::WA_InputMethodEnabled);
    FormCanvas.Resize(size());
    InstallAccessibleInterfaces();
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, [this] {
        if (OnHelp) {
            OnHelp();
        }
    });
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

void TForm::SetAutoScroll(bool autoScroll) {
    AutoScroll = autoScroll;
    UpdateScrollRange();
}

void TForm::ControlMoved() {
    UpdateScrollRange();
}

// Docked controls sit at the bottom of the client area, the canvas fills it, the scroll bars
// lie beside it.
void TForm::Realign() {
    const QSize client(ClientWidth(), ClientHeight());
    FormCanvas.Resize(client);
    for (QObject* child : children()) {
        if (auto* bar = dynamic_cast<TStatusBar*>(child)) {
            bar->setGeometry(0, client.height() - bar->height(), client.width(), bar->height());
        }
    }
    ScrollBars.Place(size());
}

// The content's extent, in coordinates scrolled back to the origin: the pictures' right and
// bottom edges, and below them the docked controls.
void TForm::UpdateScrollRange() {
    if (UpdatingScrollRange) {
        return;
    }
    UpdatingScrollRange = true;
    int right = 0;
    int bottom = 0;
    int docked = 0;
    for (const QObject* child : children()) {
        if (const auto* picture = dynamic_cast<const TImage*>(child)) {
            const QRect placed = picture->geometry().translated(ScrollBars.Position());
            right = std::max(right, placed.right() + 1);
            bottom = std::max(bottom, placed.bottom() + 1);
        } else if (const auto* bar = dynamic_cast<const TStatusBar*>(child)) {
            docked += bar->height();
        }
    }
    if (!AutoScroll) {
        right = 0;
        bottom = 0;
    }
    if (ScrollBars.Fit(size(), right, bottom + docked)) {
        Realign();
    }
    UpdatingScrollRange = false;
}

// The dots move with the content; the pictures keep their place on it.
void TForm::ScrollContent(int dx, int dy) {
    FormCanvas.Scroll(dx, dy);
    for (QObject* child : children()) {
        if (auto* picture = dynamic_cast<TImage*>(child)) {
            picture->ShiftBy(dx, dy);
        }
    }
}

void TForm::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QImage& image = FormCanvas.Image();
    if (!image.rect().contains(event->rect())) {
        // The corner between two scroll bars.
        painter.fillRect(event->rect(), palette().window());
    }
    painter.drawImage(event->rect(), image, event->rect());
}

void TForm::resizeEvent(QResizeEvent* event) {
    Realign();
    UpdateScrollRange();
    QWidget::resizeEvent(event);
}

void TForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        ShowPopupMenu(QCursor::pos());
        return;
    }
    TypeCharacters(TypedText(*event));
    QWidget::keyPressEvent(event);
}

void TForm::inputMethodEvent(QInputMethodEvent* event) {
    TypeCharacters(event->commitString());
    event->accept();
}

void TForm::TypeCharacters(const QString& text) {
    if (OnKeyPress) {
        for (const char32_t character : text.toUcs4()) {
            OnKeyPress(character);
        }
    }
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
