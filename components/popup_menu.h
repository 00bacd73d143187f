// A context menu of plain items, opened by the platform's own gestures over its form.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

class TForm;
class TPopupMenuDriver;

class TMenuItem {
public:
    TMenuItem(std::string name, std::string caption, std::function<void()> onClick)
        : ItemName(std::move(name)), ItemCaption(std::move(caption)), OnClick(std::move(onClick)) {}

    const std::string& Name() const { return ItemName; }
    // UTF-8.
    const std::string& Caption() const { return ItemCaption; }
    void Click() const {
        if (OnClick) {
            OnClick();
        }
    }

private:
    std::string ItemName;
    std::string ItemCaption;
    std::function<void()> OnClick;
};

class TPopupMenu {
public:
    // Owned by its form, and made through TForm::AddPopupMenu.
    explicit TPopupMenu(TForm& owner);
    ~TPopupMenu();
    TPopupMenu(const TPopupMenu&) = delete;
    TPopupMenu& operator=(const TPopupMenu&) = delete;

    // Appended at the end; a click on it calls `onClick`.
    TMenuItem* AddItem(std::string name, std::string caption, std::function<void()> onClick);
    const std::deque<TMenuItem>& Items() const { return MenuItems; }

    TPopupMenuDriver& Driver() const { return *Self; }

private:
    // A deque, so that items keep their place in memory as more are added.
    std::deque<TMenuItem> MenuItems;
    std::unique_ptr<TPopupMenuDriver> Self;
};
