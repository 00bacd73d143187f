// What the X server says of the program's own windows, through Qt's connection to it.
#pragma once

struct xcb_connection_t;
class QWidget;

// Qt's own connection to the X server; null on any other platform.
xcb_connection_t* X11Connection();

// Whether the X server no longer has the widget's native window: another client destroyed it,
// as `xdotool windowclose` does, and Qt, which is not told, takes it to be there still. One
// round trip; false off X11 and for a widget without a native window.
bool DestroyedOnX11(const QWidget& widget);
