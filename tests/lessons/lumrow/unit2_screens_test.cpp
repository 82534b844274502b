#include <string>
#include <vector>

#include "lesson_kit.h"
#include "lessons/lumrow/lumrow.h"
#include "lessons/lumrow/unit2.h"
#include "records/records.h"

using lessontest::Keys;
using lessontest::kFollows;
using lessontest::LessonFormulas;

namespace {

using DistribScreensTest = ScriptedTest;

TEST_F(DistribScreensTest, GoalsWaitForNothing) {
  ShowDistribFormulaGoals();
  EXPECT_EQ(rt.PollCount(), 0);
  const std::vector<FormulaNote>& f = rt.Formulas();
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(f[0].text, "<めあて>");
  EXPECT_EQ(f[0].colour, 3);
  EXPECT_EQ(f[1].text, "分配法則や乗法公式を使って、");
  EXPECT_EQ(f[2].text, "! ﾝをふくむ式を計算しよう。");
  const float pos[3][2] = {{44, 240}, {76, 305}, {76, 365}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(f[i].x, pos[i][0]);
    EXPECT_EQ(f[i].y, pos[i][1]);
  }
  EXPECT_EQ(LessonLayout.LeftMargin, 44);
  EXPECT_EQ(LessonLayout.LineY, 365);
  EXPECT_EQ(LessonLayout.LineEndX, TextPen.PenX);
  EXPECT_GT(LessonLayout.LineEndX, 76 + 28);
  EXPECT_EQ(TextPen.InkColour, 0);
}

struct AnswerScreen {
  const char* name;
  void (*show)();
  int waits;
  const char* title;
  float titleY, leftMarginAfter, lineYAfter;
};

const AnswerScreen kAnswerScreens[] = {
    {"Q2", ShowDistribFormulaQuestion2Answers, 12, "問2 解答", 30, 748, 580},
    {"Q3", ShowDistribFormulaQuestion3Answers, 4, "問3 解答", 30, 44, 450},
    {"Q4", ShowDistribFormulaQuestion4Answers, 9, "問4 解答", 15, 44, 595},
};

TEST_F(DistribScreensTest, AnswerScreensWaitsTitleAndLayoutLeft) {
  for (const AnswerScreen& s : kAnswerScreens) {
    SCOPED_TRACE(s.name);
    rt.ClearFormulas();
    lessontest::ExpectTakesExactly(rt, s.show, Keys(s.waits), [&] {
      const std::vector<FormulaNote> f = LessonFormulas(rt);
      ASSERT_FALSE(f.empty());
      EXPECT_EQ(f[0].text, s.title);
      EXPECT_EQ(f[0].x, 44);
      EXPECT_EQ(f[0].y, s.titleY);
      EXPECT_EQ(f[0].colour, 3);
      EXPECT_EQ(LessonLayout.LeftMargin, s.leftMarginAfter);
      EXPECT_EQ(LessonLayout.LineY, s.lineYAfter);
    });
  }
}

// Every worked problem: each "=" step has the value of the problem.
TEST_F(DistribScreensTest, AnswerScreensWorkOutCorrectly) {
  for (const AnswerScreen& s : kAnswerScreens) {
    SCOPED_TRACE(s.name);
    ResetAllRecords();
    rt.ClearFormulas();
    rt.TypeKeys(Keys(s.waits));
    s.show();
    std::vector<std::string> chains;
    for (const FormulaNote& f : LessonFormulas(rt)) {
      if (f.text.rfind("(", 0) == 0 && f.text.size() == 3) {
        chains.emplace_back();  // a label starts a problem
      } else if (f.text == " (!5ﾝ-!3ﾝ)\\2") {
        chains.push_back(f.text);  // the problem of 問3 has no label
      } else if (!chains.empty() && (chains.back().empty() || f.text[0] == '=')) {
        chains.back() += f.text;
      }
    }
    ASSERT_EQ(chains.size(), std::string(s.name) == "Q2" ? 5u : std::string(s.name) == "Q3" ? 1u : 2u);
    for (const std::string& chain : chains) lessontest::ExpectChainHolds(chain);
  }
}

// An x of kFollows: straight after the text before it.
TEST_F(DistribScreensTest, AnswerScreenPositions) {
  struct Case {
    void (*show)();
    int waits;
    std::vector<lessontest::Listed> rows;  // among the page formulas
  };
  const Case cases[] = {
      {ShowDistribFormulaQuestion2Answers,
       12,
       {{1, "(1)", 44, 100, 7},
        {2, "(2!2ﾝ+1)(!2ﾝ-2)", kFollows, 100, 0},
        {6, "=2-3!2ﾝ", kFollows, 310, 5},
        {11, "(3)", 748, 20, 7},
        {22, "=7-2", 748, 580, 0},
        {23, "=5", kFollows, 580, 5}}},
      {ShowDistribFormulaQuestion3Answers,
       4,
       {{1, "(x-a)\\2=x^2-2ax+a^2 を", 44, 100, 3},
        {2, "(x-a)\\2=x^2-a^2　としている。", 44, 170, 3},
        {6, "=8-2!15ﾝ", 44, 450, 5}}},
      {ShowDistribFormulaQuestion4Answers,
       9,
       {{2, "(!2ﾝ+1)(!2ﾝ-1)+!2ﾝ(!2ﾝ-1)", kFollows, 85, 3},
        {6, "(2)", 44, 315, 7},
        {10, "=9+2!18ﾝ-(9-2!18ﾝ)", kFollows, 455, 0},
        {13, "=12!2ﾝ", kFollows, 595, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows.front().text);
    ResetAllRecords();
    rt.ClearFormulas();
    rt.TypeKeys(Keys(c.waits));
    c.show();
    lessontest::ExpectListed(LessonFormulas(rt), c.rows);
  }
}

// The first key of 問3 brings the two lines on the misused formula and the
// problem together; the title stands alone before it.
TEST_F(DistribScreensTest, Question3RevealsThreeLinesOnTheFirstKey) {
  int formulasAtSecondWait = -1;
  int waits = 0;
  rt.onPoll = [&](const std::string&) {
    if (++waits == 2) formulasAtSecondWait = static_cast<int>(LessonFormulas(rt).size());
  };
  rt.TypeKeys(Keys(4));
  ShowDistribFormulaQuestion3Answers();
  EXPECT_EQ(formulasAtSecondWait, 4);
}

// The goals come with the entry; the sub-menu line follows without a key.
TEST_F(DistribScreensTest, EntryShowsGoalsThenTheSubMenu) {
  rt.TypeKeys("11\r");
  RunUnit(UnitDistribFormula);
  EXPECT_EQ(rt.KeysLeft(), 0u);
  EXPECT_EQ(rt.Formulas().at(0).text, "<めあて>");
  EXPECT_NE(DrawnText().find("⑪終了"), std::string::npos);
}

// The number of times the sub-menu line has been drawn.
int MenuLines(const std::string& drawn) { return lessontest::Occurrences(drawn, "⑪終了"); }

TEST_F(DistribScreensTest, SubMenuChoicesThatShowTheLineAgain) {
  for (const char* choice : {"1", "2", "3", "4", "5", "0", "12", "-1", "", "11.4", "0.6"}) {
    SCOPED_TRACE(choice);
    ResetAllRecords();
    rt.ClearOps();
    rt.ClearFormulas();
    rt.TypeKeys(std::string(choice) + "\r11\r");
    RunUnitMenu(UnitDistribFormula);
    EXPECT_EQ(rt.KeysLeft(), 0u);
    EXPECT_EQ(MenuLines(DrawnText()), 2);
    EXPECT_TRUE(LessonFormulas(rt).empty());
  }
}

TEST_F(DistribScreensTest, SubMenuChoicesThatOpenAScreen) {
  struct Case {
    const char* choice;
    const char* firstText;
  };
  const Case cases[] = {
      {"6", "課3 次の計算をしなさい。"}, {"6.4", "課3 次の計算をしなさい。"}, {"7", "問2 解答"}, {"8", "問3 解答"},
      {"9", "課4 次の計算をしなさい。"}, {"10", "問4 解答"},                   {"9.6", "問4 解答"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    ResetAllRecords();
    rt.ClearFormulas();
    rt.TypeKeys(std::string(c.choice) + "\r");
    EXPECT_THROW(RunUnitMenu(UnitDistribFormula), ScriptExhausted);  // stopped at the screen's first wait
    const std::vector<FormulaNote> f = LessonFormulas(rt);
    ASSERT_FALSE(f.empty());
    EXPECT_EQ(f[0].text, c.firstText);
    EXPECT_EQ(AnswerField.MenuChoice, std::stof(c.choice));
  }
  // The last item leaves at once, also from a value that rounds to it.
  for (const char* choice : {"11", "10.7"}) {
    ResetAllRecords();
    rt.ClearOps();
    rt.TypeKeys(std::string(choice) + "\r");
    RunUnitMenu(UnitDistribFormula);
    EXPECT_EQ(rt.KeysLeft(), 0u) << choice;
    EXPECT_EQ(MenuLines(DrawnText()), 1) << choice;
  }
}

// A finished screen goes back to the sub-menu, not to the goals.
TEST_F(DistribScreensTest, ScreensReturnToTheSubMenu) {
  rt.TypeKeys("8\r" + Keys(4) + "11\r");
  RunUnit(UnitDistribFormula);
  EXPECT_EQ(rt.KeysLeft(), 0u);
  EXPECT_EQ(lessontest::CountOf(rt, "<めあて>"), 1);
  EXPECT_EQ(MenuLines(DrawnText()), 2);
}

}  // namespace
