/*
 * Keeps a native menu in step with the component's list of items. Both grow together in AddItem,
 * so the index that Track returns is also the position in MenuItems.
 */
#include "win32/popup_menu_driver.h"

#include "components/popup_menu.h"
#include "win32/wide_text.h"

TPopupMenu::TPopupMenu(TForm&) : Self(std::make_unique<TPopupMenuDriver>()) {}
TPopupMenu::~TPopupMenu() = default;

TMenuItem* TPopupMenu::AddItem(std::string name, std::string caption,
                               std::function<void()> onClick) {
    // Before the caption is moved from, on the next line.
    Self->Append(caption);
    return &MenuItems.emplace_back(std::move(name), std::move(caption), std::move(onClick));
}

TPopupMenuDriver::TPopupMenuDriver() : Menu(CreatePopupMenu()) {}

TPopupMenuDriver::~TPopupMenuDriver() {
    DestroyMenu(Menu);
}

// Item ids start at 1, for TrackPopupMenuEx returns 0 when nothing is chosen.
void TPopupMenuDriver::Append(std::string_view caption) {
    AppendMenuW(Menu, MF_STRING, ++Count, Wide(caption).c_str());
}

// TPM_RETURNCMD makes the call return the id itself: id 3 becomes index 2, and 0, for a menu
// dismissed, becomes -1.
int TPopupMenuDriver::Track(HWND owner, POINT where) const {
    const UINT flags = TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY |
                       (GetSystemMetrics(SM_MENUDROPALIGNMENT) ? TPM_RIGHTALIGN : TPM_LEFTALIGN);
    return static_cast<int>(TrackPopupMenuEx(Menu, flags, where.x, where.y, owner, nullptr)) - 1;
}
