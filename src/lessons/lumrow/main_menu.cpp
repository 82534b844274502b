#include "lessons/lumrow/lumrow.h"

// Not written yet.
void LumrowMainMenu() {}
int LumrowMain() { return 0; }
