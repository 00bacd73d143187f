// The language of the user's interface, as far as the program speaks it.
#pragma once

enum class TLanguage { English, Russian };

TLanguage UserLanguage();
