#include "platform/colours.h"

#include <QGuiApplication>
#include <QPalette>

QColor ToQColor(TColor colour) {
    if (colour == clBtnHighlight) {
        return QGuiApplication::palette().color(QPalette::Light);
    }
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}
