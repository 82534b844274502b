// Unit 6, the basic problems of page 50: its sub-menu, and the two answer
// pages with every text at its place and the problems revealed one a key.

#include "units6to7_support.h"

namespace {

using namespace lessontest;
using units67::Units6To7Test;

class BasicProblemsP50Test : public Units6To7Test {};

// Which entry opens which page; 1.5 opens ②, and the range test takes the
// value before it is rounded.
TEST_F(BasicProblemsP50Test, SubMenuEntries) {
  ExpectSubMenu(lessontest::EntryOf(UnitBasicProblemsP50), "3",
                {{"1", "P50Answers"},
                 {"2", "P50Answer4"},
                 {"3", kLeaves},
                 {"1.4", "P50Answers"},
                 {"3/2", "P50Answer4"},
                 {"6/2", kLeaves},
                 {"0", ""},
                 {"4", ""},
                 {"-1", ""},
                 {"", ""},
                 {"0.9", ""},
                 {"3.1", ""}});
}

// The unit opens on its item line alone: no goals, nothing drawn above the band.
TEST_F(BasicProblemsP50Test, EntryIsTheItemLineAlone) {
  ASSERT_TRUE(Run(lessontest::EntryOf(UnitBasicProblemsP50), Typed("3")));
  EXPECT_TRUE(LessonFormulas(rt).empty());
  EXPECT_NE(DrawnText().find("基本の問題　①"), std::string::npos);
}

TEST_F(BasicProblemsP50Test, Problems1To3EveryRowAtItsPlace) {
  RevealLog reveal(rt);
  ASSERT_TRUE(Run(BasicProblemsP50Answers, AnyKeys(2)));
  EXPECT_EQ(FilledBoxesAt(rt, 0, 0, 1320, 1300).size(), 1u);
  ExpectBox(rt, 94, 21, 360, 62, 3, 13);
  ExpectBox(rt, 40, 89, 40, 49, 4, 3);
  ExpectBox(rt, 40, 399, 40, 49, 4, 3);
  ExpectBox(rt, 494, 189, 40, 49, 4, 3);
  ExpectPlaced(rt, {
                       {"(1)", 0, 80, 90, 3},
                       {"6  ", 0, EndX("(1)", 80), 90, 0},
                       {"@!6ﾝ", 0, EndX("6  ", EndX("(1)", 80)), 90, 5},
                       {"(2)", 0, 40, 150, 3},
                       {"@6", 0, EndX("36  ", EndX("(2)", 40)), 150, 5},
                       {"(3)", 0, 40, 210, 3},
                       {"@20", 0, EndX("400  ", EndX("(3)", 40)), 210, 5},
                       {"(4)", 0, 40, 300, 3},
                       {"ﾀ3/5ﾀ  ", 0, EndX("(4)", 40), 300, 0},
                       {"@#ﾀ3/5ﾀﾝ", 0, EndX("ﾀ3/5ﾀ  ", EndX("(4)", 40)), 300, 5},
                       {"(1)", 1, 80, 400, 3},
                       {"8", 0, EndX("!64ﾝ=", EndX("(1)", 80)), 400, 5},
                       {"(2)", 1, 40, 460, 3},
                       {"-10", 0, EndX("-!100ﾝ=", EndX("(2)", 40)), 460, 5},
                       {"(3)", 1, 40, 520, 3},
                       {"!(-11)^2ﾝ", 0, EndX("(3)", 40), 520, 0},
                       {"=!11^2ﾝ=", 0, 94, 580, 0},
                       {"11", 0, EndX("=!11^2ﾝ=", 94), 580, 5},
                       {"(4)", 1, 494, 30, 3},
                       {"0.7", 0, EndX("!0.49ﾝ=", EndX("(4)", 494)), 30, 5},
                       {"(5)", 0, 494, 90, 3},
                       {"(-!3ﾝ)\\2=", 0, EndX("(5)", 494), 90, 0},
                       {"3", 0, EndX("(-!3ﾝ)\\2=", EndX("(5)", 494)), 90, 5},
                       {"(1)", 2, 534, 190, 3},
                       {"!61ﾝ,!70ﾝ", 0, EndX("(1)", 534), 190, 0},
                       {"61<70 だから", 0, 548, 250, 0},
                       {"!61ﾝ<!70ﾝ", 0, 548, 310, 5},
                       {"(2)", 2, 494, 390, 3},
                       {"5,!23ﾝ", 0, EndX("(2)", 494), 390, 0},
                       {"5=!25ﾝ ,25>23 だから", 0, 548, 450, 0},
                       {"5>!23ﾝ", 0, 548, 510, 5},
                   });
  // Problem 1 first, problem 2 after the first key, problem 3 after the second.
  ASSERT_EQ(reveal.Polls(), 2u);
  EXPECT_EQ(reveal.Group(0).back(), "@#ﾀ3/5ﾀﾝ");
  EXPECT_EQ(reveal.Group(1).front(), "2");
  EXPECT_EQ(reveal.Group(1).back(), "3");
  EXPECT_EQ(reveal.Group(2).back(), "5>!23ﾝ");
}

// Problem 4 after problems 1 to 3 leaves nothing of them on the page.
TEST_F(BasicProblemsP50Test, Problem4OnAClearedPage) {
  ASSERT_TRUE(Run(BasicProblemsP50Answers, AnyKeys(2)));
  const size_t before = rt.Ops().size();
  ASSERT_TRUE(Run(BasicProblemsP50Answer4, ""));
  EXPECT_TRUE(ErasesFromCorner(rt.Ops()[before], 1320, 1300));
  ExpectBox(rt, 464, 29, 40, 49, 4, 3);
  ExpectPlaced(rt, {
                       {"答　", 0, 40, 90, 3},
                       {"ウ", 0, EndX("答　", 40), 90, 5},
                       {"!81ﾝ=9  だから", 0, 94, 150, 0},
                   });
}

}  // namespace
