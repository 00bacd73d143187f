// A form as a screen reader sees it: a window named by its caption, holding its widgets and,
// as graphics after them, the pictures it paints.
#pragma once

#include "accessibility/accessible_part.h"
#include "accessibility/picture_description.h"

#include <QAccessibleWidget>

#include <vector>

class FormAccessible : public QAccessibleWidget {
public:
    // The pictures are read when asked for, so that one described later is told of too.
    FormAccessible(QWidget& form, const std::vector<TPictureDescription>& pictures);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    const std::vector<TPictureDescription>& Described;
    mutable AccessibleParts Pictures;
};
