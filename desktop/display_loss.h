// When the connection to the display breaks while the program runs, the toolkit ends the
// process from inside its event loop, and exit handlers would then tear the toolkit down under
// the running loop. While a LostDisplayGuard lives, such an end is one line and status 1 instead.
#pragma once

class LostDisplayGuard {
public:
    // Create it once the toolkit has started.
    LostDisplayGuard();
    ~LostDisplayGuard();
    LostDisplayGuard(const LostDisplayGuard&) = delete;
    LostDisplayGuard& operator=(const LostDisplayGuard&) = delete;
};
