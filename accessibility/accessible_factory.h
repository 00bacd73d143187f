// Makes the status bar's panels and the form's pictures visible to screen readers.
#pragma once

// Gives Qt's accessibility the interfaces of our controls. Called once the application object
// exists: Qt forgets its factories with it, and keeps one of each however often it is given.
void InstallAccessibleFactory();
