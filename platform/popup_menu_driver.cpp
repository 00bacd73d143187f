#include "platform/popup_menu_driver.h"

#include "platform/x11_window.h"

#include <QCoreApplication>

TPopupMenuDriver::TPopupMenuDriver(QWidget* owner) : QMenu(owner) {
    // A click closes the menu before the item fires; an item pressed in another way, as by a
    // screen reader's action, leaves it open unless it is closed here.
    connect(this, &QMenu::triggered, this, [this] {
        if (isVisible()) {
            hide();
        }
    });
    // Only while it is open, so that a closed menu costs no event anything.
    connect(this, &QMenu::aboutToShow, this,
            [this] { QCoreApplication::instance()->installNativeEventFilter(this); });
    connect(this, &QMenu::aboutToHide, this,
            [this] { QCoreApplication::instance()->removeNativeEventFilter(this); });
}

TPopupMenuDriver::~TPopupMenuDriver() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

// Qt is not told that another program destroyed the open menu's window: the menu stayed open
// in Qt's eyes, invisible, and took every key and the next click, and opened again it mapped
// the window that was gone. Closed, and rid of that window, it opens again in a new one.
bool TPopupMenuDriver::nativeEventFilter(const QByteArray& eventType, void* message,
                                         qintptr* /*result*/) {
    if (TellsDestroyed(eventType, message, *this)) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                hide();
                destroy();
            },
            Qt::QueuedConnection);
    }
    return false;
}
