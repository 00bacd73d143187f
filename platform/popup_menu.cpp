// The popup menu's members over Qt: a QMenu of the form's window, with an action for each item.
#include "components/popup_menu.h"

#include "components/form.h"
#include "platform/form_driver.h"
#include "platform/popup_menu_driver.h"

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
