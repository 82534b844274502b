#include "lessons/lumrow/lumrow.h"

// Not written yet: the menu item comes straight back to the main menu.
void UnitBasicProblemsP62() {}
