/*
 * Converts UTF-8 to UTF-16 in two passes, one to measure and one to write behind the text already
 * there.
 */
#include "win32/wide_text.h"

#include <windows.h>

std::wstring Wide(std::string_view utf8) {
    std::wstring wide;
    AppendWide(wide, utf8);
    return wide;
}

void AppendWide(std::wstring& wide, std::string_view utf8) {
    // MultiByteToWideChar treats a length of 0 as an error.
    if (utf8.empty()) {
        return;
    }
    const int size = static_cast<int>(utf8.size());
    const std::size_t start = wide.size();
    wide.resize(start + static_cast<std::size_t>(
                            MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0)));
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data() + start,
                        static_cast<int>(wide.size() - start));
}
