// A top-level window whose client area is a canvas, with docked children and a popup menu.
#pragma once

#include "platform/canvas.h"
#include "platform/colours.h"

#include <QString>
#include <QWidget>

#include <functional>

class TPopupMenu;

class TForm : public QWidget {
public:
    TForm();

    // Outer position and size, frame and caption bar included.
    void SetBounds(int left, int top, int width, int height);
    // The outer size: until the window system reports the frame, the frame is taken to be that
    // of the desktop the layout was designed on.
    int Width() const { return width() + FrameSize.width(); }
    int Height() const { return height() + FrameSize.height(); }
    int ClientWidth() const { return width(); }
    int ClientHeight() const { return height(); }

    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    void SetColor(TColor color);
    void SetPopupMenu(TPopupMenu* menu) { PopupMenu = menu; }
    TCanvas& Canvas() { return FormCanvas; }

    std::function<void()> OnCreate;
    std::function<void(char32_t)> OnKeyPress;

    // Fires OnCreate: the window and its components exist, and it is not shown yet.
    void Create();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void FollowFrame();
    void ShowPopupMenu(const QPoint& globalPosition);

    QSize FrameSize{8, 27};
    TCanvas FormCanvas;
    TPopupMenu* PopupMenu = nullptr;
};
