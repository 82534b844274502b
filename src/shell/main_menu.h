// The main menu of a program: the hub that every unit returns to. A program
// gives its lines, its last item and how a number picks a unit; the loop
// below is the same in all three.
#pragma once

#include <functional>
#include <string>
#include <vector>

// A unit, as the main menu enters it: its goals screen, drawn on each entry
// (none where the unit has none), then its sub-menu: the item line, the
// highest choice the line admits, and the screens of its items, as
// RunSubMenu takes them (screens[k - 1] is item k; the item after the last,
// "終了", leaves).
struct UnitDefinition {
  void (*goals)() = nullptr;
  std::string itemLine;
  int bound = 0;
  std::vector<std::function<void()>> screens;
};
// The unit's sub-menu loop; returns when its last item is chosen.
void RunUnitMenu(const UnitDefinition& unit);
// The unit's entry: its goals screen, if it has one, then its sub-menu loop.
void RunUnit(const UnitDefinition& unit);

// The unit a dispatch number enters.
using UnitEntry = const UnitDefinition*;

// One line of the menu panel, drawn with DrawMarkup at x 44.
struct MainMenuLine {
  float colour;
  float y;
  std::string text;
};

// How the number typed picks a unit, once its value has passed the range test.
enum class MenuDispatch {
  LeadingNumber,  // the leading number of the typed text, rounded (for 3/2 that is 3)
  RoundedValue,   // the value, rounded (for 3/2 that is 2)
};

struct MainMenuDefinition {
  std::vector<MainMenuLine> lines;
  int endItem = 0;               // this value ends the program; values 1 to endItem pass the range test
  MenuDispatch dispatch = MenuDispatch::LeadingNumber;
  bool promptDrawnFirst = false; // the prompt is drawn as plain text once before the entry draws it
  std::vector<UnitEntry> units;  // units[n - 1] is the unit of dispatch number n; a null entry redraws
  bool othersEnterFirstUnit = false;  // a dispatch number with no unit enters units[0]; else the menu is drawn again
};

// The unit entry for a dispatch number, or null when the menu is drawn again.
UnitEntry MainMenuUnitFor(const MainMenuDefinition& menu, long dispatch);

// The loop. Each pass clears the work area and the whole screen, draws the
// panel (22, 10) 1320 x 600 (fill 10), the title "＜" + ProgramTitle +
// "　メニュー＞" in colour 15 at (264, 30) and the lines, and reads a number
// with MenuNumberInput. The end item ends the program (PsEND); a value below
// 1 or above the end item draws the menu again; any other erases the whole
// screen and hands the dispatch number to `enterUnit`, which returns when the
// unit's last item is chosen. Ends only through PsEND.
void RunMainMenu(const MainMenuDefinition& menu, const std::function<void(long dispatch)>& enterUnit);
// The same, running the unit that MainMenuUnitFor gives.
void RunMainMenu(const MainMenuDefinition& menu);
