// Unit 1, √の積と商: the entry, the goals screen and the sub-menu of nine items.
#include "lessons/quorrel/quorrel.h"
#include "lessons/quorrel/unit1.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

void ShowProductsQuotientsGoals() {
  ShowGoals({
      {65, "1 !　ﾝをふくむ式の乗法・除法ができるようになろう。"},
      {65, "2 a!bﾝ⇒!kﾝ の変形ができるようになろう。"},
  });
}

// The sub-menu reads the typed value, so 4/2 opens ② here while it opens
// unit 4 on the main menu; 8.6 rounds to ⑨ and leaves the unit.
const UnitDefinition UnitProductsQuotients = {
    .goals = ShowProductsQuotientsGoals,
    .itemLine = kProductsQuotientsItemLine,
    .bound = 9,
    .screens = {SquareDrills, ProductAreaFigure, QuotientAreaFigure, ProductsQuotientsSummary, ProductQuotientExamples,
                AnswersProblem1, RootFromCoefficientDrill, AnswersProblem2},
};
