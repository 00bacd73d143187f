// The window system may take the main window away: a broken connection to the display, after
// which the toolkit ends the process under its running event loop, or another client destroying
// the window (`xdotool windowclose`), of which the toolkit says nothing and runs on. While a
// WindowLossGuard lives, either ends the program with one line on standard error and status 1.
#pragma once

#include <QAbstractNativeEventFilter>

class QWidget;

class WindowLossGuard : public QAbstractNativeEventFilter {
public:
    // Once the toolkit has started; `window` is the main window, whatever native window it has.
    explicit WindowLossGuard(const QWidget& window);
    ~WindowLossGuard() override;
    WindowLossGuard(const WindowLossGuard&) = delete;
    WindowLossGuard& operator=(const WindowLossGuard&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    const QWidget& Window;
};
