// Drawing on a form's client area. What is drawn is kept by the back end, so that it survives
// the window being covered, and only the pixels changed are scheduled for repaint.
#pragma once

#include "components/colours.h"
#include "components/rect.h"

class TCanvasDriver;

class TCanvas {
public:
    explicit TCanvas(TCanvasDriver& driver) : Self(driver) {}

    // Outside the surface it does nothing.
    void SetPixel(int x, int y, TColor colour);
    // Fills with the background colour.
    void FillRect(const TRect& rect);

    TCanvasDriver& Driver() const { return Self; }

private:
    TCanvasDriver& Self;
};
