// The clearance walk's own measure, on small screens drawn here: what it
// takes for a text touching a border, a line or another text, and what it
// leaves alone (clear ink, ink that a later erase hides); and the extra
// examples it plays of a drill the walk leaves.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ink_clearance.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"
#include "typeset/typeset.h"

namespace {

// The screen drawn by the case, shown at one key wait.
std::function<void()> g_screen;
int ShowOneScreen() {
  g_screen();
  PfINKEY24();
  return 0;
}

inktest::WalkResult Measure(const std::function<void()>& screen) {
  g_screen = screen;
  inktest::Walk walk;
  walk.program = "fixture";
  walk.clock = "12:00:00";
  walk.polls = {" "};
  return inktest::WalkThrough(ShowOneScreen, walk);
}

void Text(float x, float y, const std::string& text) { TextAt(0, x, y, text); }

struct Case {
  const char* what;
  std::function<void()> screen;
  bool found;
  bool inBox = false;
};

TEST(InkClearance, TellsTouchingFromClear) {
  const Case cases[] = {
      // A line of digits 44 high centred in boxes 60 and 50 high, border 3:
      // 8 units of fill above and below, then not 2 at the bottom.
      {"digits in a box of 60", [] { FramedFormulaAt(100, 100, 200, 60, 0, 3, 13, "1234"); }, false},
      {"digits in a box of 48", [] { FramedFormulaAt(100, 100, 200, 48, 0, 3, 13, "1236"); }, true, true},
      // A root's overline rises over its line, onto the border of a box of 60.
      {"a root in a box of 60", [] { FramedFormulaCentredAt(100, 100, 200, 60, 0, 3, 13, "!88ﾝ"); }, true, true},
      // A line under a text: 5 units below its digits' feet, then 0.
      {"a line clear under a text", [] { Text(100, 100, "123"); PsLINE(90, 147, 0, 300, 147, 0, 0); }, false},
      {"a line on a text's feet", [] { Text(100, 100, "123"); PsLINE(90, 142, 0, 300, 142, 0, 0); }, true},
      // Two texts on a line, a blank's width apart, and run into each other.
      {"two texts apart", [] { Text(100, 100, "12"); Text(190, 100, "34"); }, false},
      {"two texts run together", [] { Text(100, 100, "12"); Text(148, 100, "34"); }, true},
      // A text erased by a box a little short of its ink (a circled number
      // reaches over its line's top) is not seen, nor its sliver.
      {"an erased text",
       [] {
         Text(100, 100, "①23");
         PsLINE(0, 100, 0, 600, 200, 15, 2, 15);
         Text(100, 100, "③45");
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const inktest::WalkResult r = Measure(c.screen);
    EXPECT_TRUE(r.faults.empty());
    ASSERT_EQ(!r.findings.empty(), c.found) << (r.findings.empty() ? "" : inktest::Describe(r.findings[0]));
    if (c.found) {
      EXPECT_EQ(r.findings[0].inBox, c.inBox);
    }
  }
}

// The patterns of the lists of touchings: alternatives matched whole, "#" a
// run of digits, "*" anything.
TEST(InkClearance, ListPatterns) {
  struct {
    const char *pattern, *text;
    bool matches;
  } cases[] = {
      {"#)", "2)", true},
      {"#)", "11)", true},
      {"#)", ")", false},
      {"#)", "2) ", false},
      {"line|polygon", "polygon", true},
      {"line|polygon", "lines", false},
      {"308 x 60*", "308 x 60, pen 5, fill 10", true},
      {"308 x 60*", "308 x 66, pen 5", false},
      {"1.?cm|2cm", "1.?cm", true},
      {"1.?cm|2cm", "1.4cm", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(inktest::MatchesPattern(c.pattern, c.text), c.matches) << c.pattern << " on " << c.text;
}

// A drill of two key waits an example, left with 1 at the prompt: the walk
// with extra examples plays that many more, pressing a key at each wait and
// asking for another at each prompt, before the walk's own 1 ends it.
int examples = 0;
int DrillOfTwoWaits() {
  ResetAllRecords();
  AnswerField.InputX = 1056;
  AnswerField.InputY = 648;
  AnswerField.AnswerValue = 3;
  while (AnswerField.AnswerValue != 1) {
    ++examples;
    WaitAnyKey();
    WaitAnyKey();
    NextStepPrompt();
  }
  return 0;
}

TEST(InkClearance, PlaysMoreExamplesOfADrill) {
  for (int extra : {0, 3}) {
    examples = 0;
    inktest::Walk walk;
    walk.program = "fixture";
    walk.clock = "12:00:00";
    walk.polls = {"k", "k", "1", "\r"};
    walk.extra = extra;
    const inktest::WalkResult r = inktest::WalkThrough(DrillOfTwoWaits, walk);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.usedUp);
    EXPECT_TRUE(r.faults.empty());
    EXPECT_EQ(examples, 1 + extra);
    EXPECT_EQ(r.waits, 4 * (1 + extra));
  }
}

}  // namespace
