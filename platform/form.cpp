#include "platform/form.h"

#include "platform/device_scale.h"
#include "platform/popup_menu.h"

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {

// A bar in one direction takes room from the other, so a second pass settles both.
TBarsShown FitBars(QSize area, QSize thickness, QSize content) {
    TBarsShown shown;
    for (int pass = 0; pass < 2; ++pass) {
        shown.Horizontal =
            content.width() > area.width() - (shown.Vertical ? thickness.width() : 0);
        shown.Vertical =
            content.height() > area.height() - (shown.Horizontal ? thickness.height() : 0);
    }
    return shown;
}

// The area inside the frame less the room the shown bars take.
QSize ClientSize(QSize area, QSize thickness, TBarsShown shown) {
    return {area.width() - (shown.Vertical ? thickness.width() : 0),
            area.height() - (shown.Horizontal ? thickness.height() : 0)};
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

// The press's text, or none when the press is a shortcut: Alt or Super held without AltGr, which
// some systems report as Alt besides. Ctrl chords type a control character, which steers nothing.
QString TypedText(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool shortcut = modifiers & (Qt::AltModifier | Qt::MetaModifier);
    return shortcut && !(modifiers & Qt::GroupSwitchModifier) ? QString() : event.text();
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
    Frame.Lay(size() + Frame.Size());
    FormCanvas.Resize(size());
}

void TForm::SetBounds(int left, int top, int width, int height) {
    Frame.Lay(QSize(width, height));
    move(left, top);
    resize(width - Frame.Size().width(), height - Frame.Size().height());
}

int TForm::ClientWidth() const {
    return ClientSize(size(), BarThickness, Bars).width();
}

int TForm::ClientHeight() const {
    return ClientSize(size(), BarThickness, Bars).height();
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
    connect(menu, &QMenu::aboutToHide, this, [this] { Pointer.PopupClosed(); });
}

TImage* TForm::AddImage() {
    return FormImages
        .emplace_back(std::make_unique<TImage>(
            [this](const QRect& before, const QRect& after) { ImageMoved(before, after); }))
        .get();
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

// The window is mapped before its children are shown: a child shown first starts Qt's
// accessibility bridge, whose wait on the session bus then held the mapping back (the first
// frame's figures are in docs/performance.md).
void TForm::setVisible(bool visible) {
    if (!visible || isVisible()) {
        QAbstractScrollArea::setVisible(visible);
        return;
    }
    std::vector<QWidget*> shownAfter;
    for (QWidget* child : {viewport(), static_cast<QWidget*>(StatusBar)}) {
        if (child != nullptr && !child->isHidden()) {
            child->hide();
            shownAfter.push_back(child);
        }
    }
    QAbstractScrollArea::setVisible(true);
    for (QWidget* child : shownAfter) {
        child->show();
    }
}

bool TForm::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        Frame.Shown();
        break;
    case QEvent::Move:
    case QEvent::WindowStateChange:
        Frame.Follow();
        break;
    case QEvent::LayoutRequest: // the status bar's height changed
        Realign();
        UpdateScrollRange();
        break;
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::MouseMove:
        Pointer.Follow(*event);
        break;
    default:
        break;
    }
    return QAbstractScrollArea::event(event);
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

// The content's extent, in coordinates scrolled back to the origin: the pictures' right and
// bottom edges, and below them the status bar.
void TForm::UpdateScrollRange() {
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    int right = 0;
    int bottom = 0;
    for (const auto& image : FormImages) {
        const QRect placed = image->BoundsRect().translated(scrolled);
        right = std::max(right, placed.right() + 1);
        bottom = std::max(bottom, placed.bottom() + 1);
    }
    const int docked = StatusBar != nullptr ? StatusBar->height() : 0;
    const TBarsShown shown = FitBars(size(), BarThickness, QSize(right, bottom + docked));
    const QSize client = ClientSize(size(), BarThickness, shown);

    SetRange(*horizontalScrollBar(),
             {shown.Horizontal ? right - client.width() : 0, std::max(1, client.width())});
    SetRange(*verticalScrollBar(), {shown.Vertical ? bottom + docked - client.height() : 0,
                                    std::max(1, client.height())});
    if (shown.Horizontal != Bars.Horizontal || shown.Vertical != Bars.Vertical) {
        Bars = shown;
        setHorizontalScrollBarPolicy(Policy(shown.Horizontal));
        setVerticalScrollBarPolicy(Policy(shown.Vertical));
        Realign();
    }
}

void TForm::ImageMoved(const QRect& before, const QRect& after) {
    viewport()->update(RepaintRect(before.united(after)));
    UpdateScrollRange();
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

// The dots move with the content; the pictures keep their place on it.
void TForm::scrollContentsBy(int dx, int dy) {
    FormCanvas.Scroll(dx, dy);
    for (const auto& image : FormImages) {
        image->ShiftBy(dx, dy);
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
    for (const auto& image : FormImages) {
        if (image->BoundsRect().intersects(dirty)) {
            image->Paint(painter, dirty);
        }
    }
    if (!FirstFramePainted) {
        FirstFramePainted = true;
        // Queued: the frame goes to the screen once the paints of this update have returned.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (OnFirstFrame) {
                    OnFirstFrame();
                }
            },
            Qt::QueuedConnection);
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

// From the keyboard the menu opens at the pointer while it is over the window, else at the
// client area's corner.
void TForm::ShowPopupMenuFromKeyboard() {
    ShowPopupMenu(mapToGlobal(Pointer.Within(rect()).value_or(QPoint(0, 0))));
}

// The menu opens from the event loop, after the press that asked for it: a menu opened during
// a right press that the toolkit counts as a double click's second press receives that double
// click and closes at once.
void TForm::ShowPopupMenu(const QPoint& globalPosition) {
    if (PopupMenu == nullptr) {
        return;
    }
    QMetaObject::invokeMethod(
        this, [this, globalPosition] { PopupMenu->popup(globalPosition); }, Qt::QueuedConnection);
}
