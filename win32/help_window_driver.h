// The help: a window in the desktop's normal frame, owned by the form and not modal, its page
// as the text of a static control, which a screen reader reads as it is. Escape closes it.
#pragma once

#include "win32/native_window.h"

#include <windows.h>

class TFormDriver;
struct THelpPage;

class THelpWindowDriver : public TNativeWindow {
public:
    explicit THelpWindowDriver(TFormDriver& owner) : Owner(owner) {}
    ~THelpWindowDriver() override;

    void Show(const THelpPage& page);

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Create();
    void FollowDpi(UINT dpi);

    TFormDriver& Owner;
    HWND Text = nullptr;
    HFONT Font = nullptr;
};
