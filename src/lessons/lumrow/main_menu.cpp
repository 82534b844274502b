// Lumrow's main menu: the hub that every unit returns to.
#include "lessons/lumrow/main_menu.h"

#include "lessons/lumrow/lumrow.h"
#include "runtime/runtime.h"
#include "runtime/text.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

struct MenuItem {
  float colour;
  float y;
  const char* text;
};

constexpr MenuItem kItems[] = {
    {13, 120, "1　平方根の加減"},
    {15, 180, "2　分配・公式計算"},
    {13, 240, "3　式の値"},
    {15, 300, "4　P62(基本の問題)"},
    {13, 360, "5　平方根の利用"},
    {15, 420, "6　P66(平方根　章の問題A)"},
    {13, 480, "7　P67(章の問題B)"},
    {15, 540, "8　終了"},
};

void ClearWholeScreen() { PsLINE(0, 0, 0, 1760, 1800, 15, 2, 15); }

void DrawMainMenu() {
  ClearWorkArea();
  ClearWholeScreen();
  PsLINE(22, 10, 1, 1320, 600, 15, 2, 10);
  TextAt(15, 264, 30, "＜" + ProgramInfo.ProgramTitle + "　メニュー＞");
  for (const MenuItem& item : kItems) TextAt(item.colour, 44, item.y, item.text);
}

}  // namespace

UnitEntry LumrowUnitFor(long dispatch) {
  switch (dispatch) {
    case 2: return UnitDistribFormula;
    case 3: return UnitValueOfExpressions;
    case 4: return UnitBasicProblemsP62;
    case 5: return UnitUsingSquareRoots;
    case 6: return UnitChapterProblemsA;
    case 7: return UnitChapterProblemsB;
    default: return UnitAddSub;
  }
}

void RunLumrowMainMenu(const std::function<void(long dispatch)>& enterUnit) {
  for (;;) {
    DrawMainMenu();
    MenuNumberInput();
    EraseMenuNumberInput();
    const float value = AnswerField.AnswerValue;
    if (value == 8) PsEND();
    if (value < 1 || value > 8) continue;
    ClearWholeScreen();
    // The unit is chosen by the leading number of the entry (for 3/2 that is
    // 3), while the tests above read its value (1.5).
    enterUnit(PbFstInt(PfVAL(AnswerField.AnswerText)));
  }
}

void LumrowMainMenu() {
  RunLumrowMainMenu([](long dispatch) { LumrowUnitFor(dispatch)(); });
}

int LumrowMain() { return ProgramMain(ProgramDefinition{"Lumrow", LumrowMainMenu, true}); }
