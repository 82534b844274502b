#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "fixture.h"
#include "shell/shell.h"
#include "shell_test_util.h"

namespace {

const std::string kLine = "①一　②二　③三　④四　⑤終了";

class SubMenuTest : public StartedUpTest {
 protected:
  // Runs the sub-menu (bound 5, items 1 to 4 with screens, 5 the last) for
  // the typed keys and returns the items whose screens ran.
  std::vector<int> Run(const std::string& keys, int bound = 5, bool emptyThird = false) {
    std::vector<int> ran;
    std::vector<std::function<void()>> screens;
    for (int k = 1; k <= 4; ++k) {
      if (emptyThird && k == 3) {
        screens.emplace_back();
        continue;
      }
      screens.emplace_back([&ran, k] {
        EXPECT_EQ(AnswerField.AnswerValue, 10) << "set to 10 once the choice is copied";
        ran.push_back(k);
      });
    }
    rt.TypeKeys(keys);
    RunSubMenu(kLine, bound, screens);
    return ran;
  }
  int LinesShown() const {
    int n = 0;
    for (const DrawOp* op : TextsAtY(Ops(), 666))
      if (op->x1 == 16 && op->text == "①") ++n;
    return n;
  }
};

TEST_F(SubMenuTest, Dispatch) {
  struct Case {
    const char* keys;  // then "5\r" leaves
    std::vector<int> ran;
  };
  const std::vector<Case> cases = {
      {"1\r", {1}},
      {"4\r", {4}},
      {"1.4\r", {1}},
      {"3/2\r", {2}},   // 1.5, halfway: away from zero
      {"2.6\r", {3}},
      {"\r", {}},       // empty: 0, shown again
      {"0\r", {}},
      {"-1\r", {}},
      {"0.5\r", {}},
      {"6\r", {}},
      {"5.1\r", {}},
      {"5/0\r", {}},    // a zero divisor counts as 0
      {"5/\r", {}},
      {"/\r", {}},
      {"2\r3\r", {2, 3}},
  };
  for (const Case& c : cases) {
    rt.ClearOps();
    EXPECT_EQ(Run(std::string(c.keys) + "5\r"), c.ran) << c.keys;
    EXPECT_EQ(rt.KeysLeft(), 0u) << c.keys;
    EXPECT_EQ(LinesShown(), 1 + std::count(c.keys, c.keys + strlen(c.keys), '\r')) << c.keys;
  }
  EXPECT_FALSE(ShowsErrorScreen());
}

TEST_F(SubMenuTest, LastItemReturnsWithTheChoiceKept) {
  EXPECT_TRUE(Run("4.6\r").empty()) << "rounds to the last item";
  EXPECT_FLOAT_EQ(AnswerField.MenuChoice, 4.6f);
  EXPECT_EQ(AnswerField.AnswerValue, 10);
  EXPECT_EQ(PlainRunAt(Ops(), 16, 666, 0), kLine);
  EXPECT_EQ(FindFilledBox(Ops(), 0, 657, 992, 720, 15, 15), static_cast<int>(Ops().size()) - 1)
      << "the band is cleared after every choice";
}

TEST_F(SubMenuTest, BoundAboveTheItemsStartsTheFirstItem) {
  EXPECT_EQ(Run("6\r7\r8\r5\r", 7), (std::vector<int>{1, 1}));
}

TEST_F(SubMenuTest, EmptyScreenShowsTheLineAgain) {
  EXPECT_EQ(Run("3\r2\r5\r", 5, true), (std::vector<int>{2}));
  EXPECT_EQ(LinesShown(), 3);
}

}  // namespace
