#include "components/language.h"

#include <windows.h>

// The language the user reads Windows in, not the one of the region's formats.
TLanguage UserLanguage() {
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN ? TLanguage::Russian
                                                                     : TLanguage::English;
}
