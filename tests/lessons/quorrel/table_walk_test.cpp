// The table walk: every use of the drills, swept over all its positions, and
// the removals for a pick below, at and past the shift end.
#include "lessons/quorrel/table_walk.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "fixture.h"
#include "formula_checks.h"

namespace {

using lessontest::Draw;

class TableWalkTest : public ScriptedTest {
 protected:
  std::vector<float> Slots(int n) const {
    std::vector<float> out;
    for (int i = 1; i <= n; ++i) out.push_back(NumberWork.FigX[i]);
    return out;
  }
};

TEST_F(TableWalkTest, RemovalsBelowAtAndPastTheShiftEnd) {
  struct Case {
    WalkList list;
    int r, shiftEnd;
    std::vector<float> after;  // slots 1 to 8
  };
  const std::vector<Case> cases = {
      {WalkList::EightPrimes, 1, 7, {3, 5, 7, 11, 13, 17, 19, 19}},
      {WalkList::EightPrimes, 3, 7, {2, 3, 7, 11, 13, 17, 19, 19}},
      {WalkList::EightPrimes, 7, 7, {2, 3, 5, 7, 11, 13, 19, 19}},
      {WalkList::EightPrimes, 2, 6, {2, 5, 7, 11, 13, 17, 17, 19}},
      {WalkList::SevenPrimes, 2, 3, {2, 5, 7, 7, 11, 13, 17, 0}},
      {WalkList::SevenPrimes, 4, 3, {2, 3, 5, 11, 11, 13, 17, 0}},  // r = B + 1: only slot 4 changes
      {WalkList::MixedEight, 5, 7, {3, 5, 7, 2, 8, 11, 13, 13}},
  };
  for (const Case& c : cases) {
    NumberWork.FigX.Reset();
    RefillWalk(c.list);
    rt.PushRandoms({Draw(c.r, 1, 8)});
    EXPECT_EQ(PickFromWalk(8), Slots(8)[static_cast<size_t>(c.r - 1)]);
    EXPECT_EQ(DrillMemory.RandomPick, c.r);
    RemovePick(c.shiftEnd);
    EXPECT_EQ(Slots(8), c.after) << "r " << c.r << ", B " << c.shiftEnd;
  }
}

// Each use of the drills: the picks in order, their candidates and shift
// ends, and every value a pick can give. All positions of all picks are swept.
TEST_F(TableWalkTest, EveryUseGivesItsValuesAndNoRemovedValueAgain) {
  struct Pick {
    int n;
    int shiftEnd;  // 0: kept
    std::set<float> values;
  };
  struct Use {
    const char* name;
    WalkList list;
    std::vector<Pick> picks;
  };
  const std::set<float> upTo13 = {2, 3, 5, 7, 11, 13};
  const std::vector<Use> uses = {
      {"3(2)", WalkList::EightPrimes, {{3, 7, {2, 3, 5}}, {3, 7, {2, 3, 5, 7}}, {6, 0, {2, 3, 5, 7, 11, 13, 17, 19}}}},
      {"4(1)", WalkList::EightPrimes, {{6, 7, upTo13}, {5, 0, upTo13}}},
      {"task 1(1)", WalkList::EightPrimes, {{4, 7, {2, 3, 5, 7}}, {6, 7, {2, 3, 5, 7, 11, 13, 17}}}},
      {"task 1(3)", WalkList::EightPrimes, {{3, 7, {2, 3, 5}}, {3, 7, {2, 3, 5, 7}}, {3, 7, {2, 3, 5, 7, 11}}}},
      {"Q2(1)", WalkList::SevenPrimes, {{3, 3, {2, 3, 5}}, {3, 3, {2, 3, 5, 7}}}},
      {"Q2(2)", WalkList::SevenPrimes, {{4, 3, {2, 3, 5, 7}}, {3, 3, {2, 3, 5, 7}}}},
      {"example 8", WalkList::MixedEight, {{3, 7, {3, 5, 7}}, {2, 7, {3, 5, 7}}, {5, 0, {2, 3, 4, 5, 7, 8, 11}}}},
      {"task 5(2)", WalkList::EightPrimes, {{2, 7, {2, 3}}, {3, 7, {2, 3, 5, 7}}, {3, 6, {2, 3, 5, 7, 11}}}},
  };
  for (const Use& use : uses) {
    std::vector<std::set<float>> seen(use.picks.size());
    // Every combination of positions.
    std::vector<int> r(use.picks.size(), 1);
    for (;;) {
      std::vector<float> draws;
      for (size_t p = 0; p < r.size(); ++p) draws.push_back(Draw(r[p], 1, use.picks[p].n));
      rt.PushRandoms(draws);
      RefillWalk(use.list);
      std::set<float> removed;
      for (size_t p = 0; p < use.picks.size(); ++p) {
        const Pick& pick = use.picks[p];
        const float v = pick.shiftEnd ? PickAndRemove(pick.n, pick.shiftEnd) : PickFromWalk(pick.n);
        EXPECT_EQ(removed.count(v), 0u) << use.name << ": a removed value came again";
        if (pick.shiftEnd) removed.insert(v);
        seen[p].insert(v);
      }
      size_t k = 0;
      while (k < r.size() && ++r[k] > use.picks[k].n) r[k++] = 1;
      if (k == r.size()) break;
    }
    for (size_t p = 0; p < use.picks.size(); ++p) EXPECT_EQ(seen[p], use.picks[p].values) << use.name << " pick " << p + 1;
  }
}

}  // namespace
