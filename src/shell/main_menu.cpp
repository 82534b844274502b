// The main-menu loop that every program runs.
#include "shell/main_menu.h"

#include "records/records.h"
#include "runtime/runtime.h"
#include "runtime/text.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

// The heading ＜name　メニュー＞, typeset. The typesetter makes a formula's
// small l the script ℓ, in a font and at an advance of its own; a name's l is
// a letter like those beside it, so it is drawn upright, as the typesetter
// draws every other half-width letter (bold Gothic, stretched 3 x 3, a cell
// 27 across), between the typeset runs of the rest of the heading.
void DrawHeading(const std::string& name) {
  constexpr float kX = 264, kY = 30, kColour = 15;
  constexpr float kLetterAdvance = 27;
  float x = kX;
  std::string run = "＜";
  auto typesetRun = [&] {
    if (run.empty()) return;
    TextAt(kColour, x, kY, run);
    x = TextPen.PenX;
    run.clear();
  };
  for (char c : name) {
    if (c != 'l') {
      run += c;
      continue;
    }
    typesetRun();
    FE_SETFONTNAME("ゴシック");
    FE_SETFONTSIZE(16);
    FE_SETFONTBOLD(-1);
    PsSYMBOL40(x, kY, 3, 3, kColour, "l");
    FE_SETFONTBOLD(0);
    x += kLetterAdvance;
  }
  run += "　メニュー＞";
  typesetRun();
}

void DrawMainMenu(const MainMenuDefinition& menu) {
  ClearWorkArea();
  EraseWholeScreen();
  PsLINE(22, 10, 1, 1320, 600, 15, 2, 10);
  DrawHeading(ProgramInfo.ProgramTitle);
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
