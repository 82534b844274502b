// Unit 1, 導入: the goals, the sub-menu, and item ④, the explanation of the
// radical sign that closes the search for the number whose square is 2.
#include "lessons/pellmere/pellmere.h"
#include "lessons/pellmere/unit1.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

void ShowIntroductionGoals() { ShowGoals({{65, "2乗して2になる数を調べよう。"}}); }

const UnitDefinition UnitIntroduction = {
    .goals = ShowIntroductionGoals,
    .itemLine = kIntroductionItems,
    .bound = kIntroductionBound,
    .screens = {SquaresOnGridTask, DecimalPlaceDrills, ExploreXSquaredEqualsTwo, ExplainRadicalSign},
};

// Section 1: x is an endless decimal that no fraction gives; its first 30
// places are written out as they stand in the textbook. Section 2, after a
// key: the radical sign, √2 read ルート2, and a side as the root of the area.
// The page erase keeps what lies right of x 1320.
void ExplainRadicalSign() {
  LessonStartValues();
  EraseExplanationPage();
  DrawRows({
      {kNow, FromLabel(0, 0), 7, "1"},
      {kNow, FromMargin(0, 0), 3, "2乗して2になる数"},
      {kNow, FromMargin(0, 50), 0, ""},  // an empty line: only the line moves down
      {kNow, FromMargin(0, 0), 0, "x=1.414213562373095048801688724209…"},
      {kNow, FromMargin(0, 50), 0, "かぎりなく続く小数(分数では表せない)"},
      {kKey, FromLabel(0, 70), 7, "2 "},
      {kNow, FromMargin(0, 0), 3, "! ﾝ（根号）"},
      {kNow, FromMargin(0, 60), 0, "① 面積2cm^2の正方形の1辺の長さを!2ﾝcmと表す。"},
      {kNow, FromMargin(0, 60), 3, "② !2ﾝ は新しい数で、ルート2と読む。"},
      {kNow, FromMargin(0, 60), 0, "③ 1辺の長さ=!面積ﾝ"},
  });
}
