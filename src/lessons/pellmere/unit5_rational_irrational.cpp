// Unit 5, 有理数と無理数: not in the program yet; choosing it draws the main menu again.
#include "lessons/pellmere/pellmere.h"

void UnitRationalIrrational() {}
