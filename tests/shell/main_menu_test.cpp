// The main-menu loop: the range test on the value, the two dispatch rules,
// numbers with no unit, and the prompt drawn before the entry.
#include "shell/main_menu.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "shell/shell.h"
#include "shell_test_util.h"

namespace {

void First() {}
void Second() {}
void Fourth() {}

MainMenuDefinition Menu(MenuDispatch dispatch, bool othersEnterFirst, bool promptFirst) {
  return {{{13, 120, "1　a"}, {15, 180, "2　b"}, {13, 240, "3　"}, {15, 300, "4　c"}, {13, 360, "5　終了"}},
          5,
          dispatch,
          promptFirst,
          {First, Second, nullptr, Fourth},
          othersEnterFirst};
}

class MainMenuTest : public StartedUpTest {
 protected:
  void SetUp() override {
    StartedUpTest::SetUp();
    ProgramInfo.ProgramTitle = "T";
  }
  // The dispatch numbers handed on for the typed entries, before the closing 5.
  std::vector<long> Dispatched(const MainMenuDefinition& menu, const std::string& entries) {
    std::vector<long> out;
    rt.TypeKeys(entries + "5\r");
    try {
      RunMainMenu(menu, [&](long n) { out.push_back(n); });
    } catch (const ProgramEnd&) {
      return out;
    }
    return {-99};
  }
};

TEST_F(MainMenuTest, RangeTestOnTheValueThenTheDispatchRule) {
  struct Case {
    const char* entry;
    std::vector<long> leading, rounded;
  };
  const std::vector<Case> cases = {
      {"", {}, {}},         {"0", {}, {}},         {"-1", {}, {}},         {"5.1", {}, {}},
      {"2", {2}, {2}},      {"1.4", {1}, {1}},     {"4.6", {5}, {5}},      {"3/2", {3}, {2}},
      {"8/2", {8}, {4}},    {"9999/9999", {9999}, {1}}, {"2/0", {}, {}},   {"4.5", {5}, {5}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Dispatched(Menu(MenuDispatch::LeadingNumber, true, false), std::string(c.entry) + "\r"), c.leading)
        << c.entry;
    EXPECT_EQ(Dispatched(Menu(MenuDispatch::RoundedValue, true, false), std::string(c.entry) + "\r"), c.rounded)
        << c.entry;
  }
}

TEST_F(MainMenuTest, EndItemEndsAtOnceByValue) {
  for (const char* entry : {"5", "05", "10/2", "5/1"}) {
    rt.TypeKeys(std::string(entry) + "\r");
    EXPECT_THROW(RunMainMenu(Menu(MenuDispatch::LeadingNumber, false, false)), ProgramEnd) << entry;
    EXPECT_EQ(rt.KeysLeft(), 0u) << entry;
  }
}

TEST_F(MainMenuTest, NumbersWithNoUnit) {
  const MainMenuDefinition toFirst = Menu(MenuDispatch::LeadingNumber, true, false);
  const MainMenuDefinition redraw = Menu(MenuDispatch::LeadingNumber, false, false);
  struct Case {
    long dispatch;
    UnitEntry toFirst, redraw;
  };
  const Case cases[] = {{1, First, First},     {2, Second, Second}, {3, nullptr, nullptr},
                        {4, Fourth, Fourth},   {5, First, nullptr}, {0, First, nullptr},
                        {-999, First, nullptr}, {9999, First, nullptr}};
  for (const Case& c : cases) {
    EXPECT_EQ(MainMenuUnitFor(toFirst, c.dispatch), c.toFirst) << c.dispatch;
    EXPECT_EQ(MainMenuUnitFor(redraw, c.dispatch), c.redraw) << c.dispatch;
  }
}

// The prompt drawn once as plain text and once more by the entry, both at
// (InputX - 240, InputY) in colour 0.
TEST_F(MainMenuTest, PromptDrawnTwiceWhereAsked) {
  for (bool twice : {false, true}) {
    rt.ClearOps();
    rt.TypeKeys("5\r");
    EXPECT_THROW(RunMainMenu(Menu(MenuDispatch::RoundedValue, true, twice)), ProgramEnd);
    int prompts = 0;
    for (const DrawOp& op : OpsOf(OpKind::Text))
      if (op.x1 == 816 && op.y1 == 648 && op.text == "番" && op.colour == 0) ++prompts;
    EXPECT_EQ(prompts, twice ? 2 : 1);
  }
}

}  // namespace

namespace {

// The title is the program's name: its small l is drawn upright, a bold
// half-width Gothic l stretched as the letters beside it and at their
// advance (27), never as the formulas' script l nor as the full-width l.
TEST_F(MainMenuTest, TitleShowsTheProgramsName) {
  for (const std::string title : {"Lumrow", "Pellmere", "Quorrel"}) {
    SCOPED_TRACE(title);
    ProgramInfo.ProgramTitle = title;
    rt.ClearFormulas();
    rt.ClearOps();
    rt.TypeKeys("5\r");
    EXPECT_THROW(RunMainMenu(Menu(MenuDispatch::RoundedValue, true, false)), ProgramEnd);
    ASSERT_FALSE(rt.Formulas().empty());
    EXPECT_EQ(rt.Formulas()[0].text.substr(0, 3), "＜");
    EXPECT_EQ(rt.Formulas()[0].x, 264);
    EXPECT_EQ(rt.Formulas()[0].y, 30);
    EXPECT_EQ(rt.Formulas()[0].colour, 15);
    // The heading's glyphs, in order along its row.
    std::vector<DrawOp> heading;
    for (const DrawOp& op : OpsOf(OpKind::Text))
      if (op.y1 == 30 && op.x1 >= 264) heading.push_back(op);
    std::string spelt;
    for (const DrawOp& op : heading) spelt += op.text;
    EXPECT_EQ(spelt, "＜" + title + "　メニュー＞");
    for (size_t i = 1; i + 1 < heading.size(); ++i) {
      const DrawOp& op = heading[i];
      if (op.text.size() != 1) continue;  // the full-width brackets and words
      SCOPED_TRACE("letter " + op.text);
      EXPECT_EQ(op.font.face, "ゴシック");
      EXPECT_TRUE(op.font.bold);
      EXPECT_FALSE(op.font.italic);
      EXPECT_EQ(op.hs, 3);
      EXPECT_EQ(op.vs, 3);
      if (heading[i + 1].text.size() == 1) {
        EXPECT_FLOAT_EQ(heading[i + 1].x1 - op.x1, 27);
      }
    }
  }
}

}  // namespace
