#include "platform/form.h"

#include "platform/device_frame.h"
#include "platform/device_scale.h"
#include "platform/key_text.h"
#include "platform/popup_menu.h"
#include "platform/window_manager.h"

#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

struct BarsShown {
    bool Horizontal = false;
    bool Vertical = false;
};

// A bar in one direction takes room from the other, so a second pass settles both.
BarsShown FitBars(QSize area, QSize thickness, QSize content) {
    BarsShown shown;
    for (int pass = 0; pass < 2; ++pass) {
        shown.Horizontal =
            content.width() > area.width() - (shown.Vertical ? thickness.width() : 0);
        shown.Vertical =
            content.height() > area.height() - (shown.Horizontal ? thickness.height() : 0);
    }
    return shown;
}

// The area inside the frame less the room the shown bars take.
QSize ClientSize(QSize area, QSize thickness, BarsShown shown) {
    return {area.width() - (shown.Vertical ? thickness.width() : 0),
            area.height() - (shown.Horizontal ? thickness.height() : 0)};
}

// The bars the form shows now: it sets each one always on or always off.
BarsShown ShownBars(const QAbstractScrollArea& area) {
    return {area.horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn,
            area.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn};
}

struct BarRange {
    int Maximum;
    int PageStep;
};

// Scroll bars repaint and signal on every setting, even of the value they have: a picture
// moves twice a tick, and mostly the range stays.
void SetRange(QScrollBar& bar, BarRange range) {
    if (bar.maximum() != range.Maximum || bar.minimum() != 0) {
        bar.setRange(0, range.Maximum);
    }
    if (bar.pageStep() != range.PageStep) {
        bar.setPageStep(range.PageStep);
    }
}

Qt::ScrollBarPolicy Policy(bool shown) {
    return shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
}

} // namespace

TForm::TForm() : FormCanvas(*viewport(), clBtnHighlight) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    // Moves without a button held then reach the form, also from over its children, which
    // pass them on.
    setMouseTracking(true);
    // Dead keys and Compose sequences then arrive as the one character they make.
    setAttribute(Qt::WA_InputMethodEnabled);
    // The canvas covers every pixel of the client area it repaints.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_StaticContents);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        bar->setFocusPolicy(Qt::NoFocus);
    }
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MeasureScrollBars();
    LaidOuter = size() + FrameSize;
    FormCanvas.Resize(size());
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, [this] {
        if (OnHelp) {
            OnHelp();
        }
    });
}

void TForm::SetBounds(int left, int top, int width, int height) {
    LaidOuter = QSize(width, height);
    move(left, top);
    resize(width - FrameSize.width(), height - FrameSize.height());
}

int TForm::ClientWidth() const {
    return ClientSize(size(), BarThickness, ShownBars(*this)).width();
}

int TForm::ClientHeight() const {
    return ClientSize(size(), BarThickness, ShownBars(*this)).height();
}

// The room a bar takes, as Qt lays it out: its size hint across. Asking the bar builds a style
// option each time, which cost a quarter of a tick; the style changes rarely.
void TForm::MeasureScrollBars() {
    BarThickness =
        QSize(verticalScrollBar()->sizeHint().width(), horizontalScrollBar()->sizeHint().height());
}

void TForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange) {
        MeasureScrollBars();
        Realign();
        UpdateScrollRange();
    }
    QAbstractScrollArea::changeEvent(event);
}

void TForm::SetColor(TColor color) {
    FormCanvas.SetBackground(color);
}

void TForm::SetPopupMenu(TPopupMenu* menu) {
    PopupMenu = menu;
    connect(menu, &QMenu::aboutToHide, this, [this] {
        MadeUpEnterDue = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    });
}

void TForm::SetAutoScroll(bool autoScroll) {
    AutoScroll = autoScroll;
    UpdateScrollRange();
}

TStatusBar* TForm::AddStatusBar() {
    StatusBar = new TStatusBar(this);
    return StatusBar;
}

void TForm::Create() {
    Realign();
    UpdateScrollRange();
    if (OnCreate) {
        OnCreate();
    }
}

bool TForm::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        DropFrameWithoutWindowManager();
        FollowFrame();
        break;
    case QEvent::Move:
    case QEvent::WindowStateChange:
        FollowFrame();
        break;
    case QEvent::LayoutRequest: // the status bar's height changed
        Realign();
        UpdateScrollRange();
        break;
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::MouseMove:
        FollowPointer(*event);
        break;
    default:
        break;
    }
    return QAbstractScrollArea::event(event);
}

// Shown with no window manager, the window gets no frame: it is its own outer size from then on.
// It is shown before it is mapped, so it appears at that size. Resized once created, it has its
// position stated as the client area's, which a window manager that starts later would keep,
// framing the window around it unmoved; stated again as the frame's, as the layout gives it,
// the frame goes there and the client area moves inside it, which FollowFrame sees.
void TForm::DropFrameWithoutWindowManager() {
    QWindow* window = windowHandle();
    if (window == nullptr || FrameReported || FrameSize.isNull() ||
        !WindowManagerMissing(*window)) {
        return;
    }
    FrameSize = QSize(0, 0);
    if (windowState() == Qt::WindowNoState) {
        resize(LaidOuter);
        window->setFramePosition(pos());
    }
}

// The outer size stays the laid-out one until the window system first reports the real frame,
// also from a window manager that starts after the window was shown without one, so the client
// area becomes what lies inside it; at a fractional scale the client size may have come back
// from the window system a pixel smaller, rounded, in the meantime. A maximized, full-screen or
// restored window then takes what the window manager gives it, whatever its frame.
void TForm::FollowFrame() {
    const QWindow* window = windowHandle();
    if (window == nullptr) {
        return;
    }
    const QMargins margins = window->frameMargins();
    const QSize reported(margins.left() + margins.right(), margins.top() + margins.bottom());
    if (reported.isNull() || (FrameReported && reported == FrameSize)) {
        return;
    }
    FrameSize = reported;
    if (!FrameReported && windowState() == Qt::WindowNoState) {
        resize(ClientWithin(LaidOuter, *window));
    }
    FrameReported = true;
}

// The client size whose device pixels, with the frame's, come nearest to the outer size scaled.
QSize TForm::ClientWithin(QSize outer, const QWindow& window) const {
    const std::optional<QMargins> device = DeviceFrameMargins(window);
    const qreal ratio = devicePixelRatioF();
    if (!device || ratio == 1) {
        return outer - FrameSize;
    }
    const auto fit = [ratio](int outerSide, int frameSide) {
        const qreal target = outerSide * ratio - frameSide;
        const int below = static_cast<int>(std::floor(target / ratio));
        const auto miss = [&](int client) { return std::abs(qRound(client * ratio) - target); };
        return miss(below + 1) < miss(below) ? below + 1 : below;
    };
    return {fit(outer.width(), device->left() + device->right()),
            fit(outer.height(), device->top() + device->bottom())};
}

// The status bar lies in the viewport's bottom margin, so the viewport is the client area above
// it; the canvas spans the whole client area, as the animation sees it.
void TForm::Realign() {
    const QSize client(ClientWidth(), ClientHeight());
    FormCanvas.FollowRatio(viewport()->devicePixelRatioF());
    FormCanvas.Resize(client);
    const int docked = StatusBar != nullptr ? StatusBar->height() : 0;
    if (viewportMargins().bottom() != docked) {
        setViewportMargins(0, 0, 0, docked);
    }
    if (StatusBar != nullptr) {
        StatusBar->setGeometry(0, client.height() - docked, client.width(), docked);
    }
}

// The content's extent, in coordinates scrolled back to the origin: the controls' right and
// bottom edges, and below them the status bar.
void TForm::UpdateScrollRange() {
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    int right = 0;
    int bottom = 0;
    if (AutoScroll) {
        for (const auto& control : Controls) {
            const QRect placed = control->BoundsRect().translated(scrolled);
            right = std::max(right, placed.right() + 1);
            bottom = std::max(bottom, placed.bottom() + 1);
        }
    }
    const int docked = StatusBar != nullptr && AutoScroll ? StatusBar->height() : 0;
    const BarsShown shown = FitBars(size(), BarThickness, QSize(right, bottom + docked));
    const QSize client = ClientSize(size(), BarThickness, shown);

    SetRange(*horizontalScrollBar(),
             {shown.Horizontal ? right - client.width() : 0, std::max(1, client.width())});
    SetRange(*verticalScrollBar(), {shown.Vertical ? bottom + docked - client.height() : 0,
                                    std::max(1, client.height())});
    if (horizontalScrollBarPolicy() != Policy(shown.Horizontal) ||
        verticalScrollBarPolicy() != Policy(shown.Vertical)) {
        setHorizontalScrollBarPolicy(Policy(shown.Horizontal));
        setVerticalScrollBarPolicy(Policy(shown.Vertical));
        Realign();
    }
}

void TForm::ControlMoved(const TGraphicControl& control, const QRect& before) {
    viewport()->update(RepaintRect(before.united(control.BoundsRect())));
    UpdateScrollRange();
}

void TForm::ControlChanged(const TGraphicControl& control) {
    viewport()->update(RepaintRect(control.BoundsRect()));
}

// Qt clips a widget's paint with the widget's device pixel ratio, which it keeps to 1/65536,
// and flushes the paint to the screen with the window's own ratio. At 0.9, 1.1 or 1.3 the two
// round some edges a device pixel apart, and the screen kept crumbs of the pen where it had
// been, as it does for a bare Qt window; a pixel more on each side covers the difference.
QRect TForm::RepaintRect(const QRect& rect) const {
    const QWindow* window = windowHandle();
    const bool apart =
        window != nullptr && window->devicePixelRatio() != viewport()->devicePixelRatioF();
    return apart ? rect.adjusted(-1, -1, 1, 1) : rect;
}

// The dots move with the content; the controls keep their place on it.
void TForm::scrollContentsBy(int dx, int dy) {
    FormCanvas.Scroll(dx, dy);
    for (const auto& control : Controls) {
        control->ShiftBy(dx, dy);
    }
}

void TForm::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    // Where Qt cannot paint on the window (an X11 display of 8 bits a pixel), the painter does
    // not begin, and an inactive one has no engine for the picture to ask.
    if (!painter.isActive()) {
        return;
    }
    ScaleToDevicePixels(painter);
    const QRect dirty = event->rect();
    FormCanvas.FollowRatio(viewport()->devicePixelRatioF());
    FormCanvas.Paint(painter, dirty);
    for (const auto& control : Controls) {
        if (control->BoundsRect().intersects(dirty)) {
            control->Paint(painter, dirty);
        }
    }
}

void TForm::resizeEvent(QResizeEvent* event) {
    Realign();
    UpdateScrollRange();
    QAbstractScrollArea::resizeEvent(event);
}

void TForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        ShowPopupMenuFromKeyboard();
        return;
    }
    TypeCharacters(TypedText(*event));
    // Not the scroll area's: arrow and page keys do not scroll, the program never sets the
    // position.
    event->ignore();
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
    if (event->reason() == QContextMenuEvent::Mouse) {
        ShowPopupMenu(event->globalPos());
    } else {
        ShowPopupMenuFromKeyboard();
    }
}

// The made-up Enter, when due, is the first pointer event after the popup closed: the toolkit
// queues it as the popup goes, and whatever the compositor says comes after it.
void TForm::FollowPointer(const QEvent& event) {
    const bool madeUp = std::exchange(MadeUpEnterDue, false);
    switch (event.type()) {
    case QEvent::Enter:
        if (!madeUp) {
            Pointer = static_cast<const QEnterEvent&>(event).position().toPoint();
        }
        break;
    case QEvent::MouseMove:
        Pointer = static_cast<const QMouseEvent&>(event).position().toPoint();
        break;
    default:
        Pointer.reset();
        break;
    }
}

// From the keyboard the menu opens at the pointer while it is over the window, else at the
// client area's corner.
void TForm::ShowPopupMenuFromKeyboard() {
    // A move with a button held still reaches the form after it left the window.
    const bool overWindow = Pointer.has_value() && rect().contains(*Pointer);
    ShowPopupMenu(mapToGlobal(overWindow ? *Pointer : QPoint(0, 0)));
}

// The menu opens from the event loop, after the press that asked for it: a menu opened during
// a right press that the toolkit counts as a double click's second press receives that double
// click and closes at once.
void TForm::ShowPopupMenu(const QPoint& globalPosition) {
    if (PopupMenu == nullptr) {
        return;
    }
    QMetaObject::invokeMethod(
        this, [this, globalPosition] { PopupMenu->Popup(globalPosition); }, Qt::QueuedConnection);
}
