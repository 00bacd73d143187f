// A window that tells what the program answers to: the menu of curves and the six keys.
#pragma once

#include <QDialog>

struct UserTexts;

class HelpWindow : public QDialog {
public:
    HelpWindow(QWidget* owner, const UserTexts& texts);
};
