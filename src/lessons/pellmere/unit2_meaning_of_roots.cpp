// Unit 2, 平方根の意味: not in the program yet; choosing it draws the main menu again.
#include "lessons/pellmere/pellmere.h"

void UnitMeaningOfRoots() {}
