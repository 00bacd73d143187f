#include "win32/status_bar_driver.h"

#include "components/status_bar.h"
#include "win32/dpi.h"
#include "win32/wide_text.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

int TStatusPanel::Width() const {
    return Bar.Driver().Panel(Index).Width;
}
void TStatusPanel::SetWidth(int width) {
    Bar.Driver().Panel(Index).Width = width;
    Bar.Driver().Relay();
}
const std::string& TStatusPanel::Text() const {
    return Bar.Driver().Panel(Index).Text;
}
void TStatusPanel::SetText(std::string_view text) {
    TStatusBarDriver::TPanel& panel = Bar.Driver().Panel(Index);
    if (text != panel.Text) {
        panel.Text = text;
        Bar.Driver().ShowText(Index);
    }
}
void TStatusPanel::SetWidestText(std::string_view text) {
    Bar.Driver().Panel(Index).Widest = text;
    Bar.Driver().Relay();
}
void TStatusPanel::SetHint(std::string_view hint) {
    Bar.Driver().Panel(Index).Hint = hint;
    Bar.Driver().PlaceTips();
}

TStatusBar::TStatusBar(TForm&) : Self(std::make_unique<TStatusBarDriver>()) {}
TStatusBar::~TStatusBar() = default;
void TStatusBar::SetHeight(int height) {
    Self->LogicalHeight = height;
    Self->Relay();
    if (Self->HeightChanged) {
        Self->HeightChanged();
    }
}
TStatusPanel TStatusBar::AddPanel() {
    Self->Panels.emplace_back();
    Self->Relay();
    return {*this, PanelCount() - 1};
}
int TStatusBar::PanelCount() const {
    return static_cast<int>(Self->Panels.size());
}

// The form places the bar itself, so it keeps the height it is given.
void TStatusBarDriver::Attach(HWND form, UINT dpi) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    Bar = CreateWindowExW(0, STATUSCLASSNAMEW, L"",
                          WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP | CCS_NORESIZE | CCS_NOPARENTALIGN,
                          0, 0, 0, 0, form, nullptr, instance, nullptr);
    Tips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                           WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, form, nullptr, instance, nullptr);
    Dpi = dpi;
    RECT client{};
    GetClientRect(form, &client);
    Width = client.right;
    Relay();
    for (int i = 0; i < static_cast<int>(Panels.size()); ++i) {
        ShowText(i);
    }
}

void TStatusBarDriver::SetDpi(UINT dpi) {
    if (dpi != Dpi) {
        Dpi = dpi;
        Relay();
    }
}

TStatusBarDriver::~TStatusBarDriver() {
    DestroyWindow(Tips);
    DestroyWindow(Bar);
    DeleteObject(Font);
}

void TStatusBarDriver::ShowText(int index) {
    Centred.assign(1, L'\t');
    AppendWide(Centred, Panel(index).Text);
    SendMessageW(Bar, SB_SETTEXTW, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(Centred.c_str()));
}

int TStatusBarDriver::Height() const {
    return Scaled(LogicalHeight, Dpi);
}

void TStatusBarDriver::Relay() {
    if (Bar == nullptr) {
        return;
    }
    FitFont();
    SetParts();
    SendMessageW(Tips, TTM_SETMAXTIPWIDTH, 0, Scaled(480, Dpi));
}

void TStatusBarDriver::Dock(int width, int height) {
    if (Bar == nullptr) {
        return;
    }
    // Told its size, the control does not repaint by itself what moved within it.
    MoveWindow(Bar, 0, height - Height(), width, Height(), TRUE);
    InvalidateRect(Bar, nullptr, TRUE);
    Width = width;
    SetParts();
}

// On a bar too narrow for them the parts that do not fit end at its end, each the control's
// spacing after the one before, so that none runs past the bar or ends before it begins.
void TStatusBarDriver::SetParts() {
    int borders[3] = {};
    SendMessageW(Bar, SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders));
    std::vector<int> edges;
    int right = 0;
    for (const TPanel& panel : Panels) {
        right += panel.Width;
        const int room = Width - borders[2] * static_cast<int>(Panels.size() - edges.size() - 1);
        edges.push_back(std::min(Scaled(right, Dpi), room));
    }
    if (!edges.empty()) {
        edges.back() = -1;
    }
    SendMessageW(Bar, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
    PlaceTips();
}

// The desktop's status font at the form's density, taken down pixel by pixel until every
// panel's widest text fits its part and the text fits the bar's height.
void TStatusBarDriver::FitFont() {
    LOGFONTW description{};
    const HFONT desktop = CreateSystemFont(TSystemFont::Status, Dpi);
    GetObjectW(desktop, sizeof(description), &description);
    DeleteObject(desktop);
    // Each widest text with its panel's width; a panel that names none leaves the font as it is.
    std::vector<std::pair<std::wstring, int>> widest;
    for (const TPanel& panel : Panels) {
        if (!panel.Widest.empty()) {
            widest.emplace_back(Wide(panel.Widest), panel.Width);
        }
    }
    const HDC dc = GetDC(Bar);
    const auto fits = [&](HFONT font) {
        const HGDIOBJ previous = SelectObject(dc, font);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        bool fitting = metrics.tmHeight <= Height() - Scaled(2, Dpi);
        for (const auto& [text, width] : widest) {
            SIZE extent{};
            GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
            fitting = fitting && extent.cx <= Scaled(width - 8, Dpi);
        }
        SelectObject(dc, previous);
        return fitting;
    };
    HFONT fitted = CreateFontIndirectW(&description);
    while (!fits(fitted) && std::abs(description.lfHeight) > 6) {
        DeleteObject(fitted);
        description.lfHeight += description.lfHeight < 0 ? 1 : -1;
        fitted = CreateFontIndirectW(&description);
    }
    ReleaseDC(Bar, dc);
    SendMessageW(Bar, WM_SETFONT, reinterpret_cast<WPARAM>(fitted), TRUE);
    DeleteObject(Font);
    Font = fitted;
}

// Each hint over its part's rectangle; the control copies the texts.
void TStatusBarDriver::PlaceTips() {
    if (Bar == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < Panels.size(); ++i) {
        std::wstring hint = Wide(Panels[i].Hint);
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof(tool);
        tool.uFlags = TTF_SUBCLASS;
        tool.hwnd = Bar;
        tool.uId = i;
        tool.lpszText = hint.data();
        SendMessageW(Bar, SB_GETRECT, i, reinterpret_cast<LPARAM>(&tool.rect));
        SendMessageW(Tips, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        if (!hint.empty()) {
            SendMessageW(Tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        }
    }
}
