// What the X server says of the program's own windows, through Qt's connection to it.
#pragma once

#include <QtGlobal>

struct xcb_connection_t;
class QByteArray;
class QWidget;

// Qt's own connection to the X server; null on any other platform.
xcb_connection_t* X11Connection();

// Whether the X server no longer has the widget's native window: another client destroyed it,
// as `xdotool windowclose` does, and Qt, which is not told, takes it to be there still. One
// round trip; false off X11 and for a widget without a native window.
bool DestroyedOnX11(const QWidget& widget);

// Whether a native event, as a native event filter hears it, is the X server's news that the
// widget's native window was destroyed. Qt forgets the id of a window it destroys itself before
// the news comes, so news of an id the widget holds comes from another client's doing.
bool TellsDestroyed(const QByteArray& eventType, const void* message, const QWidget& widget);
