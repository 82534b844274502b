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

// Each part once in its own colour, on from the one before: two blanks
// drawn over √5 in its stead would be a unit narrower than it, and the
// second "<" and ② would stand twice, a unit apart, in both colours.
void ShowRootBetweenUnknowns() {
  AtMargin(132, 80, 0, "①<");
  Continued(3, "!5ﾝ");
  Continued(0, "<②");
}

void ApproximationBox(float x, float y, float border, float fill, const std::string& text) {
  FramedFormulaCentredAt(x, y, 308, 60, 13, border, fill, text);
}
