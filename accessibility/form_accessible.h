// A form as a screen reader sees it: a window named by its caption, holding its widgets and,
// as graphics after them, the pictures it paints.
#pragma once

#include "accessibility/accessible_with_parts.h"

class TFormDriver;

class FormAccessible : public AccessibleWithParts {
public:
    explicit FormAccessible(TFormDriver& form);
};
