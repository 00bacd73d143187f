// Which scroll bars a form shows, from its area, the room a bar takes and how far its content
// reaches: the same rule on every back end.
#pragma once

struct TBarsShown {
    bool Horizontal = false;
    bool Vertical = false;
};

struct TExtent {
    int Width = 0;
    int Height = 0;
};

// A bar in one direction takes room from the other, so a second pass settles both.
constexpr TBarsShown FitBars(TExtent area, TExtent thickness, TExtent content) {
    TBarsShown shown;
    for (int pass = 0; pass < 2; ++pass) {
        shown.Horizontal = content.Width > area.Width - (shown.Vertical ? thickness.Width : 0);
        shown.Vertical = content.Height > area.Height - (shown.Horizontal ? thickness.Height : 0);
    }
    return shown;
}

// The area inside the frame less the room the shown bars take.
constexpr TExtent ClientExtent(TExtent area, TExtent thickness, TBarsShown shown) {
    return {area.Width - (shown.Vertical ? thickness.Width : 0),
            area.Height - (shown.Horizontal ? thickness.Height : 0)};
}
