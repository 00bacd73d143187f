// What a key press types, as the steering keys understand it.
#pragma once

#include <QString>

class QKeyEvent;

// The press's text, or none when the press is a shortcut: Alt or Super held without AltGr.
// Ctrl chords need no rule here, their text is a control character.
QString TypedText(const QKeyEvent& event);
