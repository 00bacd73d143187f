// A top-level window whose client area is a canvas with pictures painted over it, a status bar
// docked at the bottom, scroll bars that follow the pictures, and a popup menu. It scrolls
// automatically: a scroll bar appears while a picture reaches beyond the client area.
#pragma once

#include "components/canvas.h"
#include "components/colours.h"
#include "components/image.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class TFormDriver;
class TPopupMenu;
class TStatusBar;
class TTimer;

class TForm {
public:
    TForm();
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    // Outer position and size, frame and caption bar included, in pixels at 96 dots per inch.
    void SetBounds(int left, int top, int width, int height);
    // The outer size, as the window system has it.
    int Width() const;
    int Height() const;
    // The area inside the frame less the scroll bars shown; the status bar lies within it.
    int ClientWidth() const;
    int ClientHeight() const;

    // UTF-8.
    void SetCaption(std::string_view caption);
    // The colour of the client area: its canvas's background, which also fills the wipe.
    void SetColor(TColor color);
    TCanvas& Canvas() { return FormCanvas; }

    // The components, owned by the form for its whole life. Pictures are painted in the order
    // added; the status bar is docked to the bottom of the client area.
    TImage* AddImage();
    const TImages& Images() const { return FormImages; }
    TStatusBar* AddStatusBar();
    TStatusBar* StatusBar() const { return FormStatusBar.get(); }
    TTimer* AddTimer();
    TPopupMenu* AddPopupMenu();
    // Opened by a right click, the Menu key and Shift+F10.
    void SetPopupMenu(TPopupMenu* menu) { AttachedMenu = menu; }
    TPopupMenu* PopupMenu() const { return AttachedMenu; }

    std::function<void()> OnCreate;
    // A character typed, after the keyboard layout and the shift state.
    std::function<void(char32_t)> OnKeyPress;
    // The platform's help key, F1.
    std::function<void()> OnHelp;

    // Lays out the built form and fires OnCreate: the window and its components exist, and it
    // is not shown yet.
    void Create();

    TFormDriver& Driver() const { return *Self; }

private:
    // First, so that it goes last: the components' drivers live inside the form's window.
    std::unique_ptr<TFormDriver> Self;
    TCanvas FormCanvas;
    TImages FormImages;
    std::unique_ptr<TStatusBar> FormStatusBar;
    std::vector<std::unique_ptr<TTimer>> FormTimers;
    std::vector<std::unique_ptr<TPopupMenu>> FormMenus;
    TPopupMenu* AttachedMenu = nullptr;
};
