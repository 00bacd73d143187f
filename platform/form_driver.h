// A form over Qt: a scroll area whose viewport is the client area above the docked status bar,
// painted from the canvas with the form's pictures over it.
#pragma once

#include "components/form.h"
#include "components/scroll_fit.h"
#include "platform/canvas_driver.h"
#include "platform/form_frame.h"
#include "platform/pointer_tracker.h"
#include "platform/qt_rect.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QRect>

#include <functional>
#include <vector>

class TStatusBarDriver;

class TFormDriver : public QAbstractScrollArea {
    // A screen reader's view of a form is made for this class.
    Q_OBJECT

public:
    // `owner` is the form this window shows; its components are made after the window.
    explicit TFormDriver(TForm& owner);

    TForm& Owner() const { return Form; }
    void SetBounds(int left, int top, int width, int height);
    int Width() const { return width() + Frame.Size().width(); }
    int Height() const { return height() + Frame.Size().height(); }
    int ClientWidth() const;
    int ClientHeight() const;
    void SetColor(TColor color);
    TCanvasDriver& Canvas() { return FormCanvas; }
    // The form's status bar's widget, once it has one.
    TStatusBarDriver* StatusBar() const;

    // A picture moved from `before` to `after`, or changed its look in place: both rectangles
    // are repainted and the scroll bars fitted.
    void ImageMoved(const QRect& before, const QRect& after);
    // A popup of the form's closed.
    void PopupClosed() { Pointer.PopupClosed(); }
    void Create();

    // Once, from the event loop, when the form's first frame is on the screen: for work the
    // first frame does not show.
    std::function<void()> OnFirstFrame;

    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // A rectangle of the client area to repaint, widened where Qt rounds it two ways.
    QRect RepaintRect(const QRect& rect) const;

    void PaintImage(QPainter& painter, std::size_t index, const QRect& dirty);
    void MeasureScrollBars();
    void Realign();
    void UpdateScrollRange();
    void ShowPopupMenu(const QPoint& globalPosition);
    void ShowPopupMenuFromKeyboard();
    void TypeCharacters(const QString& text);

    TForm& Form;
    TFormFrame Frame{*this};
    bool FirstFramePainted = false;
    TCanvasDriver FormCanvas;
    QSize BarThickness;
    // The form sets each bar always on or always off, as the pictures need it: with Qt's "as
    // needed" a bar arrives one event late.
    TBarsShown Bars;
    TPointerTracker Pointer;
    // Each picture's pixels as Qt paints them, wrapped once rather than on every paint, which
    // cost an allocation a frame.
    std::vector<QImage> ShownImages;
};
