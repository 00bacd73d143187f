/*
 * Shows a help page as plain text in a window made on demand. Show creates the window if there is
 * none, then replaces its title and text, so an open window is reused for the next page. Closing
 * destroys the window and the base class clears Handle(), which tells the next Show to build a new
 * one. The font belongs to the driver and outlives the window.
 */
#include "win32/help_window_driver.h"

#include "components/form.h"
#include "components/help_window.h"
#include "win32/dpi.h"
#include "win32/form_driver.h"
#include "win32/wide_text.h"

namespace {

// Blocks as paragraphs, items as a bulleted list, keys as a table of two tabbed columns.
std::wstring PageText(const THelpPage& page) {
    // Built in UTF-8 and converted once at the end; the three escaped bytes are a bullet.
    std::string text;
    for (const THelpBlock& block : page.Blocks) {
        text += block.Text + "\r\n";
        for (const std::string& item : block.Items) {
            text += "    \xE2\x80\xA2 " + item + "\r\n";
        }
        for (const auto& [key, meaning] : block.Keys) {
            text += "    " + key + "\t" + meaning + "\r\n";
        }
        text += "\r\n";
    }
    return Wide(text);
}

constexpr int Width = 520;
constexpr int Height = 400;
constexpr int Margin = 12;

} // namespace

THelpWindow::THelpWindow(TForm& owner)
    : Self(std::make_unique<THelpWindowDriver>(owner.Driver())) {}
THelpWindow::~THelpWindow() = default;
void THelpWindow::Show(const THelpPage& page) {
    Self->Show(page);
}

// The window goes first, for its text control uses the font until then.
THelpWindowDriver::~THelpWindowDriver() {
    DestroyNative();
    DeleteObject(Font);
}

void THelpWindowDriver::Show(const THelpPage& page) {
    if (Handle() == nullptr) {
        Create();
    }
    SetWindowTextW(Handle(), Wide(page.Title).c_str());
    SetWindowTextW(Text, PageText(page).c_str());
    // SW_SHOW would leave a minimised window minimised.
    ShowWindow(Handle(), IsIconic(Handle()) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(Handle());
}

// Beside the form's top-left corner, at the form's density.
void THelpWindowDriver::Create() {
    CreateNative(L"graphpen.Help", WS_OVERLAPPEDWINDOW, Owner.Handle(),
                 GetSysColorBrush(COLOR_BTNFACE));
    // Made at zero size: the WM_SIZE that follows from the SetWindowPos below gives it its place,
    // so it must exist by then. SS_NOPREFIX shows an ampersand as it is.
    Text = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 0,
                           0, 0, Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
    const UINT dpi = Owner.Dpi();
    const RECT owner = Owner.WindowRect();
    SetWindowPos(Handle(), nullptr, owner.left + Scaled(40, dpi), owner.top + Scaled(40, dpi),
                 Scaled(Width, dpi), Scaled(Height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
    // Asked of the window itself once it is placed, for it may have landed on another monitor than
    // the form.
    FollowDpi(WindowDpi(Handle()));
}

void THelpWindowDriver::FollowDpi(UINT dpi) {
    // The control takes the new font before the old one is deleted, since WM_SETFONT does not pass
    // ownership.
    const HFONT font = CreateSystemFont(TSystemFont::Message, dpi);
    SendMessageW(Text, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    DeleteObject(Font);
    Font = font;
}

LRESULT THelpWindowDriver::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE: {
        // With a margin of 12 pixels, a client area of 500 by 360 leaves the text 476 by 336.
        const int margin = Scaled(Margin, WindowDpi(Handle()));
        MoveWindow(Text, margin, margin, LOWORD(lParam) - 2 * margin, HIWORD(lParam) - 2 * margin,
                   TRUE);
        return 0;
    }
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE) {
            // Posted, so that the window is destroyed after this handler has returned.
            PostMessageW(Handle(), WM_CLOSE, 0, 0);
        }
        return 0;
    case WM_DPICHANGED: {
        const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
        FollowDpi(HIWORD(wParam));
        SetWindowPos(Handle(), nullptr, suggested.left, suggested.top,
                     suggested.right - suggested.left, suggested.bottom - suggested.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    default:
        return TNativeWindow::HandleMessage(message, wParam, lParam);
    }
}
