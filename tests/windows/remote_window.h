// What the test tools that reach into graphpen.exe from outside share, as an assistive tool
// does: the form found by its caption and its status bar, a block of the window's process's
// memory for the messages whose lParam points at a structure, a message that must be answered in
// time, and UTF-8 in and out.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace remote_window {

// A tool's main reports it and exits with status 1.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] inline void Fail(const std::string& message) {
    throw Failure(message);
}

// The failure on standard error, after the tool's name; the status its main returns.
inline int Reported(const char* tool, const Failure& failure) {
    std::fprintf(stderr, "%s: %s\n", tool, failure.what());
    return 1;
}

// How long a window may take to answer a message; each tool defines it.
extern const UINT AnswerTimeout;

inline std::wstring Wide(std::string_view text) {
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

// Straight to the handle, so that no runtime turns a line feed into two bytes or the text into
// a code page.
inline void Print(const std::string& line) {
    const std::string bytes = line + '\n';
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()),
              &written, nullptr);
}

class RemoteMemory {
public:
    RemoteMemory(HWND window, std::size_t bytes) : Bytes(bytes) {
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        Process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE |
                                  PROCESS_QUERY_INFORMATION,
                              FALSE, processId);
        Address = Process == nullptr ? nullptr
                                     : VirtualAllocEx(Process, nullptr, bytes,
                                                      MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
        if (Address == nullptr) {
            Fail("no memory in the process " + std::to_string(processId));
        }
    }
    ~RemoteMemory() {
        VirtualFreeEx(Process, Address, 0, MEM_RELEASE);
        CloseHandle(Process);
    }
    RemoteMemory(const RemoteMemory&) = delete;
    RemoteMemory& operator=(const RemoteMemory&) = delete;

    std::size_t Size() const { return Bytes; }
    // The address of the byte at `offset`, as the process sees it.
    LPARAM Pointer(std::size_t offset = 0) const {
        return reinterpret_cast<LPARAM>(static_cast<char*>(Address) + offset);
    }
    // `bytes` from `offset`, as the process has them now.
    std::vector<char> Read(std::size_t bytes, std::size_t offset = 0) const {
        std::vector<char> copy(bytes);
        SIZE_T read = 0;
        if (!ReadProcessMemory(Process, reinterpret_cast<void*>(Pointer(offset)), copy.data(),
                               bytes, &read) ||
            read != bytes) {
            Fail("cannot read the process's memory");
        }
        return copy;
    }
    void Write(const void* data, std::size_t bytes) const {
        SIZE_T written = 0;
        if (!WriteProcessMemory(Process, Address, data, bytes, &written) || written != bytes) {
            Fail("cannot write the process's memory");
        }
    }
    void Clear() const {
        const std::vector<char> zeros(Bytes);
        Write(zeros.data(), zeros.size());
    }

private:
    std::size_t Bytes;
    HANDLE Process = nullptr;
    void* Address = nullptr;
};

// The first window below `parent` of the class, or none.
inline HWND FindDescendant(HWND parent, const wchar_t* className) {
    struct Search {
        const wchar_t* ClassName;
        HWND Found;
    } search{className, nullptr};
    EnumChildWindows(
        parent,
        [](HWND window, LPARAM state) -> BOOL {
            auto& wanted = *reinterpret_cast<Search*>(state);
            wchar_t name[64] = {};
            GetClassNameW(window, name, static_cast<int>(std::size(name)));
            if (lstrcmpiW(name, wanted.ClassName) == 0) {
                wanted.Found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

// The top-level window of that caption, given in UTF-8.
inline HWND FindForm(const char* caption) {
    const HWND form = FindWindowW(nullptr, Wide(caption).c_str());
    if (form == nullptr) {
        Fail(std::string("no window named ") + caption);
    }
    return form;
}

inline HWND StatusBarOf(HWND form) {
    const HWND bar = FindDescendant(form, STATUSCLASSNAMEW);
    if (bar == nullptr) {
        Fail("the window has no status bar");
    }
    return bar;
}

// The window's answer, or a failure when it gives none within AnswerTimeout.
inline LRESULT Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR answer = 0;
    if (SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, AnswerTimeout,
                            &answer) == 0) {
        Fail("no answer to message " + std::to_string(message));
    }
    return static_cast<LRESULT>(answer);
}

} // namespace remote_window
