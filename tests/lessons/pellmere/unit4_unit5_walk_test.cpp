// Units 4 and 5 from Pellmere's main menu: a walk through every item of
// both, every text on the way readable on what lies under it, and how each
// sub-menu answers what is typed.
#include <functional>
#include <string>
#include <vector>

#include "runtime/palette.h"
#include "units4to5_support.h"

namespace {

using namespace units45;

class Units45WalkTest : public ScriptedTest {};

TEST_F(Units45WalkTest, EveryItemOfBothUnitsThenEnd) {
  ExpectWalk(rt, PellmereMain, Units4To5WalkKeys() + Typed("8"), [&] {
    EXPECT_EQ(FixedScreensShown(rt),
              (std::vector<std::string>{"SignsOfRootsTask", "IntegerOrderReview", "OrderOfRootsSummary",
                                        "OrderOfRootsAnswers", "RationalDefinitions", "RationalityTask",
                                        "Question6Answers", "ShowNumberSetDiagram", "NumberLineTask",
                                        "Question7Answers", "ShowRecurringDecimals"}));
    EXPECT_EQ(CountOf(rt, kRootComparisonTitle), 1);
    EXPECT_EQ(CountOf(rt, "a<b ならば "), 1);
    EXPECT_EQ(CountOf(rt, kExample5Title), 1);
    // Two examples of each drill of example 5, and the definitions' ① and ②.
    EXPECT_EQ(CountOf(rt, "① "), 3);
    EXPECT_EQ(CountOf(rt, "② "), 3);
    // The goals of both units, once each.
    EXPECT_EQ(CountOf(rt, "<めあて>"), 2);
    EXPECT_EQ(CountOf(rt, "!　ﾝのついた数の大小関係を調べよう。"), 1);
    EXPECT_EQ(CountOf(rt, "有理数と無理数を分類しよう。"), 1);
    // Every entry of the two sub-menus was read: each pass clears the band once.
    EXPECT_EQ(SubMenuPasses(rt), 7u + 8u);
  });
}

// Every text of the walk reads on what lies under it, the set names of the
// number-set diagram (colour 13 on the fills 2, 6 and 8) among them.
TEST_F(Units45WalkTest, EveryTextReadsOnWhatLiesUnderIt) {
  ExpectWalk(rt, PellmereMain, Units4To5WalkKeys() + Typed("8"), [&] {
    std::string setNames;
    for (size_t i = 0; i < Ops().size(); ++i) {
      const DrawOp& op = Ops()[i];
      if (op.kind != OpKind::Text || op.colour != 13) continue;
      const int under = ColourUnderGlyph(Ops(), i);
      if (under == 2 || under == 6 || under == 8) setNames += op.text;
    }
    // 自然数 from step 2, 整数 from step 3, 無理数 in step 5 alone.
    EXPECT_EQ(setNames, "自然数整数自然数整数自然数無理数整数自然数");
    EXPECT_GT(ExpectEveryTextReadable(Ops()), 1000);
  });
}

// What the sub-menus do with each entry: the item it opens, or the item line
// again (the page above the band untouched), or the main menu.
TEST_F(Units45WalkTest, SubMenuChoices) {
  struct Unit {
    const char* name;
    std::function<void()> unit;
    const char* lastItem;
    std::vector<MenuRow> rows;
  };
  const std::vector<Unit> units = {
      {"unit 4",
       lessontest::EntryOf(UnitOrderOfRoots),
       "7",
       {{"0", ""},
        {"8", ""},
        {"-1", ""},
        {"0.6", ""},
        {"1", "SignsOfRootsTask"},
        {"2.4", "IntegerOrderReview"},
        {"7", kLeaves},
        {"6.8", kLeaves},
        {"34/5", kLeaves}}},
      {"unit 5",
       lessontest::EntryOf(UnitRationalIrrational),
       "8",
       {{"0", ""},
        {"9", ""},
        {"-1", ""},
        {"8.2", ""},
        {"1.4", "RationalDefinitions"},
        {"8", kLeaves},
        {"16/2", kLeaves}}},
  };
  for (const Unit& u : units) {
    SCOPED_TRACE(u.name);
    ExpectSubMenu(rt, u.unit, u.lastItem, FixedScreens(), u.rows, [&](const MenuRow& row) {
      const size_t goals = 2;  // "<めあて>" and the aim
      if (row.screen.empty() || row.screen == kLeaves) {
        EXPECT_EQ(LessonFormulas(rt).size(), goals) << "the page above the band changed";
      }
      EXPECT_EQ(CountOf(rt, "<めあて>"), 1);
    });
  }
}

}  // namespace
