#include "accessibility/accessible_factory.h"

#include "platform/form.h"
#include "accessibility/form_accessible.h"
#include "platform/status_bar.h"
#include "accessibility/status_bar_accessible.h"

#include <QAccessible>

namespace {

// The interface `make` gives a Control, when Qt asks for the Control class itself.
template <class Control, class Make>
QAccessibleInterface* MadeFor(const QString& className, QObject* object, Make make) {
    if (className != QLatin1StringView(Control::staticMetaObject.className())) {
        return nullptr;
    }
    Control* control = qobject_cast<Control*>(object);
    return control != nullptr ? make(*control) : nullptr;
}

// Qt asks with the name of each class of the object, the most derived first: a form of the
// program's own, such as TForm1, is asked for as TForm.
QAccessibleInterface* CreateInterface(const QString& className, QObject* object) {
    if (QAccessibleInterface* form = MadeFor<TForm>(className, object, [](TForm& made) {
            return new FormAccessible(made);
        })) {
        return form;
    }
    return MadeFor<TStatusBar>(className, object,
                               [](TStatusBar& made) { return new StatusBarAccessible(made); });
}

} // namespace

void InstallAccessibleFactory() {
    QAccessible::installFactory(CreateInterface);
}
