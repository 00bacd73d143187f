// Prints what a shortcut (.lnk) points to, as the Windows shell reads it when a user opens it:
// its target, arguments, working folder and icon, one "name value" line each, in UTF-8, and
// whether that icon is there ("icon-found 1" or 0).
//
// Usage: shortcut_reader.exe SHORTCUT.lnk
#include <windows.h>

#include <objbase.h>
#include <objidl.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>
#include <string>

namespace {

// The first call only measures. Given -1 as the length, it counts the terminator too, so "abc"
// gives 4 and the string gets 3 bytes; 1 means empty text and 0 a failed conversion, and both
// return an empty string.
std::string Utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) {
        return {};
    }
    std::string bytes(static_cast<std::size_t>(size - 1), '\0');
    // `size` includes the terminator, so the zero lands on the one std::string already keeps after
    // its last character.
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

void PrintLine(const char* name, const wchar_t* value) {
    std::printf("%s %s\n", name, Utf8(value).c_str());
}

// Returns 0 once the shortcut has loaded, even if a single value cannot be read, and 1 otherwise.
// Both interfaces are released here, before wmain uninitialises COM.
int Read(const wchar_t* shortcut) {
    IShellLinkW* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link)))) {
        std::fputs("shortcut_reader: no shell link object\n", stderr);
        return 1;
    }
    IPersistFile* file = nullptr;
    int status = 1;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
        if (SUCCEEDED(file->Load(shortcut, STGM_READ))) {
            wchar_t text[MAX_PATH * 2] = {};
            int icon = 0;
            link->GetPath(text, MAX_PATH * 2, nullptr, 0);
            PrintLine("target", text);
            // Emptied before each getter, so that one that fails without writing prints an empty
            // value and not the one before.
            text[0] = L'\0';
            link->GetArguments(text, MAX_PATH * 2);
            PrintLine("arguments", text);
            text[0] = L'\0';
            link->GetWorkingDirectory(text, MAX_PATH * 2);
            PrintLine("folder", text);
            text[0] = L'\0';
            link->GetIconLocation(text, MAX_PATH * 2, &icon);
            std::printf("icon %s,%d\n", Utf8(text).c_str(), icon);
            HICON large = nullptr;
            // Asks for one large icon at the location just read; the handle must have come back as
            // well as the count, and is destroyed below.
            const bool found = ExtractIconExW(text, icon, &large, nullptr, 1) == 1 && large;
            std::printf("icon-found %d\n", found ? 1 : 0);
            if (large) {
                DestroyIcon(large);
            }
            status = 0;
        } else {
            std::fprintf(stderr, "shortcut_reader: cannot load %s\n", Utf8(shortcut).c_str());
        }
        file->Release();
    }
    link->Release();
    return status;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("usage: shortcut_reader.exe SHORTCUT.lnk\n", stderr);
        return 2;
    }
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
        return 1;
    }
    const int status = Read(argv[1]);
    CoUninitialize();
    return status;
}
