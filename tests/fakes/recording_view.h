// The tests' fake window: it remembers, in order, everything the animation told it to do.
#pragma once

#include "animation/animation_view.h"
#include "animation/constants.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace animation::testing {

struct Call {
    enum class Kind {
        SetPictureLeft,
        SetPictureTop,
        FillClient,
        PlotDot,
        SetPanelText,
        StartTimer
    };
    Kind What;
    std::int32_t X = 0; // the new edge, the dot's x, or the panel's number
    std::int32_t Y = 0;
    Colour DotColour = 0;
    std::string Text = {};

    bool operator==(const Call&) const = default;
};

inline Call MoveLeft(std::int32_t left) {
    return {Call::Kind::SetPictureLeft, left};
}
inline Call MoveTop(std::int32_t top) {
    return {Call::Kind::SetPictureTop, top};
}
inline Call Fill() {
    return {Call::Kind::FillClient};
}
inline Call Dot(std::int32_t x, std::int32_t y, Colour colour) {
    return {Call::Kind::PlotDot, x, y, colour};
}
inline Call Panel(int panel, std::string text) {
    return {Call::Kind::SetPanelText, panel, 0, 0, std::move(text)};
}
inline Call TimerStart() {
    return {Call::Kind::StartTimer};
}

inline void PrintTo(const Call& call, std::ostream* out) {
    switch (call.What) {
    case Call::Kind::SetPictureLeft:
        *out << "SetPictureLeft(" << call.X << ")";
        break;
    case Call::Kind::SetPictureTop:
        *out << "SetPictureTop(" << call.X << ")";
        break;
    case Call::Kind::FillClient:
        *out << "FillClient()";
        break;
    case Call::Kind::PlotDot:
        *out << "PlotDot(" << call.X << ", " << call.Y << ", 0x" << std::hex << call.DotColour
             << std::dec << ")";
        break;
    case Call::Kind::SetPanelText:
        *out << "SetPanelText(" << call.X << ", \"" << call.Text << "\")";
        break;
    case Call::Kind::StartTimer:
        *out << "StartTimer()";
        break;
    }
}

// Starts at the design size. The picture's position is remembered, so reading it back shows the
// latest move as a window would. With Logging off only that and the number of wipes are kept,
// for runs that must neither allocate nor grow.
class RecordingView : public AnimationView {
public:
    struct Size {
        std::int32_t Width;
        std::int32_t Height;
    };
    Size Outer{DesignOuterWidth, DesignOuterHeight};
    Size Client{DesignClientWidth, DesignClientHeight};
    std::int32_t Left = 0; // of the picture
    std::int32_t Top = 0;
    int Fills = 0; // logged or not
    bool Logging = true;
    std::vector<Call> Calls;

    // What happened since the previous call of this.
    std::vector<Call> TakeCalls() { return std::exchange(Calls, {}); }

    std::int32_t OuterWidth() const override { return Outer.Width; }
    std::int32_t OuterHeight() const override { return Outer.Height; }
    std::int32_t ClientWidth() const override { return Client.Width; }
    std::int32_t ClientHeight() const override { return Client.Height; }
    std::int32_t PictureLeft() const override { return Left; }
    std::int32_t PictureTop() const override { return Top; }

    void SetPictureLeft(std::int32_t left) override {
        Left = left;
        Log(MoveLeft(left));
    }
    void SetPictureTop(std::int32_t top) override {
        Top = top;
        Log(MoveTop(top));
    }
    void FillClient() override {
        ++Fills;
        Log(Fill());
    }
    void PlotDot(std::int32_t x, std::int32_t y, Colour colour) override { Log(Dot(x, y, colour)); }
    // The copy of a long text allocates, so it is made only when kept.
    void SetPanelText(int panel, std::string_view text) override {
        if (Logging) {
            Calls.push_back(Panel(panel, std::string(text)));
        }
    }
    void StartTimer() override { Log(TimerStart()); }

private:
    void Log(Call call) {
        if (Logging) {
            Calls.push_back(std::move(call));
        }
    }
};

} // namespace animation::testing
