// Lumrow's main menu, with its unit entries looked up by dispatch number.
#pragma once

#include <functional>

#include "shell/main_menu.h"

// The unit entry for a dispatch number: 1 to 7 the seven units, any other
// number the first unit.
UnitEntry LumrowUnitFor(long dispatch);

// The main menu's loop. `enterUnit` is handed the dispatch number of the
// chosen unit once the screen is cleared, and returns when the unit's last
// item is chosen. Ends only through PsEND.
void RunLumrowMainMenu(const std::function<void(long dispatch)>& enterUnit);
