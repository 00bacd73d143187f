#include "checking_view.h"

#include "require.h"

namespace fuzz {

void CheckingView::Forget() {
    Calls = 0;
    Fills = 0;
    Dots = 0;
    Moves = 0;
    TimerStarts = 0;
    PanelWrites = {};
}

void CheckingView::SetPictureLeft(std::int32_t left) {
    ++Calls;
    ++Moves;
    Left = left;
}

void CheckingView::SetPictureTop(std::int32_t top) {
    ++Calls;
    ++Moves;
    Top = top;
}

void CheckingView::FillClient() {
    ++Calls;
    ++Fills;
}

void CheckingView::PlotDot(std::int32_t x, std::int32_t y, animation::Colour colour) {
    ++Calls;
    ++Dots;
    LatestDot = {x, y, colour};
}

void CheckingView::SetPanelText(int panel, std::string_view text) {
    ++Calls;
    Require(panel >= 0 && panel < PanelCount, "a panel number lies within 0 to 4");
    ++PanelWrites[static_cast<std::size_t>(panel)];
    PanelTexts[static_cast<std::size_t>(panel)] = text;
}

void CheckingView::StartTimer() {
    ++Calls;
    ++TimerStarts;
}

} // namespace fuzz
