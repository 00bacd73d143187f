// What the window tells a user about itself, in Russian on a Russian system and in English on
// any other, like the status line's own Russian texts.
#pragma once

#include <QLocale>
#include <QString>

struct UserTexts {
    QString PenPicture;
    QString CurvePanelHint;
    QString SpeedPanelHint;
    QString XPanelHint;
    QString YPanelHint;
    QString HelpTitle;
    QString HelpMenu;     // followed by the four curves
    QString HelpMenuKeys; // the keys that open the menu too
    QString HelpKeys;     // followed by the six keys
    QString Keys[6];      // e, r, a, d, w, s, in that order
    QString LatinLayout;  // the keys steer only with a Latin layout
    QString HelpClosing;  // how the help window goes away
};

const UserTexts& TextsFor(const QLocale& locale);
