// The main-menu loop that every program runs.
#include "shell/main_menu.h"

#include "records/records.h"
#include "runtime/runtime.h"
#include "runtime/text.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

// The program's name as the typesetter should show it: a name, not a
// formula, so a small l stays an upright l (the full-width one) rather than
// the script l of the formulas, which would also drop the bold of the
// letters after it.
std::string NameAsText(const std::string& name) {
  std::string out;
  for (char c : name) out += c == 'l' ? std::string("ｌ") : std::string(1, c);
  return out;
}

void DrawMainMenu(const MainMenuDefinition& menu) {
  ClearWorkArea();
  EraseWholeScreen();
  PsLINE(22, 10, 1, 1320, 600, 15, 2, 10);
  TextAt(15, 264, 30, "＜" + NameAsText(ProgramInfo.ProgramTitle) + "　メニュー＞");
  for (const MainMenuLine& line : menu.lines) TextAt(line.colour, 44, line.y, line.text);
  if (menu.promptDrawnFirst) DrawMenuPrompt();
}

long DispatchNumber(const MainMenuDefinition& menu) {
  if (menu.dispatch == MenuDispatch::RoundedValue) return PbFstInt(AnswerField.AnswerValue);
  return PbFstInt(PfVAL(AnswerField.AnswerText));
}

}  // namespace

UnitEntry MainMenuUnitFor(const MainMenuDefinition& menu, long dispatch) {
  if (dispatch >= 1 && dispatch <= static_cast<long>(menu.units.size()))
    return menu.units[static_cast<size_t>(dispatch - 1)];
  return menu.othersEnterFirstUnit && !menu.units.empty() ? menu.units.front() : nullptr;
}

void RunMainMenu(const MainMenuDefinition& menu, const std::function<void(long dispatch)>& enterUnit) {
  for (;;) {
    DrawMainMenu(menu);
    MenuNumberInput();
    EraseMenuNumberInput();
    const float value = AnswerField.AnswerValue;
    if (value == static_cast<float>(menu.endItem)) PsEND();
    if (value < 1 || value > static_cast<float>(menu.endItem)) continue;
    EraseWholeScreen();
    enterUnit(DispatchNumber(menu));
  }
}

void RunMainMenu(const MainMenuDefinition& menu) {
  RunMainMenu(menu, [&menu](long dispatch) {
    if (UnitEntry unit = MainMenuUnitFor(menu, dispatch)) unit();
  });
}
