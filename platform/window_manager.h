// Whether a window manager will ever frame a top-level window.
#pragma once

class QWindow;

// On X11, true when no window manager runs on the window's screen: the window then never gets
// a frame. Elsewhere false, where the platform frames windows itself or reports no frame.
bool WindowManagerMissing(const QWindow& window);
