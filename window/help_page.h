// What the help window tells: the menu of curves, the keys that open it, and the six keys.
#pragma once

#include "components/help_window.h"

struct UserTexts;

THelpPage HelpPage(const UserTexts& texts);
