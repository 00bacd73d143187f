// Texts for the W functions: the components speak UTF-8, Windows UTF-16; the ANSI code page is
// never used, so that Cyrillic shows on a Western system and the reverse.
#pragma once

#include <string>
#include <string_view>

std::wstring Wide(std::string_view utf8);
// Appends `utf8` to `wide`, whose room is kept from one text to the next.
void AppendWide(std::wstring& wide, std::string_view utf8);
