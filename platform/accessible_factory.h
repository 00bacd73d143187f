// Makes the status bar's panels and the form's pictures visible to screen readers.
#pragma once

#include <functional>

class QAccessibleInterface;
class QObject;

// Our controls declare no meta-object of their own, so Qt cannot tell them from the toolkit
// class they derive from: each one registers how its interface is made, and the factory finds
// it by the object's address.
void RegisterAccessible(QObject& object, std::function<QAccessibleInterface*()> create);
// From the start of the object's destructor on, Qt gets no interface made for it.
void UnregisterAccessible(const QObject& object);
