// The program's one message loop.
#pragma once

class TApplicationDriver {
public:
    // Dispatches messages until the program is told to quit; the status it is told.
    int RunMessageLoop();
};
