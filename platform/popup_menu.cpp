#include "platform/popup_menu.h"

TMenuItem::TMenuItem(const QString& caption, QObject* owner) : QAction(caption, owner) {
    connect(this, &QAction::triggered, this, [this] {
        if (OnClick) {
            OnClick();
        }
    });
}
