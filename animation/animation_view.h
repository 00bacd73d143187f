// What the animation asks of the window it draws in.
#pragma once

#include "animation/colour.h"

#include <cstdint>
#include <string_view>

namespace animation {

class AnimationView {
public:
    virtual ~AnimationView() = default;

    // Outer size, frame and caption bar included.
    virtual std::int32_t OuterWidth() const = 0;
    virtual std::int32_t OuterHeight() const = 0;
    virtual std::int32_t ClientWidth() const = 0;
    virtual std::int32_t ClientHeight() const = 0;

    virtual std::int32_t PictureLeft() const = 0;
    virtual std::int32_t PictureTop() const = 0;
    virtual void SetPictureLeft(std::int32_t left) = 0;
    virtual void SetPictureTop(std::int32_t top) = 0;

    // Solid white over (0, 0) to (ClientWidth, ClientHeight).
    virtual void FillClient() = 0;
    // A point outside the drawing surface has no effect.
    virtual void PlotDot(std::int32_t x, std::int32_t y, Colour colour) = 0;
    // Panels 0 to 4 of the status line; the text is UTF-8.
    virtual void SetPanelText(int panel, std::string_view text) = 0;
    virtual void StartTimer() = 0;
};

} // namespace animation
