#include "accessibility/accessible_factory.h"

#include "accessibility/form_accessible.h"
#include "accessibility/status_bar_accessible.h"
#include "platform/form_driver.h"
#include "platform/status_bar_driver.h"

#include <QAccessible>

void InstallAccessibleFactory() {
    // Qt asks with each class name of the object, the most derived first: the object's own class
    // answers at the first ask.
    QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
        if (auto* form = qobject_cast<TFormDriver*>(object)) {
            return new FormAccessible(*form);
        }
        if (auto* bar = qobject_cast<TStatusBarDriver*>(object)) {
            return new StatusBarAccessible(*bar);
        }
        if (auto* grip = qobject_cast<TSizeGrip*>(object)) {
            return new SizeGripAccessible(*grip);
        }
        return nullptr;
    });
}
