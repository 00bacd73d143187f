// The status bar common control with its panels as parts: centred texts (a leading tab centres
// a part's text), the size grip, the parts' hints in a tooltip control of their own, since the
// bar's own tips show only for a clipped text. A screen reader reads the parts through the
// control's own accessibility.
#pragma once

#include "components/status_bar.h"

#include <windows.h>

#include <deque>
#include <functional>
#include <string>

class TStatusBarDriver {
public:
    TStatusBarDriver() = default;
    ~TStatusBarDriver();
    TStatusBarDriver(const TStatusBarDriver&) = delete;
    TStatusBarDriver& operator=(const TStatusBarDriver&) = delete;

    struct TPanel {
        int Width = 0;
        std::string Text;
        std::string Widest;
        std::string Hint;
    };
    TPanel& Panel(int index) { return Panels[static_cast<std::size_t>(index)]; }
    // Hands the panel's text to the control.
    void ShowText(int index);
    // In device pixels at the form's density.
    int Height() const;

    // Makes the control on its form, laid out at `dpi`; until then the bar only keeps what it is
    // told.
    void Attach(HWND form, UINT dpi);
    void SetDpi(UINT dpi);
    // The panels' widths or widest texts changed: parts, font and tips are laid anew.
    void Relay();
    // The panels' hints changed.
    void PlaceTips();
    // Docks the bar to the bottom of a client area of `width` by `height` device pixels.
    void Dock(int width, int height);

    // The form's: it lays the bar out anew.
    std::function<void()> HeightChanged;
    // In pixels at 96 dpi.
    int LogicalHeight = TStatusBar::DefaultHeight;
    // A deque, so that panels keep their place in memory as more are added.
    std::deque<TPanel> Panels;

private:
    void FitFont();
    void SetParts();

    HWND Bar = nullptr;
    HWND Tips = nullptr;
    HFONT Font = nullptr;
    UINT Dpi = 96;
    // What the control is handed for a text, kept to spare an allocation a text.
    std::wstring Centred;
    // The bar's width in device pixels, as last docked.
    int Width = 0;
};
