// A fake window that keeps no log, only the picture's place and whether the latest tick wiped.
#pragma once

#include "animation/animation_view.h"

namespace animation::testing {

class PlacingView : public AnimationView {
public:
    std::int32_t Width = 747;
    std::int32_t Height = 544;
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    int Fills = 0;

    std::int32_t OuterWidth() const override { return Width; }
    std::int32_t OuterHeight() const override { return Height; }
    std::int32_t ClientWidth() const override { return Width - 8; }
    std::int32_t ClientHeight() const override { return Height - 27; }
    std::int32_t PictureLeft() const override { return Left; }
    std::int32_t PictureTop() const override { return Top; }
    void SetPictureLeft(std::int32_t left) override { Left = left; }
    void SetPictureTop(std::int32_t top) override { Top = top; }
    void FillClient() override { ++Fills; }
    void PlotDot(std::int32_t, std::int32_t, Colour) override {}
    void SetPanelText(int, std::string_view) override {}
    void StartTimer() override {}
};

} // namespace animation::testing
