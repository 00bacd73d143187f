// Sends a running program's top-level window what another program or the system sends it, and
// prints what it answers: the messages that a real desktop delivers rarely and Wine seldom or
// never (the session's end, a density change), a close from outside, a size the user could not
// drag to, and the status bar's part rectangles read back through a buffer in the program's own
// memory, since the system copies no pointer of a control's messages between processes.
//
// Usage: form_messenger CAPTION COMMAND [ARGUMENT...]
//   close                   posts WM_CLOSE, as a task manager's close does
//   end-session ENDS        WM_QUERYENDSESSION, printed as "query ANSWER", then WM_ENDSESSION
//                           saying whether the session ends (yes) or another program kept it
//                           (no)
//   resize WIDTH HEIGHT     SetWindowPos to that size, as the window rectangle
//   dpi DPI L T R B         WM_DPICHANGED with that density and suggested window rectangle
//   parts                   "bar WIDTH HEIGHT" of the status bar's client area, then
//                           "part N LEFT TOP RIGHT BOTTOM" for each part (SB_GETRECT)
#include "tests/windows/remote_window.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

const UINT remote_window::AnswerTimeout = 5000;

namespace {

using remote_window::Ask;
using remote_window::Fail;
using remote_window::Print;
using remote_window::RemoteMemory;

int Number(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0') {
        Fail(std::string("not a number: ") + text);
    }
    return static_cast<int>(value);
}

void PrintParts(HWND form) {
    const HWND bar = remote_window::StatusBarOf(form);
    RECT client{};
    GetClientRect(bar, &client);
    Print("bar " + std::to_string(client.right) + ' ' + std::to_string(client.bottom));
    const RemoteMemory block(bar, sizeof(RECT));
    const auto parts = static_cast<int>(Ask(bar, SB_GETPARTS, 0, 0));
    for (int part = 0; part < parts; ++part) {
        RECT rect{};
        Ask(bar, SB_GETRECT, static_cast<WPARAM>(part), block.Pointer());
        const std::vector<char> bytes = block.Read(sizeof(rect));
        std::memcpy(&rect, bytes.data(), sizeof(rect));
        Print("part " + std::to_string(part) + ' ' + std::to_string(rect.left) + ' ' +
              std::to_string(rect.top) + ' ' + std::to_string(rect.right) + ' ' +
              std::to_string(rect.bottom));
    }
}

// As Windows ends a session: every program is asked first, then told whether it ends. A
// program that ends while it is told answers nothing.
void EndSession(HWND form, bool ends) {
    Print("query " + std::to_string(Ask(form, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF)));
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(form, WM_ENDSESSION, ends, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG,
                        remote_window::AnswerTimeout, &ignored);
}

void ChangeDpi(HWND form, int dpi, const RECT& suggested) {
    const RemoteMemory block(form, sizeof(suggested));
    block.Write(&suggested, sizeof(suggested));
    Ask(form, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), block.Pointer());
}

} // namespace

int main(int argc, char** argv) try {
    if (argc < 3) {
        Fail("usage: form_messenger CAPTION close|end-session yes|no|resize W H|"
             "dpi DPI L T R B|parts");
    }
    const HWND form = remote_window::FindForm(argv[1]);
    const std::string_view command = argv[2];
    if (command == "close" && argc == 3) {
        PostMessageW(form, WM_CLOSE, 0, 0);
    } else if (command == "end-session" && argc == 4) {
        EndSession(form, std::string_view(argv[3]) == "yes");
    } else if (command == "resize" && argc == 5) {
        SetWindowPos(form, nullptr, 0, 0, Number(argv[3]), Number(argv[4]),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (command == "dpi" && argc == 8) {
        ChangeDpi(form, Number(argv[3]),
                  {Number(argv[4]), Number(argv[5]), Number(argv[6]), Number(argv[7])});
    } else if (command == "parts" && argc == 3) {
        PrintParts(form);
    } else {
        Fail("unknown command or arguments: " + std::string(command));
    }
    return 0;
} catch (const remote_window::Failure& failure) {
    return remote_window::Reported("form_messenger", failure);
}
