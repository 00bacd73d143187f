// A top-level window whose client area is a canvas with pictures painted over it, a status bar
// docked at the bottom, scroll bars that follow the pictures, and a popup menu. It scrolls
// automatically: a scroll bar appears while a picture reaches beyond the client area.
#pragma once

#include "platform/canvas.h"
#include "platform/colours.h"
#include "platform/form_frame.h"
#include "platform/image.h"
#include "platform/pointer_tracker.h"
#include "platform/status_bar.h"

#include <QAbstractScrollArea>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TPopupMenu;

// The scroll bars a form shows.
struct TBarsShown {
    bool Horizontal = false;
    bool Vertical = false;
};

class TForm : public QAbstractScrollArea {
    // A screen reader's view of a form is made for this class, and so for every form derived
    // from it.
    Q_OBJECT

public:
    TForm();

    // Outer position and size, frame and caption bar included.
    void SetBounds(int left, int top, int width, int height);
    // The outer size.
    int Width() const { return width() + Frame.Size().width(); }
    int Height() const { return height() + Frame.Size().height(); }
    // The area inside the frame less the scroll bars shown; the status bar lies within it.
    int ClientWidth() const;
    int ClientHeight() const;

    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    // The colour of the client area: its canvas's background, which also fills the wipe.
    void SetColor(TColor color);
    void SetPopupMenu(TPopupMenu* menu);
    TCanvas& Canvas() { return FormCanvas; }

    // A picture on this form, owned by it and painted in the order added.
    TImage* AddImage();
    const std::vector<std::unique_ptr<TImage>>& Images() const { return FormImages; }
    // The form's status bar, docked to the bottom of the client area.
    TStatusBar* AddStatusBar();

    std::function<void()> OnCreate;
    std::function<void(char32_t)> OnKeyPress;
    // Once, from the event loop, when the form's first frame is on the screen: for work the
    // first frame does not show.
    std::function<void()> OnFirstFrame;

    // Lays out the built form and fires OnCreate: the window and its components exist, and it
    // is not shown yet.
    void Create();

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
    // A picture moved from `before` to `after`, or changed its look in place: both rectangles
    // are repainted and the scroll bars fitted.
    void ImageMoved(const QRect& before, const QRect& after);
    // A rectangle of the client area to repaint, widened where Qt rounds it two ways.
    QRect RepaintRect(const QRect& rect) const;

    void MeasureScrollBars();
    void Realign();
    void UpdateScrollRange();
    void ShowPopupMenu(const QPoint& globalPosition);
    void ShowPopupMenuFromKeyboard();
    void TypeCharacters(const QString& text);

    TFormFrame Frame{*this};
    bool FirstFramePainted = false;
    TCanvas FormCanvas;
    QSize BarThickness;
    // The form sets each bar always on or always off, as the pictures need it: with Qt's "as
    // needed" a bar arrives one event late.
    TBarsShown Bars;
    std::vector<std::unique_ptr<TImage>> FormImages;
    TStatusBar* StatusBar = nullptr;
    TPopupMenu* PopupMenu = nullptr;
    TPointerTracker Pointer;
};
