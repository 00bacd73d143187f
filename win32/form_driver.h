// The main window of a form: a window class of ours whose client area shows the canvas with the
// pictures alpha-blended over it, the status bar docked at the bottom and the standard scroll
// bars, which follow the pictures. Everything is laid out at the window's density, which the
// system hands over per monitor; the components speak pixels at 96 dpi.
#pragma once

#include "components/rect.h"
#include "components/scroll_fit.h"
#include "win32/canvas_driver.h"
#include "win32/dib.h"
#include "win32/dpi.h"
#include "win32/native_window.h"

#include <windows.h>

#include <vector>

class TForm;

class TFormDriver : public TNativeWindow {
public:
    explicit TFormDriver(TForm& form) : Form(form) {}

    void CreateHandle();
    void Show();
    UINT Dpi() const { return CurrentDpi; }
    double Ratio() const { return CurrentDpi / double(DesignDpi); }
    TCanvasDriver& Canvas() { return FormCanvas; }

    RECT WindowRect() const;
    RECT ClientRect() const;

    void ImageMoved(const TRect& before, const TRect& after);
    // The client area's size or density changed: the status bar, the canvas and the scroll
    // bars follow it.
    void Layout();

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static constexpr int ScrollLine = 8;
    struct TBarState {
        bool Shown = false;
        int Length = 0;
        int Page = 0;
        int Position = 0;
    };

    void FitScrollBars();
    void SetBar(int bar, TBarState wanted);
    void UserScroll(int bar, int request);
    void ScrollTo(int bar, int position);
    void ScrollContentBy(int dx, int dy);
    void Paint(HDC target, const RECT& dirty);
    RECT DevicePlace(const TRect& bounds) const;
    bool OpenMenu(LPARAM where);
    void TypeCharacter(wchar_t unit);
    void DpiChanged(UINT dpi, const RECT& suggested);

    TForm& Form;
    UINT CurrentDpi = DesignDpi;
    TCanvasDriver FormCanvas;
    // The frame put together before it goes to the screen, so that no half of it ever shows.
    TDib Composed;
    // Each picture's pixels as GDI blends them, copied again only once it is drawn anew.
    struct TShownImage {
        TDib Pixels;
        int Revision = -1;
    };
    std::vector<TShownImage> ShownImages;
    // In pixels at 96 dpi; the positions are how far the content is scrolled.
    TBarState Horizontal;
    TBarState Vertical;
    bool Fitting = false;
    wchar_t HighSurrogate = 0;
};
