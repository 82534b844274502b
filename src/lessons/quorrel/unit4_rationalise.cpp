// Unit 4, 分母の有理化: not in the program yet; choosing it draws the main menu again.
#include "lessons/quorrel/quorrel.h"

void UnitRationalise() {}
