// Unit 7, 平方根の近似値: its goals, its sub-menu of eight items, and the
// steps that its screens share.
#include "lessons/pellmere/pellmere.h"
#include "lessons/pellmere/unit7.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"
#include "typeset/typeset.h"

void ShowRootApproximationsGoals() { ShowGoals({{65, " 平方根を近似値で表そう。"}}); }

const UnitDefinition UnitRootApproximations = {
    .goals = ShowRootApproximationsGoals,
    .itemLine = kRootApproximationsItems,
    .bound = kRootApproximationsBound,
    .screens = {IntegerPartTask, FirstDecimalTask, ApproximationsSummary, IntegerPartExample, IntegerPartPractice,
                RadicandRangeTask, IntegerBetweenRootsTask},
};

// The circled numbers and the two "<" are drawn again in colour 0 over the
// first text; two blanks stand where √5 is.
void ShowRootBetweenUnknowns() {
  AtMargin(132, 80, 3, "①<!5ﾝ<②");
  AtMargin(132, 0, 0, "①<  <②");
}

void ApproximationBox(float x, float y, float border, float fill, const std::string& text) {
  FramedFormulaCentredAt(x, y, 308, 60, 13, border, fill, text);
}
