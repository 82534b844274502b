// Lumrow's main menu: the hub that every unit returns to.
#include "lessons/lumrow/main_menu.h"

#include "lessons/lumrow/lumrow.h"
#include "shell/shell.h"

namespace {

// A number that names no unit enters the first: only the leading number of
// an entry such as 8/2 or 7.6 can be such a number, as the range test reads
// the entry's value.
const MainMenuDefinition kLumrowMenu = {
    .lines = {
        {13, 120, "1　平方根の加減"},
        {15, 180, "2　分配・公式計算"},
        {13, 240, "3　式の値"},
        {15, 300, "4　P62(基本の問題)"},
        {13, 360, "5　平方根の利用"},
        {15, 420, "6　P66(平方根　章の問題A)"},
        {13, 480, "7　P67(章の問題B)"},
        {15, 540, "8　終了"},
    },
    .endItem = 8,
    .dispatch = MenuDispatch::LeadingNumber,
    .promptDrawnFirst = false,
    .units = {&UnitAddSub, &UnitDistribFormula, &UnitValueOfExpressions, &UnitBasicProblemsP62,
              &UnitUsingSquareRoots, &UnitChapterProblemsA, &UnitChapterProblemsB},
    .othersEnterFirstUnit = true,
};

}  // namespace

UnitEntry LumrowUnitFor(long dispatch) { return MainMenuUnitFor(kLumrowMenu, dispatch); }

void RunLumrowMainMenu(const std::function<void(long dispatch)>& enterUnit) { RunMainMenu(kLumrowMenu, enterUnit); }

void LumrowMainMenu() { RunMainMenu(kLumrowMenu); }

int LumrowMain() {
  return ProgramMain({.title = "Lumrow", .mainMenu = LumrowMainMenu, .reseedFromClock = true});
}
