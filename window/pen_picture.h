// The picture of a ballpoint pen used by the program.
#pragma once

#include "components/bitmap.h"

// A 90 x 72 picture of a pen on a transparent background, its writing tip at the top-left
// corner, drawn at whatever resolution the screen has.
TBitmap PenPicture();
