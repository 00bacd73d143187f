// The main window: the pen picture, the status line, the timer and the menu of curves, each
// event handed to one animation operation.
#pragma once

#include "animation/animation_state.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/popup_menu.h"
#include "platform/status_bar.h"
#include "platform/timer.h"
#include "window/form1_view.h"

class HelpWindow;

namespace animation {
struct CurveEntry;
}

class TForm1 : public TForm {
public:
    TForm1();

    TImage* Image1 = AddImage();
    TTimer* Timer1 = new TTimer(this);
    TStatusBar* StatusBar1 = AddStatusBar();
    TPopupMenu* PopupMenu1 = new TPopupMenu(this);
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
    void FormFirstFrame();

    // The program's one animation state, from start to exit.
    const animation::AnimationState& State() const { return Animation; }

private:
    TMenuItem* AddCurveItem(const animation::CurveEntry& curve, void (TForm1::*handler)());

    HelpWindow* Help = nullptr;
    animation::AnimationState Animation;
    Form1View View{*this, *Image1, *StatusBar1, *Timer1};
};

extern TForm1* Form1;
