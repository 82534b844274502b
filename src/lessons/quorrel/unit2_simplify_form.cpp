// Unit 2, a√b: the entry, the goals and the sub-menu. Items 1 to 3 are the
// worked examples 3① to 3③ of textbook page 53, item 6 runs worked example 4
// of page 54 on fractions and decimals; items 4, 5 and 7 are fixed pages.
#include "lessons/quorrel/quorrel.h"
#include "lessons/quorrel/unit2.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

void ShowSimplifyFormGoals() { ShowGoals({{65, " !kﾝ⇒a!bﾝ の変形ができるようになろう。"}}); }

// Items 1 to 7 run their screens; item 8 leaves for the main menu.
const UnitDefinition UnitSimplifyForm = {
    .goals = ShowSimplifyFormGoals,
    .itemLine = kSimplifyFormItemLine,
    .bound = 8,
    .screens = {SquareFactorDrill, TwoSquaresDrill, PrimeFactorDrill, ShowSimplifyFormRules, ShowProblem3Answers,
                FractionDecimalDrills, ShowProblem4Answers},
};
