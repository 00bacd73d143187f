// A context menu of plain items, each with a click event.
#pragma once

#include <QAction>
#include <QMenu>

#include <functional>

class TMenuItem : public QAction {
public:
    TMenuItem(const QString& caption, QObject* owner);

    std::function<void()> OnClick;
};

class TPopupMenu : public QMenu {
public:
    explicit TPopupMenu(QWidget* owner);

    void Add(TMenuItem* item) { addAction(item); }
    // Opens without blocking: the timer keeps ticking while the menu is open.
    void Popup(const QPoint& globalPosition) { popup(globalPosition); }
};
