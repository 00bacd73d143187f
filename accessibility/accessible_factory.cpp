#include "accessibility/accessible_factory.h"

#include "accessibility/form_accessible.h"
#include "accessibility/status_bar_accessible.h"
#include "platform/form.h"
#include "platform/status_bar.h"

#include <QAccessible>

void InstallAccessibleFactory() {
    // Qt asks with each class name of the object, the most derived first: the object's own class
    // answers at the first ask, so that a form of the program's own, such as TForm1, is a form.
    QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
        if (auto* form = qobject_cast<TForm*>(object)) {
            return new FormAccessible(*form);
        }
        if (auto* bar = qobject_cast<TStatusBar*>(object)) {
            return new StatusBarAccessible(*bar);
        }
        return nullptr;
    });
}
