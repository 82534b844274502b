// Unit 6, P50(基本の問題): not in the program yet; choosing it draws the main menu again.
#include "lessons/pellmere/pellmere.h"

void UnitBasicProblemsP50() {}
