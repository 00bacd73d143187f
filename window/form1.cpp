#include "window/form1.h"

#include "animation/constants.h"
#include "animation/curve_catalogue.h"
#include "animation/operations.h"
#include "animation/status_texts.h"
#include "window/help_page.h"
#include "window/pen_picture.h"
#include "window/user_texts.h"

#include <string>
#include <string_view>

using animation::CurveCatalogue;

namespace {

std::string WidestCoordinate(std::string_view prefix) {
    return std::string(prefix) + "-1234";
}

} // namespace

TForm1* Form1 = nullptr;

TForm1::TForm1()
    : fSinx1(AddCurveItem(CurveCatalogue[0], &TForm1::fSinx1Click)),
      ftgx1(AddCurveItem(CurveCatalogue[1], &TForm1::ftgx1Click)),
      f2SinxIsinxI1(AddCurveItem(CurveCatalogue[2], &TForm1::f2SinxIsinxI1Click)),
      fcosxcosxcosx1(AddCurveItem(CurveCatalogue[3], &TForm1::fcosxcosxcosx1Click)) {
    SetBounds(125, 103, animation::DesignOuterWidth, animation::DesignOuterHeight);
    SetCaption("Form1");
    SetColor(clBtnHighlight);
    SetPopupMenu(PopupMenu1);
    OnCreate = [this] { FormCreate(); };
    OnKeyPress = [this](char32_t key) { FormKeyPress(key); };
    OnHelp = [this] { FormHelp(); };
    const UserTexts& texts = TextsFor(UserLanguage());

    Image1->SetBounds(0, 0, 90, 72);
    Image1->SetPicture(PenPicture());
    Image1->SetName(texts.PenPicture);

    StatusBar1->SetHeight(19);
    for (const int width : {300, 70, 70, 70, 50}) {
        StatusBar1->AddPanel().SetWidth(width);
    }
    // What the pen shows in use: a few pixels left of or below the window, and the top speed.
    StatusBar1->Panel(animation::XPanel).SetWidestText(WidestCoordinate(animation::XPrefix));
    StatusBar1->Panel(animation::YPanel).SetWidestText(WidestCoordinate(animation::YPrefix));
    StatusBar1->Panel(animation::SpeedPanel)
        .SetWidestText(std::string(animation::SpeedPrefix) +
                       std::to_string(animation::FastestSpeed));
    StatusBar1->Panel(animation::CaptionPanel).SetHint(texts.CurvePanelHint);
    StatusBar1->Panel(animation::XPanel).SetHint(texts.XPanelHint);
    StatusBar1->Panel(animation::YPanel).SetHint(texts.YPanelHint);
    StatusBar1->Panel(animation::SpeedPanel).SetHint(texts.SpeedPanelHint);

    Timer1->SetEnabled(false);
    Timer1->SetInterval(1);
    Timer1->OnTimer = [this] { Timer1Timer(); };
}

TMenuItem* TForm1::AddCurveItem(const animation::CurveEntry& curve, void (TForm1::*handler)()) {
    return PopupMenu1->AddItem(std::string(curve.MenuItemName), std::string(curve.Caption),
                               [this, handler] { (this->*handler)(); });
}

void TForm1::Timer1Timer() {
    animation::Tick(Animation, View);
}
void TForm1::fSinx1Click() {
    animation::SelectCurve(Animation, View, 1);
}
void TForm1::ftgx1Click() {
    animation::SelectCurve(Animation, View, 2);
}
void TForm1::f2SinxIsinxI1Click() {
    animation::SelectCurve(Animation, View, 3);
}
void TForm1::fcosxcosxcosx1Click() {
    animation::SelectCurve(Animation, View, 4);
}
void TForm1::FormCreate() {
    animation::StartAnimation(Animation, View);
}
void TForm1::FormKeyPress(char32_t key) {
    animation::HandleKey(Animation, key);
}
void TForm1::FormHelp() {
    Help.Show(HelpPage(TextsFor(UserLanguage())));
}
