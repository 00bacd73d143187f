// The main window as the widget tests start from it.
#pragma once

#include "accessibility/accessible_factory.h"
#include "platform/canvas_driver.h"
#include "platform/form_driver.h"
#include "platform/help_window_driver.h"
#include "platform/popup_menu_driver.h"
#include "platform/status_bar_driver.h"
#include "window/form1.h"

#include <QString>
#include <QTest>

#include <memory>
#include <string_view>

// Built from its layout, its creation event fired, not shown; a screen reader sees it as it
// sees the program's.
inline std::unique_ptr<TForm1> CreatedForm1() {
    InstallAccessibleFactory();
    auto form = std::make_unique<TForm1>();
    form->Create();
    return form;
}

// Shown as at program start; wait for QTest::qWaitForWindowExposed before painting on it.
inline std::unique_ptr<TForm1> ShownForm1() {
    std::unique_ptr<TForm1> form = CreatedForm1();
    form->Driver().show();
    return form;
}

// At speed 3, where both `e` and `r` can act.
inline std::unique_ptr<TForm1> Form1AtSpeedThree() {
    std::unique_ptr<TForm1> form = CreatedForm1();
    QTest::keyClicks(&form->Driver(), "rr");
    return form;
}

// Chooses the curve with the timer stopped, so that the test alone decides when the pen moves,
// and runs that many ticks by hand.
inline void ChooseAndTick(TForm1& form, TMenuItem* curve, int ticks) {
    curve->Click();
    form.Timer1->SetEnabled(false);
    for (int i = 0; i < ticks; ++i) {
        form.Timer1Timer();
    }
}

// The program's texts are UTF-8.
inline QString Utf8(std::string_view text) {
    return QString::fromUtf8(text);
}
