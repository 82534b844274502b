// Unit 3, (√a)² and √(a²): not in the program yet; choosing it draws the main menu again.
#include "lessons/pellmere/pellmere.h"

void UnitSquareOfRoot() {}
