// Unit 3, (√a)² and √(a²): its goals and sub-menu, and the answers to
// problem 3.
#include "units1to3_support.h"

namespace {

using namespace pellmeretest;
using lessontest::EndX;
using V = std::vector<std::string>;

class Unit3SquareOfRoot : public ScriptedTest {};

TEST_F(Unit3SquareOfRoot, SubMenu) {
  ExpectUnitSubMenu(rt, 3, lessontest::EntryOf(UnitSquareOfRoot),
                    {
                        {"1", "Example3"},
                        {"2", "Problem3"},
                        {"3", "Example4"},
                        {"8/4", "Problem3"},
                        {"3.4", "Example4"},
                        {"2.5", "Example4"},
                        {"1.4", "Example3"},
                        {"", ""},
                        {"0", ""},
                        {"0.4", ""},
                        {"5", ""},
                        {"4.5", ""},
                        {"-3", ""},
                        // 4, and 3.6 which rounds to it, go back to the main menu.
                        {"4", lessontest::kLeaves},
                        {"3.6", lessontest::kLeaves},
                        {"16/4", lessontest::kLeaves},
                    });
}

TEST_F(Unit3SquareOfRoot, Goals) {
  ASSERT_TRUE(lessontest::RunWithKeys(rt, lessontest::EntryOf(UnitSquareOfRoot), Typed("4")));
  EXPECT_EQ(rt.Ops().front().x2, 1760) << "the goals erase the whole screen first";
  EXPECT_EQ(rt.Ops().front().y2, 1800);
  lessontest::ExpectPlaced(rt, {{"<めあて>", 0, 44, 240, 3}, {"! ﾝを使わずに表せる場合を考えよう。", 0, 76, 305, 0}});
  EXPECT_EQ(rt.Formulas().size(), 2u);
}

// ②: five keys, one before problem (1) and one before each answer; each "="
// of the working holds.
TEST_F(Unit3SquareOfRoot, Problem3Answers) {
  lessontest::RevealLog log(rt);
  ASSERT_TRUE(lessontest::RunsWithExactly(rt, ShowSquareOfRootProblem3, 5));
  EXPECT_EQ(log.Group(0), V{"問3　解答"});
  EXPECT_EQ(log.Group(1), (V{"(1)", "!36ﾝ="}));
  EXPECT_EQ(log.Group(2), (V{"6", "(2)", "-!81ﾝ="}));
  EXPECT_EQ(log.Group(3), (V{"-9", "(3)", "!1ﾝ="}));
  EXPECT_EQ(log.Group(4), (V{"1", "(4)", "!(-3)^2ﾝ="}));
  EXPECT_EQ(log.Group(5), (V{"!9ﾝ=", "3"}));
  for (const char* chain : {"!36ﾝ=6", "-!81ﾝ=-9", "!1ﾝ=1", "!(-3)^2ﾝ=!9ﾝ=3"})
    lessontest::ExpectChainValue(chain, lessontest::ValueOf(lessontest::SplitAtEquals(chain).back()));
  const char* labels[] = {"(1)", "(2)", "(3)", "(4)"};
  const char* working[] = {"!36ﾝ=", "-!81ﾝ=", "!1ﾝ=", "!(-3)^2ﾝ="};
  std::vector<lessontest::Placed> places = {{"問3　解答", 0, 40, 80, 7}};
  for (int i = 0; i < 4; ++i) {
    const float y = 140 + 60.0f * static_cast<float>(i);
    places.push_back({labels[i], 0, 40, y, 3});
    places.push_back({working[i], 0, EndX(labels[i], 40) + 10, y, 0});
  }
  places.push_back({"3", 0, EndX("!9ﾝ=", EndX("!(-3)^2ﾝ=", EndX("(4)", 40) + 10)), 320, 5});
  lessontest::ExpectPlaced(rt, places);
}

}  // namespace
