// Unit 1, √の積と商: not in the program yet; choosing it draws the main menu again.
#include "lessons/quorrel/quorrel.h"

void UnitProductsQuotients() {}
