// Unit 4, 平方根の大小: not in the program yet; choosing it draws the main menu again.
#include "lessons/pellmere/pellmere.h"

void UnitOrderOfRoots() {}
