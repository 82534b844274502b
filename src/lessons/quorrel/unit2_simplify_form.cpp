// Unit 2, a√b: not in the program yet; choosing it draws the main menu again.
#include "lessons/quorrel/quorrel.h"

void UnitSimplifyForm() {}
