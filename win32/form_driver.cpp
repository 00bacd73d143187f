/*
 * Connects the form to its native window: the form's calls become window operations, and window
 * messages become layout, painting, scrolling and the form's events. Sizes, scroll positions and
 * picture bounds are kept in 96-dpi units and converted to device pixels where they meet Windows
 * or the canvas. Layout is the common path after a change of size or density: it docks the status
 * bar, fits the canvas and then the scroll bars. Scrolling moves the canvas's dots and the
 * pictures together, and Paint combines the two off screen before copying them to the window.
 */
#include "win32/form_driver.h"

#include "components/form.h"
#include "components/popup_menu.h"
#include "components/status_bar.h"
#include "components/timer.h"
#include "win32/popup_menu_driver.h"
#include "win32/status_bar_driver.h"
#include "win32/wide_text.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>

TForm::TForm() : Self(std::make_unique<TFormDriver>(*this)), FormCanvas(Self->Canvas()) {
    // Done in the body, when the form's members exist: CreateHandle lays the window out at once,
    // and that asks the form for its status bar and images.
    Self->CreateHandle();
}
TForm::~TForm() = default;

// The bounds are those of the whole window, frame included, in 96-dpi units: at 144 dpi a width of
// 400 becomes 600 device pixels.
void TForm::SetBounds(int left, int top, int width, int height) {
    const UINT dpi = Self->Dpi();
    SetWindowPos(Self->Handle(), nullptr, Scaled(left, dpi), Scaled(top, dpi), Scaled(width, dpi),
                 Scaled(height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
}
int TForm::Width() const {
    const RECT outer = Self->WindowRect();
    return Unscaled(outer.right - outer.left, Self->Dpi());
}
int TForm::Height() const {
    const RECT outer = Self->WindowRect();
    return Unscaled(outer.bottom - outer.top, Self->Dpi());
}
int TForm::ClientWidth() const {
    return Unscaled(Self->ClientRect().right, Self->Dpi());
}
int TForm::ClientHeight() const {
    return Unscaled(Self->ClientRect().bottom, Self->Dpi());
}
void TForm::SetCaption(std::string_view caption) {
    SetWindowTextW(Self->Handle(), Wide(caption).c_str());
}
void TForm::SetColor(TColor color) {
    Self->Canvas().SetBackground(color);
}
// The form owns the image; the pointer returned stays good when the list grows, since the list
// holds only owning pointers. The callback reports each move to the driver, which repaints and
// refits the scroll bars.
TImage* TForm::AddImage() {
    return FormImages
        .emplace_back(std::make_unique<TImage>(
            [this](const TRect& before, const TRect& after) { Self->ImageMoved(before, after); }))
        .get();
}
TStatusBar* TForm::AddStatusBar() {
    FormStatusBar = std::make_unique<TStatusBar>(*this);
    TStatusBarDriver& bar = FormStatusBar->Driver();
    bar.Attach(Self->Handle(), Self->Dpi());
    bar.HeightChanged = [this] { Self->Layout(); };
    // Docks the new bar and counts its height in the scroll range; later height changes come back
    // here through HeightChanged.
    Self->Layout();
    return FormStatusBar.get();
}
void TForm::Create() {
    // Laid out first, so that OnCreate finds the canvas and client area at their current size.
    Self->Layout();
    if (OnCreate) {
        OnCreate();
    }
}

// No background brush and no redraw on resizing: the canvas paints every pixel, and keeps what
// it has drawn where the window grows.
void TFormDriver::CreateHandle() {
    CreateNative(L"graphpen.Form", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, nullptr, nullptr);
    // The density can be asked only of an existing window, and Layout needs it, so it is read
    // between the two.
    CurrentDpi = WindowDpi(Handle());
    FormCanvas.SetWindow(Handle());
    Layout();
}

void TFormDriver::Show() {
    ShowWindow(Handle(), SW_SHOWDEFAULT);
    UpdateWindow(Handle());
}

// A minimized window keeps, for the program, the place and size it comes back to, as the
// window's own would on a desktop where a minimized window is only hidden.
RECT TFormDriver::WindowRect() const {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    if (IsIconic(Handle()) && GetWindowPlacement(Handle(), &placement)) {
        // This rectangle is in workspace coordinates, which can differ from the screen's by the
        // taskbar's place; Width and Height use only differences, which are the same in both.
        return placement.rcNormalPosition;
    }
    RECT outer{};
    GetWindowRect(Handle(), &outer);
    return outer;
}

// A minimized window has no useful client area, so the canvas's size, left from the last layout,
// stands in for it.
RECT TFormDriver::ClientRect() const {
    RECT client{0, 0, FormCanvas.Surface().Width(), FormCanvas.Surface().Height()};
    if (!IsIconic(Handle())) {
        GetClientRect(Handle(), &client);
    }
    return client;
}

void TFormDriver::Layout() {
    const RECT client = ClientRect();
    if (TStatusBar* bar = Form.StatusBar()) {
        bar->Driver().SetDpi(Dpi());
        bar->Driver().Dock(client.right, client.bottom);
    }
    FormCanvas.FollowRatio(Ratio());
    FormCanvas.Resize(client.right, client.bottom);
    // Comes last, because the content's height includes the status bar's, which docking at a new
    // density may change.
    FitScrollBars();
}

LRESULT TFormDriver::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE:
        // A layout at the minimized size would shrink the canvas and lose the dots drawn on it.
        if (wParam != SIZE_MINIMIZED) {
            Layout();
        }
        return 0;
    case WM_ERASEBKGND:
        // Reports the background as erased, so that nothing is wiped between the old picture and
        // the new and the window does not flicker.
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(Handle(), &paint);
        Paint(dc, paint.rcPaint);
        EndPaint(Handle(), &paint);
        return 0;
    }
    case WM_CHAR:
        TypeCharacter(static_cast<wchar_t>(wParam));
        return 0;
    case WM_CONTEXTMENU:
        if (OpenMenu(lParam)) {
            return 0;
        }
        break;
    case WM_HELP:
        if (Form.OnHelp) {
            Form.OnHelp();
        }
        return TRUE;
    case WM_HSCROLL:
    case WM_VSCROLL:
        UserScroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL: {
        // Stands if the system's setting cannot be read.
        UINT lines = 3;
        SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
        const int notches = GET_WHEEL_DELTA_WPARAM(wParam);
        // `notches` is the raw wheel delta, 120 for a full notch. Multiplying before dividing
        // keeps finer wheels working: at 3 lines a delta of 40 moves 40 * 3 / 120 = 1 ScrollLine.
        // Turning the wheel away from the user is positive and lowers the position.
        ScrollTo(SB_VERT,
                 Vertical.Position - notches * static_cast<int>(lines) * ScrollLine / WHEEL_DELTA);
        return 0;
    }
    case WM_DPICHANGED:
        DpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_ENDSESSION:
        // Nothing is kept, so nothing is lost: the session ends the program at once.
        if (wParam) {
            ExitProcess(0);
        }
        return 0;
    case WM_DESTROY:
        // Ends RunMessageLoop with status 0; only after that does TApplication::Run destroy the
        // form.
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return TNativeWindow::HandleMessage(message, wParam, lParam);
}

// The content reaches to the pictures' right and bottom edges, scrolled back to the origin, and
// below them the status bar; a bar shows while that exceeds the client area. The program never
// scrolls; where a range shrinks below the position, the content comes back with it.
void TFormDriver::FitScrollBars() {
    // Showing or hiding a bar resizes the client area, and the WM_SIZE that follows calls Layout
    // and so this method again. The inner call stops here; the outer one has already worked out
    // both bars.
    if (Fitting || Handle() == nullptr) {
        return;
    }
    Fitting = true;
    const auto [right, bottom] = ImagesReach(Form.Images(), Horizontal.Position, Vertical.Position);
    const int docked = Form.StatusBar() != nullptr ? Form.StatusBar()->Driver().Height() : 0;
    const RECT client = ClientRect();
    const TExtent thickness{MetricForDpi(SM_CXVSCROLL, Dpi()), MetricForDpi(SM_CYHSCROLL, Dpi())};
    // The client area as it would be with neither bar: a width of 383 beside a shown 17-pixel bar
    // counts as 400. Judging from the present client area instead would let a bar's own presence
    // decide whether it is needed.
    const TExtent area{client.right + (Vertical.Shown ? thickness.Width : 0),
                       client.bottom + (Horizontal.Shown ? thickness.Height : 0)};
    const TBarsShown shown =
        FitBars(area, thickness, {Scaled(right, Dpi()), Scaled(bottom, Dpi()) + docked});
    const TExtent inside = ClientExtent(area, thickness, shown);
    const int oldX = Horizontal.Position;
    const int oldY = Vertical.Position;
    // Length, page and position are in 96-dpi units, so a position keeps its meaning when the
    // density changes.
    SetBar(SB_HORZ, {shown.Horizontal, right, Unscaled(inside.Width, Dpi()), oldX});
    SetBar(SB_VERT, {shown.Vertical, bottom + Unscaled(docked, Dpi()),
                     Unscaled(inside.Height, Dpi()), oldY});
    Fitting = false;
    // SetBar may have pulled a position back. From 120 to 50, the content moves by 120 - 50 = 70,
    // right or down.
    if (Horizontal.Position != oldX || Vertical.Position != oldY) {
        ScrollContentBy(oldX - Horizontal.Position, oldY - Vertical.Position);
    }
}

void TFormDriver::SetBar(int bar, TBarState wanted) {
    TBarState& state = bar == SB_HORZ ? Horizontal : Vertical;
    if (!wanted.Shown) {
        // A hidden bar has an empty range, so its position falls to 0 and the content returns to
        // the origin.
        wanted = {};
    }
    // The last position shows the final page: with a length of 900 and a page of 400 it is 500.
    // Content shorter than a page allows only 0.
    wanted.Position = std::clamp(wanted.Position, 0, std::max(0, wanted.Length - wanted.Page));
    if (wanted.Length != state.Length || wanted.Page != state.Page ||
        wanted.Position != state.Position) {
        // The maximum is inclusive, hence the length less one: 0 to 899 with a page of 400 lets
        // the thumb reach 900 - 400 = 500, the same limit as the clamp above.
        SCROLLINFO info{sizeof(info),
                        SIF_RANGE | SIF_PAGE | SIF_POS,
                        0,
                        std::max(0, wanted.Length - 1),
                        static_cast<UINT>(wanted.Page),
                        wanted.Position,
                        0};
        SetScrollInfo(Handle(), bar, &info, TRUE);
    }
    const bool toggled = wanted.Shown != state.Shown;
    // Stored before ShowScrollBar, which can send WM_SIZE at once, so that messages handled
    // meanwhile see the new state.
    state = wanted;
    if (toggled) {
        ShowScrollBar(Handle(), bar, wanted.Shown);
    }
}

// Requests not named here, such as the end of a scroll, leave the position as it is, and ScrollTo
// then does nothing.
void TFormDriver::UserScroll(int bar, int request) {
    const TBarState& state = bar == SB_HORZ ? Horizontal : Vertical;
    int position = state.Position;
    if (request == SB_LINEUP || request == SB_LINEDOWN) {
        position += request == SB_LINEUP ? -ScrollLine : ScrollLine;
    } else if (request == SB_PAGEUP || request == SB_PAGEDOWN) {
        position += request == SB_PAGEUP ? -state.Page : state.Page;
    } else if (request == SB_THUMBTRACK) {
        // The message itself carries only 16 bits of the thumb's position; the scroll info gives
        // all 32.
        SCROLLINFO info{sizeof(info), SIF_TRACKPOS, 0, 0, 0, 0, 0};
        GetScrollInfo(Handle(), bar, &info);
        position = info.nTrackPos;
    } else if (request == SB_TOP || request == SB_BOTTOM) {
        // The length is past the last position; ScrollTo clamps it.
        position = request == SB_TOP ? 0 : state.Length;
    }
    ScrollTo(bar, position);
}

void TFormDriver::ScrollTo(int bar, int position) {
    TBarState& state = bar == SB_HORZ ? Horizontal : Vertical;
    position = std::clamp(position, 0, std::max(0, state.Length - state.Page));
    if (!state.Shown || position == state.Position) {
        return;
    }
    // The content moves against the position: from 100 to 148 the delta is -48, so the content
    // goes up or left by 48.
    const int delta = state.Position - position;
    state.Position = position;
    SetScrollPos(Handle(), bar, position, TRUE);
    ScrollContentBy(bar == SB_HORZ ? delta : 0, bar == SB_VERT ? delta : 0);
}

// The dots move with the content; the pictures keep their place on it.
void TFormDriver::ScrollContentBy(int dx, int dy) {
    // The canvas takes 96-dpi units and scales them itself. It also invalidates the whole window,
    // so the pictures are repainted along with the dots.
    FormCanvas.Scroll(dx, dy);
    ShiftImages(Form.Images(), dx, dy);
}

// The corner goes to the nearest device pixel and the size is rounded up, so no part of a picture
// is left out. At a ratio of 1.5, a left of 3 and a width of 3 give 4.5 each, so the place runs
// from 5 to 10.
RECT TFormDriver::DevicePlace(const TRect& bounds) const {
    const double ratio = Ratio();
    const auto left = static_cast<LONG>(std::lround(bounds.Left * ratio));
    const auto top = static_cast<LONG>(std::lround(bounds.Top * ratio));
    return {left, top, left + static_cast<LONG>(std::ceil(bounds.Width * ratio)),
            top + static_cast<LONG>(std::ceil(bounds.Height * ratio))};
}

void TFormDriver::ImageMoved(const TRect& before, const TRect& after) {
    // The old place must show again what lay beneath the picture, and the new one the picture
    // itself.
    for (const TRect& bounds : {before, after}) {
        const RECT device = DevicePlace(bounds);
        InvalidateRect(Handle(), &device, FALSE);
    }
    FitScrollBars();
}

// Only the dirty rectangle is composed: first the dots, then the pictures in list order, so later
// ones cover earlier ones. The window gets the result in a single copy and never shows a
// half-drawn state.
void TFormDriver::Paint(HDC target, const RECT& dirty) {
    const TDib& surface = FormCanvas.Surface();
    if (Composed.Width() != surface.Width() || Composed.Height() != surface.Height()) {
        Composed = TDib(surface.Width(), surface.Height());
    }
    if (Composed.Empty()) {
        return;
    }
    const int width = dirty.right - dirty.left;
    const int height = dirty.bottom - dirty.top;
    BitBlt(Composed.Dc(), dirty.left, dirty.top, width, height, surface.Dc(), dirty.left, dirty.top,
           SRCCOPY);
    // ShownImages runs parallel to the form's images by index; the revision tells whether an entry
    // still holds the picture's current pixels.
    ShownImages.resize(Form.Images().size());
    for (std::size_t i = 0; i < Form.Images().size(); ++i) {
        TImage& image = *Form.Images()[i];
        const picture::Pixels& pixels = image.Shown(Ratio());
        RECT placed = DevicePlace(image.BoundsRect());
        // The place, rounded up, can be larger than the bitmap, and AlphaBlend fails if its source
        // rectangle reaches outside the source.
        placed.right = std::min<LONG>(placed.right, placed.left + pixels.Width);
        placed.bottom = std::min<LONG>(placed.bottom, placed.top + pixels.Height);
        RECT part;
        if (!IntersectRect(&part, &placed, &dirty)) {
            continue;
        }
        TShownImage& shown = ShownImages[i];
        if (shown.Revision != image.ShownRevision()) {
            shown.Pixels = TDib(pixels.Width, pixels.Height);
            if (!shown.Pixels.Empty()) {
                // Rows follow each other without padding in the DIB, so a single copy from row 0
                // fills the whole picture.
                std::copy(pixels.Argb.begin(), pixels.Argb.end(), shown.Pixels.Row(0));
            }
            shown.Revision = image.ShownRevision();
        }
        if (shown.Pixels.Empty()) {
            continue;
        }
        // 255 leaves the overall opacity alone, so only each pixel's own alpha counts;
        // AC_SRC_ALPHA expects colours already multiplied by it. Source and target sizes are
        // equal, so nothing is stretched.
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        AlphaBlend(Composed.Dc(), part.left, part.top, part.right - part.left,
                   part.bottom - part.top, shown.Pixels.Dc(), part.left - placed.left,
                   part.top - placed.top, part.right - part.left, part.bottom - part.top, blend);
    }
    BitBlt(target, dirty.left, dirty.top, width, height, Composed.Dc(), dirty.left, dirty.top,
           SRCCOPY);
}

// From the keyboard (-1, -1) the menu opens at the pointer while it is over the window, else at
// the client area's corner; a click outside the client area, on the caption or a scroll bar,
// opens the system's own menu there.
bool TFormDriver::OpenMenu(LPARAM where) {
    TPopupMenu* menu = Form.PopupMenu();
    if (menu == nullptr) {
        return false;
    }
    POINT at{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
    const RECT client = ClientRect();
    POINT inside = at;
    if (at.x == -1 && at.y == -1) {
        GetCursorPos(&at);
        inside = at;
        ScreenToClient(Handle(), &inside);
        // Being inside the client rectangle is not enough, as another window may lie on top at
        // that point; a child such as the status bar still has this window as its root.
        if (!PtInRect(&client, inside) || GetAncestor(WindowFromPoint(at), GA_ROOT) != Handle()) {
            at = {0, 0};
            ClientToScreen(Handle(), &at);
        }
    } else if (ScreenToClient(Handle(), &inside), !PtInRect(&client, inside)) {
        // The caller then passes the message on to the default handling.
        return false;
    }
    // The point is in screen coordinates, and a negative result means nothing was chosen. The
    // message still counts as handled then, so no second menu follows.
    const int chosen = menu->Driver().Track(Handle(), at);
    if (chosen >= 0) {
        menu->Items()[static_cast<std::size_t>(chosen)].Click();
    }
    return true;
}

// A character beyond the first plane comes as two WM_CHARs; control characters, and Alt chords,
// which come as WM_SYSCHAR, steer nothing.
void TFormDriver::TypeCharacter(wchar_t unit) {
    if (IS_HIGH_SURROGATE(unit)) {
        // Held until the next WM_CHAR brings the other half.
        HighSurrogate = unit;
        return;
    }
    char32_t character = unit;
    if (IS_LOW_SURROGATE(unit)) {
        if (HighSurrogate == 0) {
            // A low surrogate with no high one before it is dropped.
            return;
        }
        // Each half carries ten bits: 0xD83D and 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 =
        // 0x1F600.
        character = 0x10000 + ((char32_t(HighSurrogate) - 0xD800) << 10) + (unit - 0xDC00);
    }
    // Cleared after an ordinary character too, so that a stray high surrogate cannot pair with a
    // later low one.
    HighSurrogate = 0;
    if (character >= 0x20 && character != 0x7F && Form.OnKeyPress) {
        Form.OnKeyPress(character);
    }
}

// The density first, so that the resize to the suggested rectangle lays the window out at it;
// laid out again, for the size may stay the same.
void TFormDriver::DpiChanged(UINT dpi, const RECT& suggested) {
    CurrentDpi = dpi;
    SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    Layout();
    // Rebuilding the canvas at a new density or size invalidates nothing by itself.
    InvalidateRect(Handle(), nullptr, FALSE);
}
