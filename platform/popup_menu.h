// A context menu of plain items; an item's click is its QAction::triggered.
#pragma once

#include <QAction>
#include <QMenu>

using TMenuItem = QAction;

class TPopupMenu : public QMenu {
public:
    explicit TPopupMenu(QWidget* owner);
};
