// A picture control: it has no window of its own, only a place on its form's client area, where
// the form paints it over the canvas. The picture is scaled to the control's size.
#pragma once

#include "components/bitmap.h"
#include "components/rect.h"
#include "components/scroll_fit.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TImage {
public:
    // `moved` hears of every move or change of look, with the rectangles before and after: the
    // form that paints the control repaints both.
    using MoveHandler = std::function<void(const TRect& before, const TRect& after)>;
    explicit TImage(MoveHandler moved) : Moved(std::move(moved)) {}
    TImage(const TImage&) = delete;
    TImage& operator=(const TImage&) = delete;

    // The edges as assigned, in client coordinates; an assignment of the current value does
    // nothing.
    int Left() const { return LeftEdge; }
    int Top() const { return TopEdge; }
    void SetLeft(int left) { MoveTo(left, TopEdge); }
    void SetTop(int top) { MoveTo(LeftEdge, top); }
    void SetBounds(int left, int top, int width, int height);
    // Moves by (dx, dy), as when the form's content scrolls; the edges saturate at the limits.
    void ShiftBy(int dx, int dy);
    // Where the control lies. Far beyond any screen it is kept at a distance whose far edges
    // still fit an int, out of sight all the same.
    TRect BoundsRect() const;

    void SetPicture(TBitmap picture);
    // The picture as shown at `ratio` device pixels to a pixel; drawn again only for another
    // ratio or after a change, not on every move.
    const picture::Pixels& Shown(double ratio);
    // Changes whenever Shown draws the picture anew, for a back end that keeps a copy of it.
    int ShownRevision() const { return Revision; }
    // What a screen reader calls the picture; UTF-8.
    const std::string& Name() const { return SpokenName; }
    void SetName(std::string name) { SpokenName = std::move(name); }

private:
    void MoveTo(int left, int top);

    MoveHandler Moved;
    int LeftEdge = 0;
    int TopEdge = 0;
    int Width = 0;
    int Height = 0;
    TBitmap Picture;
    std::string SpokenName;
    picture::Pixels Cached;
    double CachedRatio = 0;
    int Revision = 0;
};

using TImages = std::vector<std::unique_ptr<TImage>>;

// How far the pictures reach, right and down, on content scrolled by (scrolledX, scrolledY) and
// taken back to the origin.
TExtent ImagesReach(const TImages& images, int scrolledX, int scrolledY);
// The content scrolled by (dx, dy): the pictures keep their place on it.
void ShiftImages(const TImages& images, int dx, int dy);
