#include "platform/key_text.h"

#include <QKeyEvent>

QString TypedText(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool shortcut = modifiers & (Qt::AltModifier | Qt::MetaModifier);
    // A layout's third level is reached with AltGr, which some systems report as Alt besides.
    if (shortcut && !(modifiers & Qt::GroupSwitchModifier)) {
        return {};
    }
    return event.text();
}
