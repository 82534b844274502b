// Unit 4's fixed screens: task 1 on the signs of roots, the review, the
// summary and the answers of question 5, by what stands where after which key.
#include <string>
#include <vector>

#include "units4to5_support.h"

namespace {

using namespace units45;

class Unit4ScreensTest : public ScriptedTest {};

// Task 1: the line with √2 and ①; at the first key ① is erased (the box
// also takes the top of the -1 tick) and -√2 stands in its place, 66 left
// of its dot; at the second the three facts follow.
TEST_F(Unit4ScreensTest, SignsOfRootsTask) {
  RevealLog log(rt);
  ASSERT_TRUE(RunsWithExactly(rt, SignsOfRootsTask, 2));

  EXPECT_EQ(Shown(log, 0), (std::vector<std::string>{"!2ﾝ", "①", "課1 数直線で、0から!2ﾝまでの距離と",
                                                    " 0から①までの距離が等しいとき、①の数をいいなさい。"}));
  EXPECT_EQ(Shown(log, 1), (std::vector<std::string>{"-!2ﾝ"}));
  ExpectPlaced(rt, {
                       {"!2ﾝ", 0, 462, 200, 3},
                       {"①", 0, 232, 200, 5},
                       {"課1 数直線で、0から!2ﾝまでの距離と", 0, 36, 30, 0},
                       {" 0から①までの距離が等しいとき、①の数をいいなさい。", 0, 80, 90, 0},
                       {"-!2ﾝ", 0, 188, 200, 5},
                       {"< ! ﾝ のついた数の正と負 >", 0, 120, 360, 5},
                       {"①", 1, 80, 420, 0},
                       {"!2ﾝ　は正(0より大きい数)", 0, EndX("①", 80), 420, 3},
                       {"②", 0, 80, 480, 0},
                       {"-!2ﾝ は負(0より小さい数)で、", 0, EndX("②", 80), 480, 3},
                       {"③", 0, 80, 540, 0},
                       {"絶対値（0からの距離）が等しい", 0, EndX("③", 80), 540, 3},
                   });
  EXPECT_EQ(FilledBoxesAt(rt, 210, 200, 298, 250).size(), 1u);
  // The first erase is the page, 1320 x 1500.
  EXPECT_EQ(FilledBoxesAt(rt, 0, 0, 1320, 1500).size(), 1u);
  // The mirror point is drawn twice (dot and arc again), √2 once.
  std::vector<DrawOp> dots = LineDots(rt);
  ASSERT_EQ(dots.size(), 3u);
  EXPECT_NEAR(dots[0].x1, 506, 0.01);
  EXPECT_NEAR(dots[1].x1, 254, 0.01);
  EXPECT_NEAR(dots[2].x1, 254, 0.01);
  EXPECT_EQ(FE_GETDRAWWIDTH(), 2);
}

// The review: 1 < 2 at the first key, the line with 2 and 1 at the second,
// then -1 > -2 with their dots beside the first two.
TEST_F(Unit4ScreensTest, IntegerOrderReview) {
  RevealLog log(rt);
  ASSERT_TRUE(RunsWithExactly(rt, IntegerOrderReview, 3));

  EXPECT_EQ(Shown(log, 0), (std::vector<std::string>{"復習 次の数の大小を不等号を使って表しなさい。", "① 1,2", "② -1,-2"}));
  EXPECT_EQ(Shown(log, 1), (std::vector<std::string>{"1<2"}));
  EXPECT_EQ(Shown(log, 2), (std::vector<std::string>{"2", "1", "数直線では、", "右が大きく、左が小さい。"}));
  EXPECT_EQ(Shown(log, 3), (std::vector<std::string>{"-1>-2", "-1", "-2", "負の数は反対になる"}));
  ExpectPlaced(rt, {
                       {"復習 次の数の大小を不等号を使って表しなさい。", 0, 44, 30, 0},
                       {"① 1,2", 0, 44, 100, 0},
                       {"② -1,-2", 0, 440, 100, 0},
                       {"1<2", 0, 132, 160, 3},
                       {"数直線では、", 0, 44, 420, 7},
                       {"右が大きく、左が小さい。", 0, 44, 470, 7},
                       {"-1>-2", 0, 528, 160, 3},
                       {"負の数は反対になる", 0, 484, 210, 3},
                       {"2", 0, 998, 410, 9},
                       {"1", 0, 908, 355, 7},
                       {"-1", 0, 706, 410, 9},
                       {"-2", 0, 616, 355, 7},
                   });
  EXPECT_EQ(FilledBoxesAt(rt, 0, 0, 1760, 1800).size(), 1u);
  for (const char* fact : {"1<2", "-1>-2"}) EXPECT_TRUE(InequalityHolds(fact)) << fact;
}

// The summary: the five facts at once, the pointer after the one key.
TEST_F(Unit4ScreensTest, OrderOfRootsSummary) {
  RevealLog log(rt);
  ASSERT_TRUE(RunsWithExactly(rt, OrderOfRootsSummary, 1));

  EXPECT_EQ(Shown(log, 1), (std::vector<std::string>{"教科書P47 問5　をしなさい。"}));
  const float condition = EndX("① !aﾝ…a>0", 88);
  ExpectPlaced(rt, {
                       {"　! ﾝ　のまとめ", 0, 44, 30, 5},
                       {"① !aﾝ…a>0", 0, 88, 100, 0},
                       {"(aは正の数)", 0, condition, 100, 3},
                       {"!0ﾝ=0", 0, EndX("(aは正の数)", condition) + 20, 100, 0},
                       {"② !2ﾝは正の数、-!2ﾝ は負の数で、絶対値が等しい", 0, 88, 170, 0},
                       {"③ !a^2ﾝ=a ", 0, 88, 250, 3},
                       {"④ (!aﾝ)^2=a ,(-!aﾝ)^2=a", 0, 88, 330, 3},
                       {"⑤ a<b ならば ", 0, 88, 410, 0},
                       {"!aﾝ<!bﾝ ,-!aﾝ>-!bﾝ", 0, EndX("⑤ a<b ならば ", 88), 410, 3},
                       {"教科書P47 問5　をしなさい。", 0, 44, 570, 7},
                   });
  EXPECT_EQ(FilledBoxesAt(rt, 0, 0, 1320, 1500).size(), 1u);
}

// The answers of question 5: the title alone, then one problem a key in
// three columns, each problem's line at its label column, its working in 7
// and its answer in 3 at the margin 81 right of it.
TEST_F(Unit4ScreensTest, OrderOfRootsAnswers) {
  struct Problem {
    float column, y;
    std::string line;
    std::vector<std::pair<float, std::string>> working;  // y, text
    float answerY;
    std::string answer;
  };
  const std::vector<Problem> problems = {
      {30, 80, "(1) !13ﾝ,!15ﾝ", {{130, "13<15 だから"}}, 190, "!13ﾝ<!15ﾝ"},
      {30, 270, "(2) 4,!17ﾝ", {{330, "4=!16ﾝ で"}, {390, "16<17 だから"}}, 450, "4<!17ﾝ"},
      {400, 20, "(3) !0.1ﾝ,0.1 ", {{80, "0.1=!0.01ﾝ で"}, {140, "0.1>0.01 だから"}}, 200, "!0.1ﾝ>0.1"},
      {400, 280, "(4) -!10ﾝ,-!13ﾝ ", {{340, "!10ﾝ<!13ﾝ だから"}}, 400, "-!10ﾝ>-!13ﾝ"},
      {800, 20, "(5) 3,4,!10ﾝ", {{80, "3=!9ﾝ,4=!16ﾝ で"}, {140, "9<10<16 だから"}}, 200, "3<!10ﾝ<4"},
      {800, 280, "(6) -2,-!2ﾝ", {{340, "2=!4ﾝ で"}, {400, "2>!2ﾝ だから"}}, 460, "-2<-!2ﾝ"},
  };
  RevealLog log(rt);
  ASSERT_TRUE(RunsWithExactly(rt, OrderOfRootsAnswers, 6));

  EXPECT_EQ(FilledBoxesAt(rt, 0, 0, 1320, 1300).size(), 1u);
  EXPECT_EQ(Shown(log, 0), (std::vector<std::string>{"問5 解答"}));
  ExpectPlaced(rt, {{"問5 解答", 0, 111, 20, 7}});
  for (size_t k = 0; k < problems.size(); ++k) {
    const Problem& p = problems[k];
    SCOPED_TRACE(p.line);
    std::vector<std::string> shown = {p.line};
    std::vector<Placed> placed = {{p.line, 0, p.column, p.y, 0}};
    for (const auto& [y, text] : p.working) {
      shown.push_back(text);
      placed.push_back({text, 0, p.column + 81, y, 7});
    }
    shown.push_back(p.answer);
    placed.push_back({p.answer, 0, p.column + 81, p.answerY, 3});
    EXPECT_EQ(Shown(log, k + 1), shown);
    ExpectPlaced(rt, placed);
    // Every answer holds by value.
    EXPECT_TRUE(InequalityHolds(p.answer)) << p.answer;
  }
}

}  // namespace
