// Quorrel's main menu: the hub that every unit returns to.
#include "lessons/quorrel/main_menu.h"

#include "lessons/quorrel/quorrel.h"
#include "shell/main_menu.h"
#include "shell/shell.h"

namespace {

// The value decides whether the entry ends the program (7, also 07 or 14/2)
// or passes the range test; the leading number of the typed text, rounded,
// then picks the unit. Line 6 holds its digit only, and every number that
// names no unit (6, 8 from 8/2, 9999 from 9999/9999) draws the menu again.
const MainMenuDefinition kQuorrelMenu = {
    .lines = {
        {13, 120, "1　! ﾝの積と商"},
        {15, 180, "2　a!bﾝ"},
        {13, 240, "3　近似値"},
        {15, 300, "4　分母の有理化"},
        {13, 360, "5　乗除工夫"},
        {15, 420, "6　"},
        {13, 480, "7　終了"},
    },
    .endItem = 7,
    .dispatch = MenuDispatch::LeadingNumber,
    .promptDrawnFirst = true,
    .units = {&UnitProductsQuotients, &UnitSimplifyForm, &UnitApproximateCalculation, &UnitRationalise,
              &UnitMulDivTricks},
    .othersEnterFirstUnit = false,
};

}  // namespace

UnitEntry QuorrelUnitFor(long dispatch) { return MainMenuUnitFor(kQuorrelMenu, dispatch); }

void RunQuorrelMainMenu(const std::function<void(long dispatch)>& enterUnit) { RunMainMenu(kQuorrelMenu, enterUnit); }

void QuorrelMainMenu() { RunMainMenu(kQuorrelMenu); }

int QuorrelMain() {
  return ProgramMain({.title = "Quorrel", .mainMenu = QuorrelMainMenu, .reseedFromClock = true});
}
