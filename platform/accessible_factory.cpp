#include "platform/accessible_factory.h"

#include "platform/form.h"
#include "platform/form_accessible.h"
#include "platform/status_bar.h"
#include "platform/status_bar_accessible.h"

#include <QAccessible>

namespace {

// Our controls declare no meta-object of their own, so Qt asks for them by the class name of
// the toolkit class they derive from.
QAccessibleInterface* CreateInterface(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget")) {
        return nullptr;
    }
    if (auto* bar = dynamic_cast<TStatusBar*>(object)) {
        return new StatusBarAccessible(*bar);
    }
    if (auto* form = dynamic_cast<TForm*>(object)) {
        return new FormAccessible(*form);
    }
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces() {
    QAccessible::installFactory(CreateInterface);
}
