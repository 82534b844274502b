// One run through every item of unit 1 from the main menu and back, on the
// program's own generator: every item in turn, the sub-menu line after each,
// and every text readable on what it is drawn on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unit1_support.h"

namespace {

using namespace unit1test;

class Unit1WalkTest : public ScriptedTest {};

TEST_F(Unit1WalkTest, EveryItemFromTheMainMenuAndBack) {
  std::vector<std::string> names;
  for (const Item& item : Items()) names.push_back(item.name);
  // A few seeds: the drills draw from the clock-seeded generator.
  lessontest::ExpectWalk(rt, QuorrelMain, Unit1WalkKeys() + Typed("7"),
                         [&] {
                           EXPECT_EQ(ItemsShown(rt), names);
                           EXPECT_EQ(lessontest::CountOf(rt, "<めあて>"), 1)
                               << "the goals only on entry from the main menu";
                           EXPECT_EQ(ItemLinesDrawn(rt), 9) << "on entry and after each of the eight items";
                           EXPECT_EQ(lessontest::CountOf(rt, "＜Quorre"), 2);
                           EXPECT_GT(lessontest::ExpectEveryTextReadable(rt.Ops()), 1000);
                         },
                         {"12:00:00", "08:15:42", "23:59:59"});
}

}  // namespace
