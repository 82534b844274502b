// Unit 5, 乗除工夫 (textbook page 56): the goals screen and the sub-menu.
// Items 4 to 6 follow the item line: the drills of 例9 and 課5, then 例9
// explained, then the answers to 問9.
#include "lessons/quorrel/quorrel.h"
#include "lessons/quorrel/unit5.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

// The aim opens with an empty root sign over a full-width blank.
void ShowMulDivTricksGoals() { ShowGoals({{65, " !　ﾝをふくむ式を工夫して計算しよう。"}}); }

const UnitDefinition UnitMulDivTricks = {
    .goals = ShowMulDivTricksGoals,
    .itemLine = kMulDivTricksItemLine,
    .bound = kMulDivTricksBound,
    .screens = {ShowExample7, Example8Drill, ShowProblem8Answers, DivisionByRootDrills, ShowExample9Explained,
                ShowProblem9Answers, ShowMulDivSummary},
};
