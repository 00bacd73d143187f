// The form's members that are the same on every back end: the components each back end makes
// for the form.
#include "components/form.h"

#include "components/popup_menu.h"
#include "components/timer.h"

TTimer* TForm::AddTimer() {
    return FormTimers.emplace_back(std::make_unique<TTimer>(*this)).get();
}

TPopupMenu* TForm::AddPopupMenu() {
    return FormMenus.emplace_back(std::make_unique<TPopupMenu>(*this)).get();
}
