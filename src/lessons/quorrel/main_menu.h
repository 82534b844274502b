// Quorrel's main menu, with its unit entries looked up by dispatch number.
#pragma once

#include <functional>

#include "shell/main_menu.h"

// The unit entry for a dispatch number: 1 to 5 the five units; any other
// number (6, 8, 9999, 0, -999 ...) none, and the menu is drawn again.
UnitEntry QuorrelUnitFor(long dispatch);

// The main menu's loop. `enterUnit` is handed the dispatch number once the
// value has passed the range test and the screen is erased; it returns when
// the unit's last item is chosen. Ends only through PsEND.
void RunQuorrelMainMenu(const std::function<void(long dispatch)>& enterUnit);
