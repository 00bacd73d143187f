// The window manager's frame around a form: guessed until the window system reports it, then
// followed, so that the outer size stays the one the layout asked for.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QSize>
#include <QTimer>

#include <chrono>

class QWidget;
class QWindow;

// Hears the X server's events for the window manager's statements of the frame.
class TFormFrame : public QAbstractNativeEventFilter {
public:
    // `window` is the top-level widget framed; it outlives the frame.
    explicit TFormFrame(QWidget& window);

    // Until the window system reports the frame, it is taken to be that of the desktop the
    // layout was designed on; with no window manager there is none.
    QSize Size() const { return FrameSize; }
    // The outer size the layout asks for, kept until the real frame is known.
    void Lay(QSize outer) { LaidOuter = outer; }

    // The window was shown.
    void Shown();
    // The window moved or changed its state: the frame may have been reported or changed.
    void Follow();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    // At most 10 s of asks, for a window that stays off the screen, as one started minimized.
    static constexpr std::chrono::milliseconds AskInterval{250};
    static constexpr int MostAsks = 40;

    void AskForFrame();
    bool Stated(QSize reported, const QWindow& handle) const;
    void DropWithoutWindowManager();
    QSize ClientWithin(QSize outer, const QWindow& handle) const;

    QWidget& Window;
    QSize FrameSize{8, 27};
    QSize LaidOuter;
    // Whether the window system has reported the real frame yet.
    bool Reported = false;
    QTimer Asking;
    int AsksLeft = 0;
};
