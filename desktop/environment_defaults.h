// Defaults for variables that the libraries under the toolkit read, set before the toolkit
// starts and only where the user set none.
#pragma once

// With no session bus to join, libdbus would start one of its own through dbus-launch as soon
// as the accessibility bridge asks for the bus: a daemon that outlives the program and a file
// under the home folder. Where that would happen, the session bus is disabled instead; a user's
// address, or a user bus in XDG_RUNTIME_DIR, is used as before.
void SetEnvironmentDefaults();

// Part of the defaults: where the program will start on Wayland and the compositor offers to
// draw the frame (zxdg_decoration_manager_v1: KWin, the wlroots compositors), Qt's decorations
// are left out, for Qt 6.4 loads the GL stack only to decide it needs none (the memory is in
// docs/performance.md). Weston and GNOME keep Qt's.
void LeaveDecorationsToCompositor();
