// The help window over Qt: a dialog the form owns, its text laid out as rich text.
#pragma once

#include <QDialog>
#include <QPointer>

struct THelpPage;

class THelpWindowDriver {
public:
    explicit THelpWindowDriver(QWidget& owner) : Owner(owner) {}
    THelpWindowDriver(const THelpWindowDriver&) = delete;
    THelpWindowDriver& operator=(const THelpWindowDriver&) = delete;
    ~THelpWindowDriver() { delete Window; }

    void Show(const THelpPage& page);
    // The window shown last, if it is still there.
    QDialog* Shown() const { return Window; }

private:
    QWidget& Owner;
    QPointer<QDialog> Window;
};
