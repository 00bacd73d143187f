#include "platform/popup_menu.h"

TPopupMenu::TPopupMenu(QWidget* owner) : QMenu(owner) {
    // A click closes the menu before the item fires; an item pressed in another way, as by a
    // screen reader's action, leaves it open unless it is closed here.
    connect(this, &QMenu::triggered, this, [this] {
        if (isVisible()) {
            hide();
        }
    });
}
