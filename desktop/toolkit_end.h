// The toolkit's end, once the main window is gone.
#pragma once

#include <QApplication>

#include <memory>

// Tears the toolkit down, except on Wayland: there the process ends here with `status`, without
// Qt's teardown, which may never finish (see toolkit_end.cpp).
void EndToolkit(std::unique_ptr<QApplication> toolkit, int status);
