// Another client may destroy the main window, as `xdotool windowclose` does. The toolkit sends
// no event for it and runs on with no window until it is killed. While a DestroyedWindowGuard
// lives, that ends the event loop with status 1 after one line on standard error instead.
#pragma once

#include <QAbstractNativeEventFilter>

class QWidget;

class DestroyedWindowGuard : public QAbstractNativeEventFilter {
public:
    // Watches the native window that the top-level `window` has whenever the X server reports
    // one destroyed.
    explicit DestroyedWindowGuard(const QWidget& window);
    ~DestroyedWindowGuard() override;
    DestroyedWindowGuard(const DestroyedWindowGuard&) = delete;
    DestroyedWindowGuard& operator=(const DestroyedWindowGuard&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    const QWidget& Window;
};
