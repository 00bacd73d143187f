// What the window tells a user about itself, in Russian on a Russian system and in English on
// any other, like the status line's own Russian texts. UTF-8.
#pragma once

#include "components/language.h"

#include <string>

struct UserTexts {
    std::string PenPicture;
    std::string CurvePanelHint;
    std::string SpeedPanelHint;
    std::string XPanelHint;
    std::string YPanelHint;
    std::string HelpTitle;
    std::string HelpMenu;     // followed by the four curves
    std::string HelpMenuKeys; // the keys that open the menu too
    std::string HelpKeys;     // followed by the six keys
    std::string Keys[6];      // e, r, a, d, w, s, in that order
    std::string LatinLayout;  // the keys steer only with a Latin layout
    std::string HelpClosing;  // how the help window goes away
};

const UserTexts& TextsFor(TLanguage language);
