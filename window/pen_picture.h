// Paints the picture of a ballpoint pen used by the program.
#pragma once

#include <QImage>

// Returns a 90 x 72 RGB888 picture of a pen on pure white, its writing tip at the top-left corner.
QImage PaintPenPicture();
