/*
 * Ties a Win32 window to a C++ object. CreateNative passes the object to the system, WindowProc
 * stores it in the window's user data at WM_NCCREATE, and later messages find it there and go to
 * the virtual HandleMessage. The link is cut either by DestroyNative or at WM_NCDESTROY, and
 * Handle() is null from then on.
 */
#include "win32/native_window.h"

#include "win32/resources.h"

TNativeWindow::~TNativeWindow() {
    DestroyNative();
}

void TNativeWindow::CreateNative(const wchar_t* className, DWORD style, HWND owner,
                                 HBRUSH background) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    // The class is registered once per name, so a later window of the same name gets the first
    // one's background, whatever it passes.
    if (!GetClassInfoExW(instance, className, &windowClass)) {
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = instance;
        windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(ProgramIcon));
        // The icon's own small size, not the large one shrunk.
        windowClass.hIconSm = static_cast<HICON>(
            LoadImageW(instance, MAKEINTRESOURCEW(ProgramIcon), IMAGE_ICON,
                       GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = background;
        windowClass.lpszClassName = className;
        RegisterClassExW(&windowClass);
    }
    CreateWindowExW(0, className, L"", style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                    CW_USEDEFAULT, owner, nullptr, instance, this);
}

void TNativeWindow::DestroyNative() {
    if (Window != nullptr) {
        const HWND window = Window;
        // The link is cut before the window is destroyed: DestroyWindow sends messages, and in a
        // destructor the derived part that would handle them may already be gone.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        Window = nullptr;
        DestroyWindow(window);
    }
}

LRESULT TNativeWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(Window, message, wParam, lParam);
}

LRESULT CALLBACK TNativeWindow::WindowProc(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
    // Set here and not from CreateWindowExW's result, so that Handle() already works for messages
    // sent during creation. Those that come before this one find no object and take the default
    // handling.
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<TNativeWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->Window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<TNativeWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    const LRESULT result = self->HandleMessage(message, wParam, lParam);
    // The last message a window gets; the object stays and can create another window.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->Window = nullptr;
    }
    return result;
}
