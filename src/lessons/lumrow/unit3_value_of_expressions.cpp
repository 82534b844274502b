// Unit 3, values of expressions: the entry, the goals and the sub-menu.
#include "lessons/lumrow/lumrow.h"
#include "lessons/lumrow/unit3.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

// Items 1 to 8 run their screens; item 9 leaves for the main menu.
const UnitDefinition UnitValueOfExpressions = {
    .goals = ShowValueOfExpressionsGoals,
    .itemLine = kValueOfExpressionsItemLine,
    .bound = 9,
    .screens = {ShowSubstitutionReview, ShowRootSubstitutionTask, PrimePairWorkedExample, PrimePairFormulaExample,
                ValueOfExpressionsDrill, ShowValueOfExpressionsQuestion5Answers,
                ShowValueOfExpressionsQuestion6Answers, ShowValueOfExpressionsRationalising},
};

void ShowValueOfExpressionsGoals() {
  ShowGoals({{65, "! ﾝをふくむ式の計算を使って、"}, {60, "式の値を求めよう。"}});
}
