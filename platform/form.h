// A top-level window whose client area is a canvas with graphic controls painted over it, a
// status bar docked at the bottom, scroll bars that follow the controls, and a popup menu.
#pragma once

#include "platform/canvas.h"
#include "platform/colours.h"
#include "platform/graphic_control.h"
#include "platform/picture_description.h"
#include "platform/status_bar.h"

#include <QAbstractScrollArea>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWindow;
class TImage;
class TPopupMenu;

class TForm : public QAbstractScrollArea, private TControlHost {
    // A screen reader's view of a form is made for this class, and so for every form derived
    // from it.
    Q_OBJECT

public:
    TForm();

    // Outer position and size, frame and caption bar included.
    void SetBounds(int left, int top, int width, int height);
    // The outer size: until the window system reports the frame, the frame is taken to be that
    // of the desktop the layout was designed on; with no window manager there is none.
    int Width() const { return width() + FrameSize.width(); }
    int Height() const { return height() + FrameSize.height(); }
    // The area inside the frame less the scroll bars shown; the status bar lies within it.
    int ClientWidth() const;
    int ClientHeight() const;

    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    // The colour of the client area: its canvas's brush, which also fills the wipe.
    void SetColor(TColor color);
    void SetPopupMenu(TPopupMenu* menu);
    TCanvas& Canvas() { return FormCanvas; }
    // On by default: a scroll bar appears while a control reaches beyond the client area.
    void SetAutoScroll(bool autoScroll);

    // A graphic control on this form, owned by it and painted in its list's order.
    template <class Control> Control* InsertControl() {
        auto control = std::make_unique<Control>(static_cast<TControlHost&>(*this));
        Control* inserted = control.get();
        Controls.push_back(std::move(control));
        return inserted;
    }
    // The form's status bar, docked to the bottom of the client area.
    TStatusBar* AddStatusBar();

    void DescribePicture(const TImage& picture, const QString& name) {
        PictureDescriptions.push_back({&picture, name});
    }
    const std::vector<TPictureDescription>& DescribedPictures() const {
        return PictureDescriptions;
    }

    std::function<void()> OnCreate;
    std::function<void(char32_t)> OnKeyPress;
    // F1: a key, not a character, so OnKeyPress never sees it.
    std::function<void()> OnHelp;

    // Lays out the built form and fires OnCreate: the window and its components exist, and it
    // is not shown yet.
    void Create();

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
    void ControlMoved(const TGraphicControl& control, const QRect& before) override;
    void ControlChanged(const TGraphicControl& control) override;
    // A rectangle of the client area to repaint, widened where Qt rounds it two ways.
    QRect RepaintRect(const QRect& rect) const;

    void DropFrameWithoutWindowManager();
    void FollowFrame();
    QSize ClientWithin(QSize outer, const QWindow& window) const;
    void MeasureScrollBars();
    void Realign();
    void UpdateScrollRange();
    void FollowPointer(const QEvent& event);
    void ShowPopupMenu(const QPoint& globalPosition);
    void ShowPopupMenuFromKeyboard();
    void TypeCharacters(const QString& text);

    QSize FrameSize{8, 27};
    // The outer size the layout asked for, kept until the real frame is known.
    QSize LaidOuter;
    // Whether the window system has reported the real frame yet.
    bool FrameReported = false;
    TCanvas FormCanvas;
    QSize BarThickness;
    std::vector<std::unique_ptr<TGraphicControl>> Controls;
    TStatusBar* StatusBar = nullptr;
    TPopupMenu* PopupMenu = nullptr;
    bool AutoScroll = true;
    std::vector<TPictureDescription> PictureDescriptions;
    // Where the pointer is while it is over the window, from the window's own events:
    // QCursor::pos() is where it last was over any of our windows on Wayland, where a client
    // only learns of the pointer over its own surfaces.
    std::optional<QPoint> Pointer;
    // On Wayland the toolkit makes up an Enter when a popup closes, at the last place the pointer
    // was over any of our windows; the compositor's own enter follows only if it is over the
    // window. Both reach the form as events the toolkit sends, not spontaneous ones: only their
    // order tells them apart.
    bool MadeUpEnterDue = false;
};
