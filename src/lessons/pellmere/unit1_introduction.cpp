// Unit 1, 導入: not in the program yet; choosing it draws the main menu again.
#include "lessons/pellmere/pellmere.h"

void UnitIntroduction() {}
