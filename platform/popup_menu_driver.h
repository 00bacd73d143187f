// A popup menu over Qt: a QMenu with an action for each item.
#pragma once

#include <QMenu>

class TPopupMenuDriver : public QMenu {
public:
    explicit TPopupMenuDriver(QWidget* owner);
};
