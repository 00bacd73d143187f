// The main window: the pen picture, the status line, the timer and the menu of curves, each
// event handed to one animation operation.
#pragma once

#include "animation/animation_state.h"
#include "components/form.h"
#include "components/help_window.h"
#include "components/image.h"
#include "components/popup_menu.h"
#include "components/status_bar.h"
#include "components/timer.h"
#include "window/form1_view.h"

namespace animation {
struct CurveEntry;
}

class TForm1 : public TForm {
public:
    TForm1();

    TImage* Image1 = AddImage();
    TTimer* Timer1 = AddTimer();
    TStatusBar* StatusBar1 = AddStatusBar();
    TPopupMenu* PopupMenu1 = AddPopupMenu();
    TMenuItem* fSinx1;
    TMenuItem* ftgx1;
    TMenuItem* f2SinxIsinxI1;
    TMenuItem* fcosxcosxcosx1;

    void Timer1Timer();
    void fSinx1Click();
    void ftgx1Click();
    void f2SinxIsinxI1Click();
    void fcosxcosxcosx1Click();
    void FormCreate();
    void FormKeyPress(char32_t key);
    void FormHelp();

    // The program's one animation state, from start to exit.
    const animation::AnimationState& State() const { return Animation; }

private:
    TMenuItem* AddCurveItem(const animation::CurveEntry& curve, void (TForm1::*handler)());

    THelpWindow Help{*this};
    animation::AnimationState Animation;
    Form1View View{*this, *Image1, *StatusBar1, *Timer1};
};

extern TForm1* Form1;
