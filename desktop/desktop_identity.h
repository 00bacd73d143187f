// How the desktop knows graphpen: the desktop entry its windows belong to, and their icon.
#pragma once

// Call once the application object exists and before the first window is shown: Wayland
// compositors read the app id when the window is mapped.
void ClaimDesktopIdentity();

// The icon of every window of the program; windows already shown take it on.
void ClaimWindowIcon();
