// A top-level window whose client area is a canvas with graphic controls painted over it, a
// status bar docked at the bottom, scroll bars that follow the controls, and a popup menu. It
// scrolls automatically: a scroll bar appears while a control reaches beyond the client area.
#pragma once

#include "platform/canvas.h"
#include "platform/colours.h"
#include "platform/form_frame.h"
#include "platform/graphic_control.h"
#include "accessibility/picture_description.h"
#include "platform/pointer_tracker.h"
#include "platform/status_bar.h"

#include <QAbstractScrollArea>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TImage;
class TPopupMenu;

// The scroll bars a form shows.
struct TBarsShown {
    bool Horizontal = false;
    bool Vertical = false;
};

class TForm : public QAbstractScrollArea, private TControlHost {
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
    void ControlMoved(const TGraphicControl& control, const QRect& before) override;
    void ControlChanged(const TGraphicControl& control) override;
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
    // The form sets each bar always on or always off, as the controls need it: with Qt's "as
    // needed" a bar arrives one event late.
    TBarsShown Bars;
    std::vector<std::unique_ptr<TGraphicControl>> Controls;
    TStatusBar* StatusBar = nullptr;
    TPopupMenu* PopupMenu = nullptr;
    std::vector<TPictureDescription> PictureDescriptions;
    TPointerTracker Pointer;
};
