// Qt's own window decorations left out where the Wayland compositor draws the frame itself.
#pragma once

// Where the compositor offers server-side decorations (zxdg_decoration_manager_v1: KWin and the
// wlroots compositors), Qt 6.4 never draws its own, yet deciding so brings up EGL, and Mesa
// loads its LLVM-linked driver: on sway a peak RSS of 85 MiB instead of 33 MiB. There the
// program starts with QT_WAYLAND_DISABLE_WINDOWDECORATION=1, unless the user set it; Qt then
// still asks the compositor for its frame. Elsewhere, weston and GNOME included, nothing changes.
void LeaveDecorationsToCompositor();
