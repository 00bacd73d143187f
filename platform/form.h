// A top-level window whose client area is a canvas, with docked controls, scroll bars that
// follow the pictures on it, and a popup menu.
#pragma once

#include "platform/canvas.h"
#include "platform/colours.h"
#include "platform/form_scroll_bars.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class TImage;
class TPopupMenu;

// A picture the form shows, with the name a screen reader gives it.
struct TPictureDescription {
    const TImage* Picture;
    QString Name;
};

class TForm : public QWidget {
public:
    TForm();

    // Outer position and size, frame and caption bar included.
    void SetBounds(int left, int top, int width, int height);
    // The outer size: until the window system reports the frame, the frame is taken to be that
    // of the desktop the layout was designed on.
    int Width() const { return width() + FrameSize.width(); }
    int Height() const { return height() + FrameSize.height(); }
    // Scroll bars, while shown, take their room from the client area.
    int ClientWidth() const { return width() - ScrollBars.Taken().width(); }
    int ClientHeight() const { return height() - ScrollBars.Taken().height(); }

    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    void SetColor(TColor color);
    void SetPopupMenu(TPopupMenu* menu) { PopupMenu = menu; }
    TCanvas& Canvas() { return FormCanvas; }
    // On by default: a scroll bar appears while a picture reaches beyond the client area.
    void SetAutoScroll(bool autoScroll);

    // Told by the form's controls: a picture moved, or a docked control changed its size.
    void ControlMoved();
    void Realign();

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

    // Fires OnCreate: the window and its components exist, and it is not shown yet.
    void Create();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void FollowFrame();
    void ShowPopupMenu(const QPoint& globalPosition);
    void TypeCharacters(const QString& text);
    void UpdateScrollRange();
    void ScrollContent(int dx, int dy);

    QSize FrameSize{8, 27};
    TCanvas FormCanvas;
    TPopupMenu* PopupMenu = nullptr;
    bool AutoScroll = true;
    bool UpdatingScrollRange = false;
    std::vector<TPictureDescription> PictureDescriptions;
    FormScrollBars ScrollBars{*this, [this](int dx, int dy) { ScrollContent(dx, dy); }};
};
