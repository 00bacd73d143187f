#include "window/form1_view.h"

#include "platform/form.h"
#include "platform/image.h"
#include "platform/status_bar.h"
#include "platform/timer.h"

std::int32_t Form1View::OuterWidth() const {
    return Form.Width();
}
std::int32_t Form1View::OuterHeight() const {
    return Form.Height();
}
std::int32_t Form1View::ClientWidth() const {
    return Form.ClientWidth();
}
std::int32_t Form1View::ClientHeight() const {
    return Form.ClientHeight();
}
std::int32_t Form1View::PictureLeft() const {
    return Picture.Left();
}
std::int32_t Form1View::PictureTop() const {
    return Picture.Top();
}
void Form1View::SetPictureLeft(std::int32_t left) {
    Picture.SetLeft(left);
}
void Form1View::SetPictureTop(std::int32_t top) {
    Picture.SetTop(top);
}

void Form1View::FillClient() {
    Form.Canvas().FillRect(QRect(0, 0, Form.ClientWidth(), Form.ClientHeight()));
}

void Form1View::PlotDot(std::int32_t x, std::int32_t y, animation::Colour colour) {
    Form.Canvas().SetPixel(x, y, colour);
}

void Form1View::SetPanelText(int panel, std::string_view text) {
    StatusBar.Panel(panel).SetText(text);
}

void Form1View::StartTimer() {
    Timer.SetEnabled(true);
}
