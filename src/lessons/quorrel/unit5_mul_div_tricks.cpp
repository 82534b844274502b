// Unit 5, 乗除工夫: not in the program yet; choosing it draws the main menu again.
#include "lessons/quorrel/quorrel.h"

void UnitMulDivTricks() {}
