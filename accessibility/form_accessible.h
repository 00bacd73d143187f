// A form as a screen reader sees it: a window named by its caption, holding its widgets and,
// as graphics after them, the pictures it paints.
#pragma once

#include "accessibility/accessible_part.h"

#include <QAccessibleWidget>

#include <vector>

class TForm;

class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(TForm& form);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    TForm& Form;
    mutable AccessibleParts Pictures;
};
