// A window beside the form that tells what the program answers to, in the desktop's frame, not
// modal: the form goes on while it is open, and Escape closes it.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

class TForm;
class THelpWindowDriver;

// One block of the help's text, in UTF-8: a paragraph, then the items of a list under it, then
// the rows of a table of keys and what each does.
struct THelpBlock {
    std::string Text;
    std::vector<std::string> Items;
    std::vector<std::pair<std::string, std::string>> Keys;
};

struct THelpPage {
    std::string Title;
    std::vector<THelpBlock> Blocks;
};

class THelpWindow {
public:
    explicit THelpWindow(TForm& owner);
    ~THelpWindow();
    THelpWindow(const THelpWindow&) = delete;
    THelpWindow& operator=(const THelpWindow&) = delete;

    // Shows the page and brings the window to the front; a window that can no longer come back
    // (closed, or destroyed by another program) is made anew.
    void Show(const THelpPage& page);

    THelpWindowDriver& Driver() const { return *Self; }

private:
    std::unique_ptr<THelpWindowDriver> Self;
};
