#include "platform/accessible_factory.h"

#include <QAccessible>
#include <QObject>

#include <unordered_map>

namespace {

// Qt's accessibility has one factory list for the whole process, so the registrations are one
// table too.
std::unordered_map<const QObject*, std::function<QAccessibleInterface*()>>& Registered() {
    static std::unordered_map<const QObject*, std::function<QAccessibleInterface*()>> table;
    return table;
}

QAccessibleInterface* CreateInterface(const QString&, QObject* object) {
    const auto found = Registered().find(object);
    return found != Registered().end() ? found->second() : nullptr;
}

} // namespace

void RegisterAccessible(QObject& object, std::function<QAccessibleInterface*()> create) {
    static const bool installed = [] {
        QAccessible::installFactory(CreateInterface);
        return true;
    }();
    static_cast<void>(installed);
    Registered()[&object] = std::move(create);
}

void UnregisterAccessible(const QObject& object) {
    Registered().erase(&object);
}
