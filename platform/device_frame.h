// The window manager's frame around a top-level window, in device pixels.
#pragma once

#include <QMargins>

#include <optional>

class QWindow;

// On X11, as the window manager states it; elsewhere unknown. The toolkit's own frame margins
// are rounded to whole pixels of the scaled layout, side by side, which at a scale such as 1.5
// puts the outer size a device pixel or two off.
std::optional<QMargins> DeviceFrameMargins(const QWindow& window);
