// The program's one message loop.
#pragma once

class TForm;

class TApplicationDriver {
public:
    // Dispatches messages until the program is told to quit; the status it is told. The main
    // form's status bar sees its mouse messages first, for its tips.
    int RunMessageLoop(const TForm& main);
};
