// The components' rectangles as Qt takes them.
#pragma once

#include "components/rect.h"

#include <QRect>

inline QRect ToQRect(const TRect& rect) {
    return {rect.Left, rect.Top, rect.Width, rect.Height};
}
