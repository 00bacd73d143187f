#include "platform/popup_menu_driver.h"

#include "components/form.h"
#include "components/popup_menu.h"
#include "platform/form_driver.h"

TPopupMenuDriver::TPopupMenuDriver(QWidget* owner) : QMenu(owner) {
    // A click closes the menu before the item fires; an item pressed in another way, as by a
    // screen reader's action, leaves it open unless it is closed here.
    connect(this, &QMenu::triggered, this, [this] {
        if (isVisible()) {
            hide();
        }
    });
}

TPopupMenu::TPopupMenu(TForm& owner) : Self(std::make_unique<TPopupMenuDriver>(&owner.Driver())) {
    TFormDriver& form = owner.Driver();
    QObject::connect(Self.get(), &QMenu::aboutToHide, &form, [&form] { form.PopupClosed(); });
}

TPopupMenu::~TPopupMenu() = default;

TMenuItem* TPopupMenu::AddItem(std::string name, std::string caption,
                               std::function<void()> onClick) {
    TMenuItem& item =
        MenuItems.emplace_back(std::move(name), std::move(caption), std::move(onClick));
    QAction* action = Self->addAction(QString::fromUtf8(item.Caption()));
    action->setObjectName(QString::fromUtf8(item.Name()));
    QObject::connect(action, &QAction::triggered, Self.get(), [&item] { item.Click(); });
    return &item;
}
