// Unit 3, values of expressions: the entry, the goals and the sub-menu.
#include "lessons/lumrow/lumrow.h"
#include "lessons/lumrow/unit3.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

void UnitValueOfExpressions() {
  ShowValueOfExpressionsGoals();
  ValueOfExpressionsMenu();
}

void ShowValueOfExpressionsGoals() {
  ShowGoals({{65, "! ﾝをふくむ式の計算を使って、"}, {60, "式の値を求めよう。"}});
}

// Items 1 to 8 run their screens; item 9 leaves for the main menu.
void ValueOfExpressionsMenu() {
  RunSubMenu(kValueOfExpressionsItemLine, 9,
             {ShowSubstitutionReview, ShowRootSubstitutionTask, PrimePairWorkedExample, PrimePairFormulaExample,
              ValueOfExpressionsDrill, ShowValueOfExpressionsQuestion5Answers,
              ShowValueOfExpressionsQuestion6Answers, ShowValueOfExpressionsRationalising});
}
