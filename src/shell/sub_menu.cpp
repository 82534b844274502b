// The sub-menu loop that every unit runs in the bottom band, and a unit's
// entry.
#include "runtime/text.h"
#include "shell/main_menu.h"
#include "shell/shell.h"

void RunSubMenu(const std::string& itemLine, int bound, const std::vector<std::function<void()>>& screens) {
  const long lastItem = static_cast<long>(screens.size()) + 1;
  for (;;) {
    TextPen.MarkupText = itemLine;
    BottomMenuInput();
    AnswerField.MenuChoice = AnswerField.AnswerValue;
    AnswerField.AnswerValue = 10;
    ClearBottomBand();
    if (AnswerField.MenuChoice < 1 || AnswerField.MenuChoice > bound) continue;
    long item = PbFstInt(AnswerField.MenuChoice);
    if (item > lastItem) item = 1;  // a number past the items starts the first one
    if (item == lastItem) return;
    const std::function<void()>& screen = screens[static_cast<size_t>(item - 1)];
    if (screen) screen();
  }
}

void RunUnitMenu(const UnitDefinition& unit) { RunSubMenu(unit.itemLine, unit.bound, unit.screens); }

void RunUnit(const UnitDefinition& unit) {
  if (unit.goals) unit.goals();
  RunUnitMenu(unit);
}
