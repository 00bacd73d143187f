// A popup menu of plain string items, opened with TrackPopupMenuEx, which returns the item
// chosen.
#pragma once

#include <windows.h>

#include <string_view>

class TPopupMenuDriver {
public:
    TPopupMenuDriver();
    ~TPopupMenuDriver();
    TPopupMenuDriver(const TPopupMenuDriver&) = delete;
    TPopupMenuDriver& operator=(const TPopupMenuDriver&) = delete;

    void Append(std::string_view caption);
    // Opens the menu at `where` on the screen for `owner`; the index of the item chosen, or -1.
    int Track(HWND owner, POINT where) const;

private:
    HMENU Menu;
    UINT Count = 0;
};
