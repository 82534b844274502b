// Unit 1, 導入: its goals and sub-menu, the squares on a grid (P42Q) and the
// explanation of the radical sign.
#include "units1to3_support.h"

namespace {

using namespace pellmeretest;
using lessontest::EndX;
using lessontest::ExpectPlaced;

class Unit1Introduction : public ScriptedTest {};

TEST_F(Unit1Introduction, SubMenu) {
  ExpectUnitSubMenu(rt, 1, lessontest::EntryOf(UnitIntroduction),
                    {
                        {"1", "SquaresOnGrid"},
                        {"2", "DecimalPlaces"},
                        {"3", "XSquaredIsTwo"},
                        {"4", "RadicalSign"},
                        {"1.5", "DecimalPlaces"},
                        {"4.4", "RadicalSign"},
                        {"6/2", "XSquaredIsTwo"},
                        // Past ⑤ up to the bound of 12: item ①.
                        {"6", "SquaresOnGrid"},
                        {"9", "SquaresOnGrid"},
                        {"12", "SquaresOnGrid"},
                        {"5.6", "SquaresOnGrid"},
                        {"24/2", "SquaresOnGrid"},
                        // Outside 1 to 12: the item line again.
                        {"", ""},
                        {"0", ""},
                        {"0.5", ""},
                        {"-1", ""},
                        {"13", ""},
                        {"12.2", ""},
                        {"3/0", ""},
                        // ⑤, and what rounds to it, goes back to the main menu.
                        {"5", lessontest::kLeaves},
                        {"4.5", lessontest::kLeaves},
                        {"5.4", lessontest::kLeaves},
                        {"10/2", lessontest::kLeaves},
                    });
}

// The goals above the item line, which starts with a blank: its ① stands one
// plain character (16 units) right of x 16.
TEST_F(Unit1Introduction, GoalsAndItemLine) {
  ASSERT_TRUE(lessontest::RunWithKeys(rt, lessontest::EntryOf(UnitIntroduction), Typed("5")));
  ExpectPlaced(rt, {{"<めあて>", 0, 44, 240, 3}, {"2乗して2になる数を調べよう。", 0, 76, 305, 0}});
  EXPECT_EQ(rt.Formulas().size(), 2u) << "the goals screen draws on the erased screen and erases nothing";
  EXPECT_TRUE(lessontest::FilledBoxesAt(rt, 0, 0, 1760, 1800).empty());
  bool firstItem = false;
  for (const DrawOp& op : OpsOf(OpKind::Text)) firstItem |= op.text == "①" && op.x1 == 32 && op.y1 == 666;
  EXPECT_TRUE(firstItem);
}

// ① P42Q: the texts, each revealed by its own key.
TEST_F(Unit1Introduction, SquaresOnGridRevealsOneStepPerKey) {
  lessontest::RevealLog log(rt);
  ASSERT_TRUE(lessontest::RunsWithExactly(rt, SquaresOnGridTask, 19));
  using V = std::vector<std::string>;
  EXPECT_EQ(log.Group(0), (V{"<P42Q>", "いろいろな面積の正方形をかこう"}));
  EXPECT_EQ(log.Group(1), V{"1cm"}) << "the grid frame and the unit segment";
  const char* numbers[] = {"①", "②", "③", "④", "⑤"};
  const char* areas[] = {"1cm^2", "2cm^2", "4cm^2", "5cm^2", "9cm^2"};
  const char* sides[] = {"1cm", "1.?cm", "2cm", "2.?cm", "3cm"};
  for (int j = 0; j < 5; ++j) {
    EXPECT_EQ(log.Group(2 + j), V{numbers[j]});
    EXPECT_EQ(log.Group(8 + j), V{areas[j]});
    EXPECT_EQ(log.Group(14 + j), V{sides[j]});
  }
  EXPECT_EQ(log.Group(7), (V{"Q ", "図の正方形の面積は?"}));
  EXPECT_EQ(log.Group(13), (V{"Q ", "図の正方形の1辺の長さは?"}));
  EXPECT_EQ(log.Group(19), V{"2乗して2になる数をさがそう。"});
}

TEST_F(Unit1Introduction, SquaresOnGridPlaces) {
  ASSERT_TRUE(lessontest::RunsWithExactly(rt, SquaresOnGridTask, 19));
  ExpectPlaced(rt, {
                       {"<P42Q>", 0, 30, 30, 7},
                       {"いろいろな面積の正方形をかこう", 0, EndX("<P42Q>", 30) + 20, 30, 3},
                       {"Q ", 0, 30, 80, 3},
                       {"図の正方形の面積は?", 0, EndX("Q ", 30) + 20, 80, 0},
                       {"Q ", 1, 30, 130, 3},
                       {"2乗して2になる数をさがそう。", 0, 70, 180, 5},
                       // The circled numbers above the grid, each area 40 right of its number.
                       {"①", 0, 40, 250, 3},
                       {"②", 0, 200, 250, 3},
                       {"③", 0, 440, 250, 3},
                       {"④", 0, 680, 250, 3},
                       {"⑤", 0, 1000, 250, 3},
                       {"1cm^2", 0, 80, 250, 7},
                       {"2cm^2", 0, 240, 250, 7},
                       {"4cm^2", 0, 480, 250, 7},
                       {"5cm^2", 0, 720, 250, 7},
                       {"9cm^2", 0, 1040, 250, 7},
                   });
  // The squares: their corners on the points of the grid, border 0, fill 13.
  const std::vector<std::vector<Point>> corners = {
      {{40, 300}, {40, 380}, {120, 380}, {120, 300}},       {{280, 300}, {200, 380}, {280, 460}, {360, 380}},
      {{440, 300}, {440, 460}, {600, 460}, {600, 300}},     {{680, 380}, {760, 540}, {920, 460}, {840, 300}},
      {{1000, 300}, {1000, 540}, {1240, 540}, {1240, 300}},
  };
  const std::vector<DrawOp> squares = OpsOf(OpKind::Polygon);
  ASSERT_EQ(squares.size(), 5u);
  for (size_t j = 0; j < 5; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(squares[j].colour, 0);
    EXPECT_EQ(squares[j].fill, 13);
    ASSERT_EQ(squares[j].points.size(), 5u);
    for (size_t k = 0; k < 4; ++k) {
      EXPECT_FLOAT_EQ(squares[j].points[k].x, corners[j][k].x);
      EXPECT_FLOAT_EQ(squares[j].points[k].y, corners[j][k].y);
    }
    EXPECT_FLOAT_EQ(squares[j].points[4].x, corners[j][0].x);
    EXPECT_FLOAT_EQ(squares[j].points[4].y, corners[j][0].y);
  }
  // The grid lines before the squares and again after each: 4 across and 16
  // down, in colour 0 at pen width 2, over 1200 x 240 from (40, 300).
  const std::vector<DrawOp> lines = OpsOf(OpKind::Line);
  ASSERT_EQ(lines.size(), 6u * 20u);
  for (size_t i = 0; i < lines.size(); ++i) {
    const DrawOp& l = lines[i];
    const size_t k = i % 20;
    EXPECT_EQ(l.colour, 0);
    EXPECT_EQ(l.penWidth, 2);
    if (k < 4) {
      EXPECT_FLOAT_EQ(l.y1, 540 - 80.0f * static_cast<float>(k));
      EXPECT_FLOAT_EQ(l.x1, 40);
      EXPECT_FLOAT_EQ(l.x2, 1240);
    } else {
      EXPECT_FLOAT_EQ(l.x1, 40 + 80.0f * static_cast<float>(k - 4));
      EXPECT_FLOAT_EQ(l.y1, 300);
      EXPECT_FLOAT_EQ(l.y2, 540);
    }
  }
  // The dots in colour 3: the unit segment and the sides of ① and ② every
  // 10 degrees (19 dots each), the sides of ③, ④ and ⑤ every 5 (37 each).
  int dots = 0;
  for (const DrawOp& d : OpsOf(OpKind::Disc)) dots += d.r == 0.5f && d.fill == 3;
  EXPECT_EQ(dots, 3 * 19 + 3 * 37);
}

// ④: one key between the two sections; the page erase keeps the right edge.
TEST_F(Unit1Introduction, RadicalSignExplanation) {
  lessontest::RevealLog log(rt);
  FE_SETDRAWWIDTH(3);
  ASSERT_TRUE(lessontest::RunsWithExactly(rt, ExplainRadicalSign, 1));
  EXPECT_EQ(log.Group(0).size(), 5u) << "section 1 with its empty line";
  EXPECT_EQ(log.Group(1).size(), 5u);
  ExpectPlaced(rt, {
                       {"1", 0, 40, 30, 7},
                       {"2乗して2になる数", 0, 80, 30, 3},
                       {"x=1.414213562373095048801688724209…", 0, 80, 80, 0},
                       {"かぎりなく続く小数(分数では表せない)", 0, 80, 130, 0},
                       {"2 ", 0, 40, 200, 7},
                       {"! ﾝ（根号）", 0, 80, 200, 3},
                       {"① 面積2cm^2の正方形の1辺の長さを!2ﾝcmと表す。", 0, 80, 260, 0},
                       {"② !2ﾝ は新しい数で、ルート2と読む。", 0, 80, 320, 3},
                       {"③ 1辺の長さ=!面積ﾝ", 0, 80, 380, 0},
                   });
  EXPECT_EQ(lessontest::FilledBoxesAt(rt, 0, 0, 1320, 1500).size(), 1u);
  EXPECT_EQ(FE_GETDRAWWIDTH(), 5);
}

}  // namespace
