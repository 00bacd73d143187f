// Defaults for variables that the libraries under the toolkit read, set before the toolkit
// starts and only where the user set none.
#pragma once

// With no session bus to join, libdbus would start one of its own through dbus-launch as soon
// as the accessibility bridge asks for the bus: a daemon that outlives the program and a file
// under the home folder. Where that would happen, the session bus is disabled instead; a user's
// address, or a user bus in XDG_RUNTIME_DIR, is used as before.
//
// Qt's window decorations are left to Qt: a compositor that offers to draw frames still tells
// each window who draws it, and may say the client, as sway does for `border csd`; only Qt hears
// that answer. Qt 6.4 loads the GL stack to allow them at all (the memory is in
// docs/performance.md), but a window without a frame cannot be moved or closed.
void SetEnvironmentDefaults();
