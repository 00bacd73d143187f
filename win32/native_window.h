// A window of a class of ours whose messages a member function handles: `this` rides in on
// CreateWindowEx's last argument and stays in the window's user data.
#pragma once

#include <windows.h>

class TNativeWindow {
public:
    TNativeWindow() = default;
    virtual ~TNativeWindow();
    TNativeWindow(const TNativeWindow&) = delete;
    TNativeWindow& operator=(const TNativeWindow&) = delete;

    // None before it is made, and none again once it is destroyed, by us or by another program.
    HWND Handle() const { return Window; }

protected:
    // A class with no background brush paints every pixel itself.
    void CreateNative(const wchar_t* className, DWORD style, HWND owner, HBRUSH background);
    // The window goes, and no message reaches this object any more.
    void DestroyNative();
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND Window = nullptr;
};
