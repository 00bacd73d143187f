// A fake window whose sizes the input sets, and which records what one operation asked of it.
#pragma once

#include "animation/animation_view.h"

#include <array>
#include <cstdint>
#include <string>

namespace fuzz {

struct Dot {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    animation::Colour DotColour = 0;
};

class CheckingView : public animation::AnimationView {
public:
    static constexpr int PanelCount = 5;

    struct Size {
        std::int32_t Width;
        std::int32_t Height;
    };
    // The design size; the input changes both at will, a client larger than the outer size
    // included.
    Size Outer{747, 544};
    Size Client{739, 517};
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::array<std::string, PanelCount> PanelTexts;

    // Since the latest Forget().
    int Calls = 0;
    int Fills = 0;
    int Dots = 0;
    int Moves = 0;
    int TimerStarts = 0;
    std::array<int, PanelCount> PanelWrites{};
    Dot LatestDot;

    void Forget();

    std::int32_t OuterWidth() const override { return Outer.Width; }
    std::int32_t OuterHeight() const override { return Outer.Height; }
    std::int32_t ClientWidth() const override { return Client.Width; }
    std::int32_t ClientHeight() const override { return Client.Height; }
    std::int32_t PictureLeft() const override { return Left; }
    std::int32_t PictureTop() const override { return Top; }
    void SetPictureLeft(std::int32_t left) override;
    void SetPictureTop(std::int32_t top) override;
    void FillClient() override;
    void PlotDot(std::int32_t x, std::int32_t y, animation::Colour colour) override;
    void SetPanelText(int panel, std::string_view text) override;
    void StartTimer() override;
};

} // namespace fuzz
