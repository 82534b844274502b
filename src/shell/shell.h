// The program shell: start-up, the error screen, typed number entry, the
// bottom-band prompts and key waits, screen clearing and number texts, and
// the sub-menu protocol that every unit follows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "records/records.h"

// What a program hands to the shared start-up.
struct ProgramDefinition {
  std::string title;               // ProgramTitle, also the window title
  std::function<void()> mainMenu;  // the program's main menu; returns only through PsEND
  bool reseedFromClock = true;     // false where the program carries no ReseedRandom
};
// The start-up seeds the random generator from the clock in every program.
// ReseedRandom seeds it again from the clock; in a program that carries no
// such routine (reseedFromClock false) it leaves the generator alone.

// The start-up: error handler, window, font, pen, seed, title, arrays, answer
// field, then the main menu. Returns the exit status: 0 when the program
// ended (PsEND) or the window was closed. A runtime error anywhere after the
// start-up's first step shows the error screen, which then waits for the
// window to close. ScriptExhausted (the tests' key script used up) passes
// through.
int ProgramMain(const ProgramDefinition& program);
void ReseedRandom();
// Shows the error screen for `error` and idles until the window is closed.
void ErrorScreen(const RuntimeError& error);

// Typed number entry.
void AnswerInput();
void KeyLoop();
void ParseAnswer();

// Prompts and key waits.
// The number prompt "番号を入力して下さい。" as plain text in colour 0 at
// (InputX - 240, InputY); MenuNumberInput draws it before the entry.
void DrawMenuPrompt();
void MenuNumberInput();
void EraseMenuNumberInput();
void BottomMenuInput();
void ClearBottomBand();
void NextStepPrompt();
void WaitAnyKey();
void WaitKeyWithMessage();
void FlushKeys();

// Screen clearing and number texts.
void ClearWorkArea();
void ClearBandRight();
void NumbersToTexts();

// The sub-menu protocol of a unit. `screens[k - 1]` is the screen of item k
// for k = 1 .. screens.size(); item screens.size() + 1 is the last item
// ("終了"), on which RunSubMenu returns to the unit's caller, the main menu.
// A choice below 1 or above `bound` shows the item line again; a choice that
// rounds past the last item runs item 1. An empty screen shows the item line
// again.
void RunSubMenu(const std::string& itemLine, int bound, const std::vector<std::function<void()>>& screens);
