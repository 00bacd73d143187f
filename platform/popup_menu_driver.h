// A popup menu over Qt: a QMenu with an action for each item.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QMenu>

class TPopupMenuDriver : public QMenu, private QAbstractNativeEventFilter {
public:
    explicit TPopupMenuDriver(QWidget* owner);
    ~TPopupMenuDriver() override;
    TPopupMenuDriver(const TPopupMenuDriver&) = delete;
    TPopupMenuDriver& operator=(const TPopupMenuDriver&) = delete;

private:
    // Hears, while the menu is open, whether another program destroys its window.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};
