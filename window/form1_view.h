// The animation's view of the main window: its size, the pen picture, the canvas, the status
// bar and the timer.
#pragma once

#include "animation/animation_view.h"

class TForm;
class TImage;
class TStatusBar;
class TTimer;

class Form1View : public animation::AnimationView {
public:
    Form1View(TForm& form, TImage& picture, TStatusBar& statusBar, TTimer& timer)
        : Form(form), Picture(picture), StatusBar(statusBar), Timer(timer) {}

    std::int32_t OuterWidth() const override;
    std::int32_t OuterHeight() const override;
    std::int32_t ClientWidth() const override;
    std::int32_t ClientHeight() const override;
    std::int32_t PictureLeft() const override;
    std::int32_t PictureTop() const override;
    void SetPictureLeft(std::int32_t left) override;
    void SetPictureTop(std::int32_t top) override;
    void FillClient() override;
    void PlotDot(std::int32_t x, std::int32_t y, animation::Colour colour) override;
    void SetPanelText(int panel, std::string_view text) override;
    void StartTimer() override;

private:
    TForm& Form;
    TImage& Picture;
    TStatusBar& StatusBar;
    TTimer& Timer;
};
