#include <string>
#include <utility>
#include <vector>

#include "fixture.h"
#include "numbers/numbers.h"

namespace {

struct Placed {
  std::string text;
  float x, y;
};
struct Rule {
  float x1, x2, y;
};

class LadderTest : public ScriptedTest {
 protected:
  void Ladder(float n, float x, float y, float stepMode) {
    PrimeFactorTable.FactorNumber = n;
    FactorIntoPrimes();
    PrimeFactorTable.LadderX = x;
    PrimeFactorTable.LadderY = y;
    PrimeFactorTable.LadderStepMode = stepMode;
    DrawLadderDivision();
  }
  // The formulas the ladder drew (the key prompt's line at y 666 left out).
  std::vector<FormulaNote> LadderTexts() const {
    std::vector<FormulaNote> out;
    for (const FormulaNote& f : rt.Formulas())
      if (f.y != 666) out.push_back(f);
    return out;
  }
  void ExpectLadder(const std::vector<Placed>& texts, const std::vector<Rule>& rules) {
    const std::vector<FormulaNote> drawn = LadderTexts();
    ASSERT_EQ(drawn.size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
      SCOPED_TRACE("text " + std::to_string(i) + " \"" + texts[i].text + "\"");
      EXPECT_EQ(drawn[i].text, texts[i].text);
      EXPECT_EQ(drawn[i].x, texts[i].x);
      EXPECT_EQ(drawn[i].y, texts[i].y);
      EXPECT_EQ(drawn[i].colour, 0);
    }
    const std::vector<DrawOp> lines = OpsOf(OpKind::Line);
    ASSERT_EQ(lines.size(), rules.size());
    for (size_t i = 0; i < rules.size(); ++i) {
      SCOPED_TRACE("rule " + std::to_string(i));
      EXPECT_EQ(lines[i].x1, rules[i].x1);
      EXPECT_EQ(lines[i].x2, rules[i].x2);
      EXPECT_EQ(lines[i].y1, rules[i].y);
      EXPECT_EQ(lines[i].y2, rules[i].y);
      EXPECT_EQ(lines[i].colour, 0);
    }
  }
};

// The ladder of chapter problem 63, as the lesson places it.
TEST_F(LadderTest, DrawsSixtyThreeDownToSeven) {
  TextPen.InkColour = 5;
  Ladder(63, 968, 190, 0);
  ExpectLadder({{"3)", 968, 190}, {" 63", 998, 190}, {" 21", 998, 254},
                {"3)", 968, 254}, {" 21", 998, 254}, {" 7", 1028, 318}},
               {{998, 1088, 236}, {998, 1088, 300}});
  EXPECT_EQ(PrimeFactorTable.LadderY, 318);
  EXPECT_EQ(PrimeFactorTable.LadderStepMode, 0);
  EXPECT_EQ(TextPen.InkColour, 0);
  EXPECT_EQ(rt.PollCount(), 0);
}

TEST_F(LadderTest, RightAlignsShorterQuotientsUnderRulesOfTheFirstLength) {
  // 72 = 2³ · 3²: the last prime gives one step fewer.
  Ladder(72, 100, 200, 0);
  ExpectLadder({{"2)", 100, 200}, {" 72", 130, 200}, {" 36", 130, 264},
                {"2)", 100, 264}, {" 36", 130, 264}, {" 18", 130, 328},
                {"2)", 100, 328}, {" 18", 130, 328}, {" 9", 160, 392},
                {"3)", 100, 392}, {" 9", 160, 392}, {" 3", 160, 456}},
               {{130, 220, 246}, {130, 220, 310}, {130, 220, 374}, {130, 220, 438}});
  EXPECT_EQ(PrimeFactorTable.LadderY, 456);

  // 96 = 2⁵ · 3: five steps by 2 and none by 3.
  rt.ClearOps();
  rt.ClearFormulas();
  Ladder(96, 44, 210, 0);
  ExpectLadder({{"2)", 44, 210}, {" 96", 74, 210}, {" 48", 74, 274},
                {"2)", 44, 274}, {" 48", 74, 274}, {" 24", 74, 338},
                {"2)", 44, 338}, {" 24", 74, 338}, {" 12", 74, 402},
                {"2)", 44, 402}, {" 12", 74, 402}, {" 6", 104, 466},
                {"2)", 44, 466}, {" 6", 104, 466}, {" 3", 104, 530}},
               {{74, 164, 256}, {74, 164, 320}, {74, 164, 384}, {74, 164, 448}, {74, 164, 512}});
  EXPECT_EQ(PrimeFactorTable.LadderY, 530);

  // A four-digit number: two-digit divisors and quotients 60 units in.
  rt.ClearOps();
  rt.ClearFormulas();
  FE_SETDRAWWIDTH(2);
  Ladder(2475, 880, 100, 0);
  ExpectLadder({{"3)", 880, 100}, {" 2475", 910, 100}, {" 825", 940, 164},
                {"3)", 880, 164}, {" 825", 940, 164}, {" 275", 940, 228},
                {"5)", 880, 228}, {" 275", 940, 228}, {" 55", 970, 292},
                {"5)", 880, 292}, {" 55", 970, 292}, {" 11", 970, 356}},
               {{910, 1060, 146}, {910, 1060, 210}, {910, 1060, 274}, {910, 1060, 338}});
  for (const DrawOp& line : OpsOf(OpKind::Line)) EXPECT_EQ(line.penWidth, 2);

  // A divisor of two digits.
  rt.ClearOps();
  rt.ClearFormulas();
  Ladder(242, 0, 0, 0);  // 2 · 11²
  ExpectLadder({{"2)", 0, 0}, {" 242", 30, 0}, {" 121", 30, 64},
                {"11)", 0, 64}, {" 121", 30, 64}, {" 11", 60, 128}},
               {{30, 150, 46}, {30, 150, 110}});
}

// The front factorises the number itself: a table left from another number
// does not matter.
TEST_F(LadderTest, FrontFactorisesItsNumberAndDrawsItsLadder) {
  Ladder(96, 44, 210, 0);
  rt.ClearOps();
  rt.ClearFormulas();
  LadderAt(63, 968, 190, 0);
  ExpectLadder({{"3)", 968, 190}, {" 63", 998, 190}, {" 21", 998, 254},
                {"3)", 968, 254}, {" 21", 998, 254}, {" 7", 1028, 318}},
               {{998, 1088, 236}, {998, 1088, 300}});
  EXPECT_EQ(PrimeFactorTable.FactorNumber, 63);
  EXPECT_EQ(PrimeFactorTable.LadderX, 968);

  // Its step mode is passed on: 63 takes four keys.
  rt.TypeKeys("abcd");
  LadderAt(63, 968, 190, 1);
  EXPECT_EQ(rt.KeysLeft(), 0u);
}

// Step by step: one key after each rule and one after each quotient.
TEST_F(LadderTest, StepModeWaitsAfterEachRuleAndEachQuotient) {
  std::vector<std::pair<size_t, size_t>> seen;  // texts and rules drawn at each key
  rt.onPoll = [&](const std::string& key) {
    if (!key.empty()) seen.emplace_back(LadderTexts().size(), OpsOf(OpKind::Line).size());
  };
  rt.TypeKeys("abcd");
  Ladder(63, 968, 190, 1);
  const std::vector<std::pair<size_t, size_t>> expected = {{2, 1}, {3, 1}, {5, 2}, {6, 2}};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(rt.KeysLeft(), 0u);
  EXPECT_EQ(PrimeFactorTable.LadderStepMode, 0);
  EXPECT_EQ(TextPen.InkColour, 0);
  ExpectLadder({{"3)", 968, 190}, {" 63", 998, 190}, {" 21", 998, 254},
                {"3)", 968, 254}, {" 21", 998, 254}, {" 7", 1028, 318}},
               {{998, 1088, 236}, {998, 1088, 300}});

  // The request was one-shot: the next ladder is drawn at once.
  rt.onPoll = nullptr;
  rt.ClearOps();
  Ladder(63, 968, 190, 0);
  EXPECT_EQ(OpsOf(OpKind::Line).size(), 2u);
  EXPECT_EQ(rt.KeysLeft(), 0u);
}

TEST_F(LadderTest, AnyOtherStepModeDrawsWithoutWaiting) {
  for (float mode : {0.0f, 2.0f, -1.0f}) {
    rt.ClearOps();
    Ladder(72, 100, 200, mode);
    EXPECT_EQ(OpsOf(OpKind::Line).size(), 4u);
    EXPECT_EQ(rt.PollCount(), 0);
    EXPECT_EQ(PrimeFactorTable.LadderStepMode, 0);
  }
}

// A prime up to 23 has one row with exponent 1: nothing at all is drawn. A
// table with no filled row (1, 0, or no prime factor up to 23) returns at once;
// 58 = 2 · 29 keeps 29 out of the table and so draws no step either.
TEST_F(LadderTest, DrawsNothingForPrimesAndTablesWithoutARowToDivide) {
  for (float n : {7.0f, 23.0f, 1.0f, 0.0f, 29.0f, 841.0f, 58.0f}) {
    SCOPED_TRACE(n);
    Ladder(n, 968, 190, 1);
    EXPECT_TRUE(Ops().empty());
    EXPECT_TRUE(rt.Formulas().empty());
    EXPECT_EQ(rt.PollCount(), 0);
    EXPECT_EQ(PrimeFactorTable.LadderY, 190);
    EXPECT_EQ(PrimeFactorTable.LadderStepMode, 0);
  }
}

}  // namespace
