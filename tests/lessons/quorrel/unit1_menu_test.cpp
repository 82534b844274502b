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
using lessontest::RunWithKeys;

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
  for (const char* entry : {"", "0", "-1", "10", "11", "9.2", "0.6", "4/0"}) {
    SCOPED_TRACE(std::string("entry \"") + entry + "\"");
    Restart();
    EXPECT_TRUE(RunWithKeys(rt, ProductsQuotientsMenu, Typed(entry) + Typed("9")));
    EXPECT_EQ(rt.KeysLeft(), 0u);
    EXPECT_EQ(ItemLinesDrawn(rt), 2);
    for (const DrawOp& op : Ops()) EXPECT_GE(Top(op), 639) << "op at y " << op.y1;
  }
}

TEST_F(Unit1MenuTest, ChoicesOpenTheirItems) {
  struct Case {
    const char* entry;
    int item;  // 0: leaves the unit at once
  };
  const std::vector<Case> cases = {{"1", 1}, {"2", 2},   {"3", 3},   {"4", 4},   {"5", 5},   {"6", 6},
                                   {"7", 7}, {"8", 8},   {"4/2", 2}, {"2.4", 2}, {"2.6", 3}, {"1.0", 1},
                                   {"9", 0}, {"8.6", 0}, {"18/2", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("entry \"") + c.entry + "\"");
    Restart();
    const Item* item = c.item == 0 ? nullptr : &Items()[static_cast<size_t>(c.item - 1)];
    const std::string keys = Typed(c.entry) + (item ? item->keys + Typed("9") : "");
    EXPECT_TRUE(RunWithKeys(rt, ProductsQuotientsMenu, keys));
    EXPECT_EQ(rt.KeysLeft(), 0u);
    EXPECT_EQ(ItemsShown(rt), item ? std::vector<std::string>{item->name} : std::vector<std::string>{});
    // The line again after the item, over its last view: nothing erased the screen since.
    EXPECT_EQ(ItemLinesDrawn(rt), item ? 2 : 1);
  }
}

}  // namespace
