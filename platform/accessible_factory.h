// Makes the status bar's panels and the form's pictures visible to screen readers.
#pragma once

// Installs the interfaces with Qt's accessibility; calling it again does nothing.
void InstallAccessibleInterfaces();
