// Pellmere's main menu: the hub that every unit returns to.
#include "lessons/pellmere/pellmere.h"
#include "shell/main_menu.h"
#include "shell/shell.h"

namespace {

// The unit is picked by the rounded value of the entry (3/2 is 1.5, unit 2),
// and the prompt stands once before the entry draws it again. A value from
// 7.5 to 8 rounds to 8, which names no unit: it enters the first.
const MainMenuDefinition kPellmereMenu = {
    .lines = {
        {13, 120, "1　導入"},
        {15, 180, "2　平方根の意味"},
        {13, 240, "3　(!aﾝ)^2,!a^2ﾝ"},
        {15, 300, "4　平方根の大小"},
        {13, 360, "5　有理数と無理数"},
        {15, 420, "6　P50(基本の問題)"},
        {13, 480, "7　平方根の近似値"},
        {15, 540, "8　終了"},
    },
    .endItem = 8,
    .dispatch = MenuDispatch::RoundedValue,
    .promptDrawnFirst = true,
    .units = {&UnitIntroduction, &UnitMeaningOfRoots, &UnitSquareOfRoot, &UnitOrderOfRoots, &UnitRationalIrrational,
              &UnitBasicProblemsP50, &UnitRootApproximations},
    .othersEnterFirstUnit = true,
};

}  // namespace

void PellmereMainMenu() { RunMainMenu(kPellmereMenu); }

// Pellmere carries no re-seeding routine: its generator is seeded once, at start-up.
int PellmereMain() {
  return ProgramMain({.title = "Pellmere", .mainMenu = PellmereMainMenu, .reseedFromClock = false});
}
