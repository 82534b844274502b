// Every screen of Pellmere's units 6 and 7: its exact key waits, that it
// starts on an erased page, and that it draws the same however it is
// entered; then the fixed screens of unit 7 (課2, まとめ, 例, 課3, 課4) text by text.

#include "same_recording.h"
#include "units6to7_support.h"

namespace {

using namespace lessontest;
using units67::AllScreens;
using units67::Units6To7Test;

class ScreensTest : public Units6To7Test {};

// A screen needs exactly its key presses and returns after them, with no wait of its own.
TEST_F(ScreensTest, KeyWaits) {
  for (const ScreenRow& s : AllScreens()) {
    SCOPED_TRACE(s.name);
    rt.ClearOps();
    rt.ClearFormulas();
    ExpectTakesExactly(rt, s.screen, KeysThrough(s), [&] { EXPECT_FALSE(LessonFormulas(rt).empty()); });
  }
}

// The first thing a screen draws is its erase, from the top-left corner and
// down past the bottom band; afterwards the pen width is the one it found,
// but after 課1, which leaves 5.
TEST_F(ScreensTest, ErasedFirstAndPenWidthAfter) {
  for (const ScreenRow& s : AllScreens()) {
    SCOPED_TRACE(s.name);
    FE_SETDRAWWIDTH(3);
    ASSERT_TRUE(RunScreen(s));
    EXPECT_TRUE(ErasesFromCorner(rt.Ops().front(), 1320, 1300));
    EXPECT_EQ(FE_GETDRAWWIDTH(), std::string(s.name) == "IntegerPartTask" ? 5 : 3);
  }
}

// Every screen sets its own start values: entered after another one, with
// the layout fields disturbed, it draws the same texts at the same places.
TEST_F(ScreensTest, SameTextsHoweverEntered) {
  for (const ScreenRow& s : AllScreens()) {
    SCOPED_TRACE(s.name);
    ExpectSameHoweverEntered(
        rt,
        [&] {
          rt.PushRandoms({Draw(17, 2, 97)});
          return Run(s.screen, KeysThrough(s)) && rt.KeysLeft() == 0;
        },
        [&] {
          ASSERT_TRUE(RunScreen(units67::ScreenNamed("IntegerPartTask")));
          DisturbLayout();
          LessonLayout.BookmarkX = 111;
          LessonLayout.BookmarkY = 222;
          NumberWork.NumText[1] = "9";
        },
        FormulasKept::Lesson, OpsCompared::None);
  }
}

// 課2: the two boxes at one place, the nine squares of the table at once,
// then the answer below √5's row.
TEST_F(ScreensTest, FirstDecimalTask) {
  RevealLog reveal(rt);
  FE_SETDRAWWIDTH(5);  // as 課1 leaves it
  ASSERT_TRUE(Run(FirstDecimalTask, AnyKeys(9)));
  // The boxes' borders 3 wide, and the width found given back for the screens after.
  EXPECT_EQ(FE_GETDRAWWIDTH(), 5);
  const float boxX = EndX("①<!5ﾝ<②", 176) + 44;
  std::vector<DrawOp> first = FilledBoxesAt(rt, boxX, 102, boxX + 308, 162);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].colour, 11);
  EXPECT_EQ(first[0].fill, 10);
  ExpectPlaced(rt, {
                       {"課2 !5ﾝの小数第1位までいいなさい。", 0, 44, 30, 0},
                       {"①<", 0, 176, 110, 0},
                       {"!5ﾝ", 0, EndX("①<", 176), 110, 3},
                       {"<②", 0, EndX("①<!5ﾝ", 176), 110, 0},
                       {"<解答>", 0, 44, 180, 7},
                       {"2.2^2<5<2.3^2 だから", 0, 88, 250, 0},
                       {"!2.2^2ﾝ<!5ﾝ<!2.3^2ﾝ", 0, 88, 320, 0},
                       {"2.2<!5ﾝ<2.3", 0, 88, 390, 0},
                   });
  EXPECT_EQ(OnlyInSight(rt, "2乗　差が").x, boxX + (308 - EndX("2乗　差が", 0)) / 2);
  EXPECT_EQ(OnlyInSight(rt, "2乗　差が0.１").y, 110);
  ExpectBox(rt, 88, 452, 308, 60, 9, 8);
  EXPECT_EQ(FilledBoxesAt(rt, 88, 452, 396, 512).at(0).penWidth, 3);
  EXPECT_EQ(OnlyInSight(rt, "2.2").colour, 13);
  // The table: 2.d², each square with at most two decimals, and its value right.
  std::vector<std::string> rows = reveal.Group(4);
  ASSERT_EQ(rows.size(), 9u);
  for (int d = 1; d <= 9; ++d) {
    SCOPED_TRACE(d);
    const FormulaNote row = OnlyInSight(rt, rows[d - 1]);
    EXPECT_EQ(row.x, 880);
    EXPECT_EQ(row.y, 30 + 70 * (d - 1));
    const std::string prefix = "2." + std::to_string(d) + "^2=";
    ASSERT_EQ(rows[d - 1].rfind(prefix, 0), 0u) << rows[d - 1];
    const std::string square = rows[d - 1].substr(prefix.size());
    EXPECT_LE(square.size() - square.find('.'), 3u) << square;
    EXPECT_NEAR(std::stod(square), (2 + d / 10.0) * (2 + d / 10.0), 1e-9);
  }
  EXPECT_EQ(rows[4], "2.5^2=6.25");
  // The key presses: the heading, the row, each box, the table, the answer rows one by one, the box last.
  EXPECT_EQ(reveal.Group(5), (std::vector<std::string>{"<解答>"}));
  EXPECT_EQ(reveal.Group(8), (std::vector<std::string>{"2.2<!5ﾝ<2.3"}));
  EXPECT_EQ(reveal.Group(9), (std::vector<std::string>{"2.2"}));
}

TEST_F(ScreensTest, ApproximationsSummary) {
  RevealLog reveal(rt);
  ASSERT_TRUE(Run(ApproximationsSummary, AnyKeys(2)));
  const std::string root2 = "!2ﾝ=1.41421…", root3 = "!3ﾝ=1.73205…", root6 = "!6ﾝ=2.44949…",
                    root7 = "!7ﾝ=2.64575…";
  ExpectPlaced(rt, {
                       {"<まとめ>", 0, 44, 30, 7},
                       {"①　2乗、差が1,0.1,0.01,…でさがす。", 0, 88, 100, 0},
                       {"2^2<5<3^2 ←→　2<!5ﾝ<3", 0, 176, 170, 3},
                       {"② !5ﾝはわり切れず、限りなく続く小数となる。", 0, 88, 240, 0},
                       {"!5ﾝ=2.2360679774997896964…", 0, 176, 310, 7},
                       {"③ ! ﾝのついた数は、限りなく続く小数となる。", 0, 88, 390, 0},
                       {root2, 0, 176, 460, 7},
                       {root3, 0, EndX(root2, 176) + 88, 460, 7},
                       {root6, 0, 176, 530, 7},
                       {root7, 0, EndX(root6, 176) + 88, 530, 7},
                   });
  EXPECT_EQ(reveal.Group(0).back(), "2^2<5<3^2 ←→　2<!5ﾝ<3");
  EXPECT_EQ(reveal.Group(1).back(), "!5ﾝ=2.2360679774997896964…");
  EXPECT_EQ(reveal.Group(2).back(), root7);
}

TEST_F(ScreensTest, IntegerPartExample) {
  RevealLog reveal(rt);
  ASSERT_TRUE(Run(IntegerPartExample, AnyKeys(6)));
  ExpectPlaced(rt, {
                       {"例 !20ﾝの整数部分をいいなさい。", 0, 44, 30, 0},
                       {"考え方…2乗　差が1", 0, 44, 110, 3},
                       {"<解答>", 0, 44, 180, 7},
                       {"4^2=16,5^2=25 で", 0, 88, 250, 0},
                       {"4^2<20<5^2 だから", 0, 88, 320, 0},
                       {"!4^2ﾝ<!20ﾝ<!5^2ﾝ", 0, 88, 390, 0},
                       {"4<!20ﾝ<5", 0, 88, 460, 0},
                   });
  ExpectBox(rt, 88, 522, 308, 60, 9, 8);
  EXPECT_EQ(OnlyInSight(rt, "4").y, 530);
  // Rows 4 and 5 come together, after the third key.
  EXPECT_EQ(reveal.Group(3), (std::vector<std::string>{"4^2=16,5^2=25 で", "4^2<20<5^2 だから"}));
  EXPECT_EQ(reveal.Group(6), (std::vector<std::string>{"4"}));
}

// 課3 and 課4: one row a key, the answer in colour 3 without a wait after it.
TEST_F(ScreensTest, RangeTasks) {
  struct Row {
    std::string text;
    float x, y;
    int colour;
  };
  const std::vector<std::pair<void (*)(), std::vector<Row>>> tasks = {
      {RadicandRangeTask,
       {{"課3 3<!xﾝ<4 をみたす", 44, 30, 0},
        {"整数xの値をすべて求めなさい。", 176, 90, 0},
        {"考え方…2乗した数を使う", 44, 170, 7},
        {"<解答>", 44, 240, 3},
        {"9<x<16 だから", 88, 310, 0},
        {"答　10,11,12,13,14,15", 88, 380, 3}}},
      {IntegerBetweenRootsTask,
       {{"課4 !10ﾝ<x<!50ﾝ をみたす", 44, 30, 0},
        {"整数xの値をすべて求めなさい。", 176, 90, 0},
        {"考え方…x^2を考える", 44, 170, 7},
        {"<解答>", 44, 240, 3},
        {"10<x^2<50 だから", 88, 310, 0},
        {"4^2,5^2,6^2,7^2", 88, 380, 0},
        {"答　4,5,6,7", 88, 450, 3}}},
  };
  for (const auto& [task, rows] : tasks) {
    SCOPED_TRACE(rows.front().text);
    ResetAllRecords();
    rt.ClearFormulas();
    RevealLog reveal(rt);
    ASSERT_TRUE(Run(task, AnyKeys(static_cast<int>(rows.size()) - 2)));
    std::vector<std::string> texts;
    for (const FormulaNote& f : LessonFormulas(rt)) texts.push_back(f.text);
    ASSERT_EQ(texts.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(texts[i], rows[i].text);
      ExpectPlaced(rt, {{rows[i].text, 0, rows[i].x, rows[i].y, rows[i].colour}});
    }
    // The two lines of the task together, then one row a key.
    EXPECT_EQ(reveal.Group(0).size(), 2u);
    for (size_t g = 1; g <= reveal.Polls(); ++g) EXPECT_EQ(reveal.Group(g).size(), 1u);
  }
}

}  // namespace
