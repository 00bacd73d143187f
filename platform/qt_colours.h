// The components' colours as Qt takes them.
#pragma once

#include "components/colours.h"

#include <QColor>

// Red in the low byte.
inline QColor ToQColor(TColor colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}
