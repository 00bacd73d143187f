#include "platform/form_driver.h"

#include "components/popup_menu.h"
#include "components/status_bar.h"
#include "platform/device_scale.h"
#include "platform/popup_menu_driver.h"
#include "platform/status_bar_driver.h"

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {

TExtent Extent(QSize size) {
    return {size.width(), size.height()};
}

QSize ClientSize(QSize area, QSize thickness, TBarsShown shown) {
    const TExtent client = ClientExtent(Extent(area), Extent(thickness), shown);
    return {client.Width, client.Height};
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

TFormDriver::TFormDriver(TForm& owner) : Form(owner), FormCanvas(*viewport(), clBtnHighlight) {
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
    // F1 is a key, not a character: the form's key-press handler never sees it.
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, [this] {
        if (Form.OnHelp) {
            Form.OnHelp();
        }
    });
}

void TFormDriver::SetBounds(int left, int top, int width, int height) {
    Frame.Lay(QSize(width, height));
    move(left, top);
    resize(width - Frame.Size().width(), height - Frame.Size().height());
}

int TFormDriver::ClientWidth() const {
    return ClientSize(size(), BarThickness, Bars).width();
}

int TFormDriver::ClientHeight() const {
    return ClientSize(size(), BarThickness, Bars).height();
}

// The room a bar takes, as Qt lays it out: its size hint across. Asking the bar builds a style
// option each time, which cost a quarter of a tick; the style changes rarely.
void TFormDriver::MeasureScrollBars() {
    BarThickness =
        QSize(verticalScrollBar()->sizeHint().width(), horizontalScrollBar()->sizeHint().height());
}

void TFormDriver::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange) {
        MeasureScrollBars();
        Realign();
        UpdateScrollRange();
    }
    QAbstractScrollArea::changeEvent(event);
}

void TFormDriver::SetColor(TColor color) {
    FormCanvas.SetBackground(color);
}

TStatusBarDriver* TFormDriver::StatusBar() const {
    return Form.StatusBar() != nullptr ? &Form.StatusBar()->Driver() : nullptr;
}

void TFormDriver::Create() {
    Realign();
    UpdateScrollRange();
}

// The window is mapped before its children are shown: a child shown first starts Qt's
// accessibility bridge, whose wait on the session bus then held the mapping back (the first
// frame's figures are in docs/performance.md).
void TFormDriver::setVisible(bool visible) {
    if (!visible || isVisible()) {
        QAbstractScrollArea::setVisible(visible);
        return;
    }
    std::vector<QWidget*> shownAfter;
    for (QWidget* child : {viewport(), static_cast<QWidget*>(StatusBar())}) {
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

bool TFormDriver::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        Frame.Shown();
        break;
    case QEvent::Move:
    case QEvent::WindowStateChange:
    // A Wayland compositor that asks for the client's frame after the first configure shrinks
    // the window to the size it was given without it: no move comes.
    case QEvent::Resize:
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
void TFormDriver::Realign() {
    const QSize client(ClientWidth(), ClientHeight());
    FormCanvas.FollowRatio(viewport()->devicePixelRatioF());
    FormCanvas.Resize(client);
    TStatusBarDriver* bar = StatusBar();
    const int docked = bar != nullptr ? bar->height() : 0;
    if (viewportMargins().bottom() != docked) {
        setViewportMargins(0, 0, 0, docked);
    }
    if (bar != nullptr) {
        bar->setGeometry(0, client.height() - docked, client.width(), docked);
    }
}

// The content's extent, in coordinates scrolled back to the origin: the pictures' right and
// bottom edges, and below them the status bar.
void TFormDriver::UpdateScrollRange() {
    const auto [right, bottom] =
        ImagesReach(Form.Images(), horizontalScrollBar()->value(), verticalScrollBar()->value());
    const TStatusBarDriver* bar = StatusBar();
    const int docked = bar != nullptr ? bar->height() : 0;
    const TBarsShown shown =
        FitBars(Extent(size()), Extent(BarThickness), {right, bottom + docked});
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

void TFormDriver::ImageMoved(const QRect& before, const QRect& after) {
    viewport()->update(RepaintRect(before.united(after)));
    UpdateScrollRange();
}

// Qt clips a widget's paint with the widget's device pixel ratio, which it keeps to 1/65536,
// and flushes the paint to the screen with the window's own ratio. At 0.9, 1.1 or 1.3 the two
// round some edges a device pixel apart, and the screen kept crumbs of the pen where it had
// been, as it does for a bare Qt window; a pixel more on each side covers the difference.
QRect TFormDriver::RepaintRect(const QRect& rect) const {
    const QWindow* window = windowHandle();
    const bool apart =
        window != nullptr && window->devicePixelRatio() != viewport()->devicePixelRatioF();
    return apart ? rect.adjusted(-1, -1, 1, 1) : rect;
}

// The dots move with the content; the pictures keep their place on it.
void TFormDriver::scrollContentsBy(int dx, int dy) {
    FormCanvas.Scroll(dx, dy);
    ShiftImages(Form.Images(), dx, dy);
}

void TFormDriver::paintEvent(QPaintEvent* event) {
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
    for (std::size_t i = 0; i < Form.Images().size(); ++i) {
        if (ToQRect(Form.Images()[i]->BoundsRect()).intersects(dirty)) {
            PaintImage(painter, i, dirty);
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

// The picture is drawn anew only for a screen of another ratio, not on every move.
void TFormDriver::PaintImage(QPainter& painter, std::size_t index, const QRect& dirty) {
    TImage& image = *Form.Images()[index];
    const qreal ratio = PaintedRatio(painter);
    const picture::Pixels& shown = image.Shown(ratio);
    if (shown.Argb.empty()) {
        return;
    }
    ShownImages.resize(Form.Images().size());
    QImage& pixels = ShownImages[index];
    const auto* bits = reinterpret_cast<const uchar*>(shown.Argb.data());
    if (pixels.constBits() != bits || pixels.width() != shown.Width ||
        pixels.height() != shown.Height) {
        pixels = QImage(bits, shown.Width, shown.Height, qsizetype{shown.Width} * 4,
                        QImage::Format_ARGB32_Premultiplied);
    }
    const QRect bounds = ToQRect(image.BoundsRect());
    const QRect part = dirty & bounds;
    const QRectF source = QRectF(part.translated(-bounds.topLeft()));
    painter.drawImage(QRectF(part), pixels,
                      QRectF(source.topLeft() * ratio, source.size() * ratio));
}

void TFormDriver::resizeEvent(QResizeEvent* event) {
    Realign();
    UpdateScrollRange();
    QAbstractScrollArea::resizeEvent(event);
}

void TFormDriver::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        ShowPopupMenuFromKeyboard();
        return;
    }
    TypeCharacters(TypedText(*event));
    // Not the scroll area's: arrow and page keys do not scroll, the program never sets the
    // position.
    event->ignore();
}

void TFormDriver::inputMethodEvent(QInputMethodEvent* event) {
    TypeCharacters(event->commitString());
    event->accept();
}

void TFormDriver::TypeCharacters(const QString& text) {
    if (Form.OnKeyPress) {
        for (const char32_t character : text.toUcs4()) {
            Form.OnKeyPress(character);
        }
    }
}

void TFormDriver::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Mouse) {
        ShowPopupMenu(event->globalPos());
    } else {
        ShowPopupMenuFromKeyboard();
    }
}

// From the keyboard the menu opens at the pointer while it is over the window, else at the
// client area's corner.
void TFormDriver::ShowPopupMenuFromKeyboard() {
    ShowPopupMenu(mapToGlobal(Pointer.Within(rect()).value_or(QPoint(0, 0))));
}

// The menu opens from the event loop, after the press that asked for it: a menu opened during
// a right press that the toolkit counts as a double click's second press receives that double
// click and closes at once.
void TFormDriver::ShowPopupMenu(const QPoint& globalPosition) {
    if (Form.PopupMenu() == nullptr) {
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this, globalPosition] {
            if (Form.PopupMenu() != nullptr) {
                Form.PopupMenu()->Driver().popup(globalPosition);
            }
        },
        Qt::QueuedConnection);
}
