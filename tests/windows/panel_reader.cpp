// Reads a program's status bar from outside it, as an assistive tool reads a common control:
// finds the top-level window by its caption and the status bar among its descendants, and asks
// the bar for its parts and texts, and the window's tooltip control for the parts' tips, through
// a buffer in the program's own memory, since the system copies no pointer of a control's
// messages between processes. Prints, in UTF-8:
//   window LEFT TOP WIDTH HEIGHT   the window rectangle
//   client WIDTH HEIGHT            its client area
//   bar HEIGHT                     the status bar's height
//   edges E...                     the parts' right edges on the bar, -1 for one reaching its end
//   scroll H V                     1 where the window, or a window in it, shows a horizontal or
//                                  vertical scroll bar, else 0
//   panel N TEXT                   each part's text, without the tabs that align it
//   tip N TEXT                     each part's tip, where it has one
// A line break in a text is printed as \n, so that each text stays on its line.
// With MILLISECONDS, it then reads the panels twice that long apart ("earlier N TEXT" and
// "later N TEXT") and prints how long apart by the performance counter ("elapsed
// MILLISECONDS"), so that a rate is measured without the delay of starting a process.
//
// Usage: panel_reader CAPTION [MILLISECONDS]
#include "tests/windows/remote_window.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

const UINT remote_window::AnswerTimeout = 2000;

namespace {

constexpr std::size_t BufferBytes = 64 * 1024;
constexpr int MostParts = 256;
constexpr int MostReadings = 100;

std::string Utf8(std::wstring_view text) {
    if (text.empty()) {
        return {};
    }
    if (const std::size_t lineBreak = text.find(L'\n'); lineBreak != std::wstring_view::npos) {
        return Utf8(text.substr(0, lineBreak)) + "\\n" + Utf8(text.substr(lineBreak + 1));
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                        nullptr, nullptr);
    return bytes;
}

std::wstring WithoutAligningTabs(std::wstring text) {
    const std::size_t first = text.find_first_not_of(L'\t');
    if (first == std::wstring::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(L'\t') - first + 1);
}

// Whether the window or any window in it has a scroll bar of that style shown.
bool ShowsScrollBar(HWND window, LONG style) {
    struct Search {
        LONG Style;
        bool Found;
    } search{style, (GetWindowLongW(window, GWL_STYLE) & style) != 0};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM state) -> BOOL {
            auto& wanted = *reinterpret_cast<Search*>(state);
            wanted.Found = wanted.Found || (IsWindowVisible(child) &&
                                            (GetWindowLongW(child, GWL_STYLE) & wanted.Style) != 0);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

using remote_window::Ask;
using remote_window::Fail;
using remote_window::Print;
using remote_window::RemoteMemory;

std::vector<int> Edges(HWND bar, const RemoteMemory& buffer) {
    const auto count = static_cast<int>(Ask(bar, SB_GETPARTS, MostParts, buffer.Pointer()));
    const std::vector<char> bytes = buffer.Read(sizeof(int) * static_cast<std::size_t>(count));
    std::vector<int> edges(static_cast<std::size_t>(count));
    std::memcpy(edges.data(), bytes.data(), bytes.size());
    return edges;
}

// The text the process wrote into the buffer from `offset`.
std::wstring RemoteText(const RemoteMemory& buffer, std::size_t offset = 0) {
    const std::vector<char> bytes = buffer.Read(BufferBytes - offset, offset);
    std::wstring text(reinterpret_cast<const wchar_t*>(bytes.data()),
                      bytes.size() / sizeof(wchar_t));
    return text.substr(0, text.find(L'\0'));
}

std::wstring PanelText(HWND bar, const RemoteMemory& buffer, int part) {
    buffer.Clear();
    Ask(bar, SB_GETTEXTW, static_cast<WPARAM>(part), buffer.Pointer());
    return WithoutAligningTabs(RemoteText(buffer));
}

// The tooltip control that the window owns, as a program gives one to its status bar's parts.
HWND OwnedTooltip(HWND owner) {
    struct Search {
        HWND Owner;
        HWND Found;
    } search{owner, nullptr};
    EnumWindows(
        [](HWND window, LPARAM state) -> BOOL {
            auto& wanted = *reinterpret_cast<Search*>(state);
            wchar_t name[64] = {};
            GetClassNameW(window, name, static_cast<int>(std::size(name)));
            if (GetWindow(window, GW_OWNER) == wanted.Owner &&
                lstrcmpiW(name, TOOLTIPS_CLASSW) == 0) {
                wanted.Found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

// Prints the tip of each part that has one: the tools of the form's tooltip control that lie
// on the bar, each by its identifier, the part's index.
void PrintTips(HWND form, HWND bar, const RemoteMemory& buffer) {
    const HWND tips = OwnedTooltip(form);
    if (tips == nullptr) {
        return;
    }
    constexpr std::size_t TextOffset = 4096;
    const auto count = static_cast<int>(Ask(tips, TTM_GETTOOLCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) {
        buffer.Clear();
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof(tool);
        tool.lpszText = reinterpret_cast<wchar_t*>(buffer.Pointer(TextOffset));
        buffer.Write(&tool, sizeof(tool));
        if (Ask(tips, TTM_ENUMTOOLSW, static_cast<WPARAM>(index), buffer.Pointer()) == 0) {
            continue;
        }
        const std::vector<char> filled = buffer.Read(sizeof(tool));
        std::memcpy(&tool, filled.data(), sizeof(tool));
        if (tool.hwnd == bar) {
            Print("tip " + std::to_string(tool.uId) + ' ' + Utf8(RemoteText(buffer, TextOffset)));
        }
    }
}

// The texts of all parts as one tick left them: read until two readings in a row agree, since
// the program may tick between the messages of one reading.
std::vector<std::wstring> PanelTexts(HWND bar, const RemoteMemory& buffer, int parts) {
    const auto readAll = [&] {
        std::vector<std::wstring> texts;
        for (int part = 0; part < parts; ++part) {
            texts.push_back(PanelText(bar, buffer, part));
        }
        return texts;
    };
    std::vector<std::wstring> texts = readAll();
    for (int attempt = 0; attempt < MostReadings; ++attempt) {
        std::vector<std::wstring> again = readAll();
        if (again == texts) {
            return texts;
        }
        texts = std::move(again);
    }
    Fail("the panels changed on each of " + std::to_string(MostReadings) + " readings");
}

void PrintPanels(const std::vector<std::wstring>& texts, const char* tag) {
    for (std::size_t part = 0; part < texts.size(); ++part) {
        Print(std::string(tag) + ' ' + std::to_string(part) + ' ' + Utf8(texts[part]));
    }
}

double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) /
           static_cast<double>(frequency.QuadPart);
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 2 && argc != 3) {
        Fail("usage: panel_reader CAPTION [MILLISECONDS]");
    }
    const HWND form = remote_window::FindForm(argv[1]);
    const HWND bar = remote_window::StatusBarOf(form);
    RECT window{}, client{}, barRect{};
    GetWindowRect(form, &window);
    GetClientRect(form, &client);
    GetWindowRect(bar, &barRect);
    Print("window " + std::to_string(window.left) + ' ' + std::to_string(window.top) + ' ' +
          std::to_string(window.right - window.left) + ' ' +
          std::to_string(window.bottom - window.top));
    Print("client " + std::to_string(client.right) + ' ' + std::to_string(client.bottom));
    Print("bar " + std::to_string(barRect.bottom - barRect.top));
    Print(std::string("scroll ") + (ShowsScrollBar(form, WS_HSCROLL) ? '1' : '0') + ' ' +
          (ShowsScrollBar(form, WS_VSCROLL) ? '1' : '0'));

    const RemoteMemory buffer(bar, BufferBytes);
    const std::vector<int> edges = Edges(bar, buffer);
    std::string line = "edges";
    for (const int edge : edges) {
        line += ' ' + std::to_string(edge);
    }
    Print(line);
    const auto parts = static_cast<int>(edges.size());
    PrintPanels(PanelTexts(bar, buffer, parts), "panel");
    PrintTips(form, bar, buffer);
    if (argc == 3) {
        LARGE_INTEGER start{}, end{};
        const std::vector<std::wstring> earlier = PanelTexts(bar, buffer, parts);
        QueryPerformanceCounter(&start);
        Sleep(static_cast<DWORD>(std::strtoul(argv[2], nullptr, 10)));
        const std::vector<std::wstring> later = PanelTexts(bar, buffer, parts);
        QueryPerformanceCounter(&end);
        PrintPanels(earlier, "earlier");
        PrintPanels(later, "later");
        Print("elapsed " + std::to_string(Milliseconds(start, end)));
    }
    return 0;
} catch (const remote_window::Failure& failure) {
    return remote_window::Reported("panel_reader", failure);
}
