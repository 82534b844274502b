// Unit 4, 平方根の大小: its goals, its sub-menu, task 1 (√2 and -√2 on a
// number line, the signs of roots) and the review of the order of integers.
#include "lessons/pellmere/number_lines.h"
#include "lessons/pellmere/pellmere.h"
#include "lessons/pellmere/unit4.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

LessonLayoutRecord& L = LessonLayout;

}  // namespace

// The radical over a full-width blank stands for any number with a root sign.
void ShowOrderGoals() { ShowGoals({{65, "!　ﾝのついた数の大小関係を調べよう。"}}); }

const UnitDefinition UnitOrderOfRoots = {
    .goals = ShowOrderGoals,
    .itemLine = kOrderOfRootsItems,
    .bound = kOrderOfRootsBound,
    .screens = {SignsOfRootsTask, IntegerOrderReview, RootComparisonDrill, OrderOfRootsExample, OrderOfRootsSummary,
                OrderOfRootsAnswers},
};

// 課1: which number lies as far from 0 as √2, on the other side? The point ①
// is named after a key; the three facts about signs follow after another.
void SignsOfRootsTask() {
  const auto& figX = NumberWork.FigX;
  const auto& figY = NumberWork.FigY;

  StartPage(EraseExplanationPage, 80, 30);
  NumberLine2At(200, 270);
  MarkWithDistance(1.4f, "!2ﾝ", 2, 3, 7);
  MarkWithDistance(-1.4f, "①", 1, 5, 7);
  AtMargin(-44, 0, 0, "課1 数直線で、0から!2ﾝまでの距離と");
  AtMargin(60, 0, " 0から①までの距離が等しいとき、①の数をいいなさい。");
  WaitAnyKey();

  // The label ① goes (the box also takes the top of the -1 tick) and -√2,
  // three characters wide, takes its place.
  Erase(figX[34] - 44, figY[34] - 45, 88, 50);
  MarkWithDistance(-1.4f, "-!2ﾝ", 3, 5, 7);
  WaitAnyKey();

  L.LeftMargin = 80;
  L.LineY = 360;
  DrawRows({
      {kNow, FromMargin(40, 0), 5, "< ! ﾝ のついた数の正と負 >"},
      {kNow, AtPoint(80, 420), 0, "①"},
      {kNow, OnLine(), 3, "!2ﾝ　は正(0より大きい数)"},
      {kNow, AtPoint(80, 480), 0, "②"},
      {kNow, OnLine(), 3, "-!2ﾝ は負(0より小さい数)で、"},
      {kNow, AtPoint(80, 540), 0, "③"},
      {kNow, OnLine(), 3, "絶対値（0からの距離）が等しい"},
  });
}

// 復習: 1 < 2, then -1 > -2, and on one number line the order of the
// negative numbers turned round.
void IntegerOrderReview() {
  StartPage(EraseWholeScreen, 88, 30);
  DrawRows({
      {kNow, FromMargin(-44, 0), 0, "復習 次の数の大小を不等号を使って表しなさい。"},
      {kNow, AtPoint(44, 100), 0, "① 1,2"},
      {kNow, AtPoint(440, 100), 0, "② -1,-2"},
      {kKey, AtPoint(44 + 88, 160), 3, "1<2"},
  });
  WaitAnyKey();
  NumberLine2At(660, 480);
  MarkPair(2, "2", 1, 1, "1", 1);
  TextLine(7, 44, 420, "数直線では、");
  TextLine(7, 44, 470, "右が大きく、左が小さい。");
  WaitAnyKey();
  TextLine(3, 440 + 88, 160, "-1>-2");
  MarkPair(-1, "-1", 2, -2, "-2", 2);
  TextLine(3, 440 + 44, 160 + 50, "負の数は反対になる");
}
