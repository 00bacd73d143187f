// The animation's view of the main window: its size, the pen picture, the canvas, the status
// bar and the timer.
#pragma once

#include "animation/animation_view.h"
#include "components/form.h"
#include "components/image.h"
#include "components/status_bar.h"
#include "components/timer.h"

class Form1View : public animation::AnimationView {
public:
    Form1View(TForm& form, TImage& picture, TStatusBar& statusBar, TTimer& timer)
        : Form(form), Picture(picture), StatusBar(statusBar), Timer(timer) {}

    std::int32_t OuterWidth() const override { return Form.Width(); }
    std::int32_t OuterHeight() const override { return Form.Height(); }
    std::int32_t ClientWidth() const override { return Form.ClientWidth(); }
    std::int32_t ClientHeight() const override { return Form.ClientHeight(); }
    std::int32_t PictureLeft() const override { return Picture.Left(); }
    std::int32_t PictureTop() const override { return Picture.Top(); }
    void SetPictureLeft(std::int32_t left) override { Picture.SetLeft(left); }
    void SetPictureTop(std::int32_t top) override { Picture.SetTop(top); }
    void FillClient() override {
        Form.Canvas().FillRect({0, 0, Form.ClientWidth(), Form.ClientHeight()});
    }
    void PlotDot(std::int32_t x, std::int32_t y, animation::Colour colour) override {
        Form.Canvas().SetPixel(x, y, colour);
    }
    void SetPanelText(int panel, std::string_view text) override {
        StatusBar.Panel(panel).SetText(text);
    }
    void StartTimer() override { Timer.SetEnabled(true); }

private:
    TForm& Form;
    TImage& Picture;
    TStatusBar& StatusBar;
    TTimer& Timer;
};
