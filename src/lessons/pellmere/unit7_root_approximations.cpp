// Unit 7, 平方根の近似値: not in the program yet; choosing it draws the main menu again.
#include "lessons/pellmere/pellmere.h"

void UnitRootApproximations() {}
