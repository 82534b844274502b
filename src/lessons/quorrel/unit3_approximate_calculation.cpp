// Unit 3, 近似値: not in the program yet; choosing it draws the main menu again.
#include "lessons/quorrel/quorrel.h"

void UnitApproximateCalculation() {}
