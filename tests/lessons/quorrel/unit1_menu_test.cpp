// Unit 1's frame: the goals screen and the sub-menu, which refuses before it
// rounds and dispatches on the typed value.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "unit1_support.h"

namespace {

using namespace unit1test;
using lessontest::EndX;
using lessontest::ExpectPlaced;

class Unit1MenuTest : public Unit1Test {};

// The highest y an operation reaches.
float Top(const DrawOp& op) {
  switch (op.kind) {
    case OpKind::Line:
    case OpKind::Box:
    case OpKind::FilledBox:
      return std::min(op.y1, op.y2);
    default:
      return op.y1 - op.r;
  }
}

TEST_F(Unit1MenuTest, GoalsScreen) {
  ShowProductsQuotientsGoals();
  const std::string aim2 = "2 a!bﾝ⇒!kﾝ の変形ができるようになろう。";
  ExpectPlaced(rt, {{"<めあて>", 0, 44, 240, 3},
                    {"1 !　ﾝをふくむ式の乗法・除法ができるようになろう。", 0, 76, 305, 0},
                    {aim2, 0, 76, 370, 0}});
  EXPECT_EQ(LessonLayout.LeftMargin, 44);
  EXPECT_EQ(LessonLayout.LineY, 370);
  EXPECT_EQ(LessonLayout.LineEndX, EndX(aim2, 76));
  EXPECT_EQ(rt.PollCount(), 0) << "no key is awaited";
}

// A refused choice shows the line again and touches nothing above the bottom
// band and the answer field; the unit is then left by 9.
TEST_F(Unit1MenuTest, RefusedChoicesShowTheLineAgain) {
  std::vector<lessontest::MenuRow> rows;
  for (const char* entry : {"", "0", "-1", "10", "11", "9.2", "0.6", "4/0"}) rows.push_back({entry, ""});
  lessontest::ExpectSubMenu(rt, lessontest::SubMenuOf(UnitProductsQuotients), "9", Items(), rows,
                            [&](const lessontest::MenuRow&) {
                              EXPECT_EQ(ItemLinesDrawn(rt), 2);
                              for (const DrawOp& op : Ops()) EXPECT_GE(Top(op), 639) << "op at y " << op.y1;
                            });
}

// Each choice opens the item its rounded value names, or leaves the unit; the
// line again after the item, over its last view: nothing erased the screen since.
TEST_F(Unit1MenuTest, ChoicesOpenTheirItems) {
  using lessontest::kLeaves;
  lessontest::ExpectSubMenu(
      rt, lessontest::SubMenuOf(UnitProductsQuotients), "9", Items(),
      {{"1", "SquareDrills"},
       {"2", "ProductAreaFigure"},
       {"3", "QuotientAreaFigure"},
       {"4", "ProductsQuotientsSummary"},
       {"5", "ProductQuotientExamples"},
       {"6", "AnswersProblem1"},
       {"7", "RootFromCoefficientDrill"},
       {"8", "AnswersProblem2"},
       {"4/2", "ProductAreaFigure"},
       {"2.4", "ProductAreaFigure"},
       {"2.6", "QuotientAreaFigure"},
       {"1.0", "SquareDrills"},
       {"9", kLeaves},
       {"8.6", kLeaves},
       {"18/2", kLeaves}},
      [&](const lessontest::MenuRow& row) { EXPECT_EQ(ItemLinesDrawn(rt), row.screen == kLeaves ? 1 : 2); });
}

}  // namespace
