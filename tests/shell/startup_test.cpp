#include <gtest/gtest.h>

#include <vector>

#include "fixture.h"
#include "runtime/text.h"
#include "shell/shell.h"

namespace {

// Records every seed handed to the random generator.
class SeedRecorder : public ScriptedBackend {
 public:
  void Randomize(double seed) override {
    seeds.push_back(seed);
    ScriptedBackend::Randomize(seed);
  }
  std::vector<double> seeds;
};

// Closes the window after a few passes of the idle loop.
class ClosingBackend : public ScriptedBackend {
 public:
  void Idle() override {
    ScriptedBackend::Idle();
    if (IdleCount() >= 3) throw WindowClosed{};
  }
};

const char kMessage[] = "エラーが発生しました。マウスで×をクリックして下さい。";

class StartUpTest : public ScriptedTest {};

TEST_F(StartUpTest, SetsWindowFontPenTitleArraysAndAnswerFieldBeforeTheMenu) {
  FE_SETFONTNAME("Times New Roman");
  FE_SETFONTSIZE(30);
  FE_SETDRAWWIDTH(5);
  NumberWork.NumArr[0] = 7;
  NumberWork.NumText[80] = "x";
  NumberWork.RowY[40] = 3;
  PrimeFactorTable.FactorTable(10, 2) = 5;
  PrimeFactorTable.PrimeList[10] = 11;

  bool menuEntered = false;
  ProgramDefinition program{"Lumrow", [&] {
                              menuEntered = true;
                              EXPECT_EQ(rt.MapMode(), 1);
                              EXPECT_TRUE(rt.Maximized());
                              EXPECT_EQ(CurrentFont().face, "ｺﾞｼｯｸ");
                              EXPECT_EQ(CurrentFont().size, 16);
                              EXPECT_EQ(FE_GETDRAWWIDTH(), 3);
                              EXPECT_EQ(TextPen.InkColour, 4);
                              EXPECT_EQ(ProgramInfo.ProgramTitle, "Lumrow");
                              EXPECT_EQ(rt.Title(), "Lumrow");
                              EXPECT_EQ(AnswerField.InputX, 1056);
                              EXPECT_EQ(AnswerField.InputY, 648);
                              EXPECT_EQ(NumberWork.NumArr[0], 0);
                              EXPECT_EQ(NumberWork.NumText[80], "");
                              EXPECT_EQ(NumberWork.RowY[40], 0);
                              EXPECT_EQ(PrimeFactorTable.FactorTable(10, 2), 0);
                              EXPECT_EQ(PrimeFactorTable.PrimeList[10], 0);
                              EXPECT_TRUE(rt.Ops().empty()) << "the start-up draws nothing";
                              PsEND();
                            }};
  EXPECT_EQ(ProgramMain(program), 0);
  EXPECT_TRUE(menuEntered);
}

TEST_F(StartUpTest, HowTheRunEnds) {
  struct Case {
    const char* name;
    std::function<void()> menu;
    int status;
  };
  const std::vector<Case> cases = {
      {"PsEND", [] { PsEND(); }, 0},
      {"window closed", [] { throw WindowClosed{}; }, 0},
      {"menu returns", [] {}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProgramMain(ProgramDefinition{"T", c.menu}), c.status) << c.name;
    EXPECT_FALSE(ShowsErrorScreen()) << c.name;
  }
  EXPECT_THROW(ProgramMain(ProgramDefinition{"T", [] { throw ScriptExhausted{}; }}), ScriptExhausted);
}

TEST_F(StartUpTest, RuntimeErrorShowsTheErrorScreenWhichIgnoresKeys) {
  rt.TypeKeys("8\r\x1b");
  rt.SetIdleLimit(50);
  EXPECT_EQ(RunProgram([] { return ProgramMain(ProgramDefinition{"T", [] { RaiseRuntimeError(kErrDivisionByZero); }}); }),
            -1);
  EXPECT_TRUE(ShowsErrorScreen());
  EXPECT_EQ(rt.PollCount(), 0) << "the error screen reads no key";
  EXPECT_EQ(rt.KeysLeft(), 3u);
  EXPECT_GT(rt.IdleCount(), 50);
  const std::vector<DrawOp> texts = OpsOf(OpKind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NE(texts[0].text.find(", 11" + std::string(kMessage)), std::string::npos) << texts[0].text;
}

TEST_F(StartUpTest, ClosingTheWindowOnTheErrorScreenEndsWithStatusZero) {
  ClosingBackend closing;
  SetRuntime(&closing);
  EXPECT_EQ(ProgramMain(ProgramDefinition{"T", [] { RaiseRuntimeError(kErrSubscript); }}), 0);
  EXPECT_EQ(closing.IdleCount(), 3);
}

TEST_F(StartUpTest, ErrorScreenText) {
  struct Case {
    int line, code;
    std::string text;
  };
  const std::vector<Case> cases = {
      {42, 11, " 42, 11" + std::string(kMessage)},
      {1234, 9, " 1234, 9" + std::string(kMessage)},
  };
  for (const Case& c : cases) {
    rt.ClearOps();
    FE_SETFONTSIZE(11);
    RuntimeError error;
    error.line = c.line;
    error.code = c.code;
    EXPECT_THROW(ErrorScreen(error), ScriptExhausted);
    ASSERT_EQ(Ops().size(), 2u);
    EXPECT_EQ(Ops()[0].kind, OpKind::Clear);
    const DrawOp& text = Ops()[1];
    EXPECT_EQ(text.kind, OpKind::Text);
    EXPECT_EQ(text.text, c.text);
    EXPECT_EQ(text.x1, 288);
    EXPECT_EQ(text.y1, 432);
    EXPECT_EQ(text.colour, 13);
    EXPECT_EQ(text.hs, 1);
    EXPECT_EQ(text.vs, 1);
    EXPECT_EQ(text.font.size, 11) << "drawn in whatever font is current";
  }
}

TEST_F(StartUpTest, SeedIsTheSumOfHoursMinutesAndSeconds) {
  struct Case {
    const char* clock;
    double seed;
  };
  for (const Case& c : {Case{"00:00:00", 0}, Case{"23:59:59", 141}, Case{"09:05:07", 21}}) {
    SeedRecorder recorder;
    recorder.SetClock(c.clock);
    SetRuntime(&recorder);
    EXPECT_EQ(ProgramMain(ProgramDefinition{"T", [] { PsEND(); }}), 0);
    EXPECT_EQ(recorder.seeds, std::vector<double>{c.seed}) << c.clock;
  }
}

TEST_F(StartUpTest, EqualClockSumsDrawTheSameNumbers) {
  auto draws = [](const char* clock) {
    ScriptedBackend backend;
    backend.SetClock(clock);
    SetRuntime(&backend);
    std::vector<float> out;
    ProgramMain(ProgramDefinition{"T", [&] {
                                    for (int i = 0; i < 5; ++i) out.push_back(PaRnd());
                                  }});
    return out;
  };
  EXPECT_EQ(draws("01:02:03"), draws("03:02:01"));
  EXPECT_NE(draws("01:02:03"), draws("01:02:04"));
}

TEST_F(StartUpTest, ReseedRandomSeedsFromTheClockOnlyWhereTheProgramCarriesIt) {
  for (bool carries : {true, false}) {
    SeedRecorder recorder;
    recorder.SetClock("01:01:01");
    SetRuntime(&recorder);
    ProgramMain(ProgramDefinition{"T",
                                  [&] {
                                    recorder.SetClock("10:20:30");
                                    ReseedRandom();
                                  },
                                  carries});
    const std::vector<double> expected = carries ? std::vector<double>{3, 60} : std::vector<double>{3};
    EXPECT_EQ(recorder.seeds, expected) << "carries ReseedRandom: " << carries;
  }
  // Outside a program without it, ReseedRandom seeds as usual.
  SeedRecorder recorder;
  recorder.SetClock("00:00:05");
  SetRuntime(&recorder);
  ReseedRandom();
  EXPECT_EQ(recorder.seeds, std::vector<double>{5});
}

TEST_F(StartUpTest, EveryArrayHasItsFirstAndLastElementAndNoMore) {
  NumberWork.AuxText[0] = NumberWork.AuxText[40] = "a";
  NumberWork.NumArr[0] = NumberWork.NumArr[80] = 1;
  NumberWork.TaskText[20] = NumberWork.RadicalTexts[20] = NumberWork.FractionTexts[10] = "t";
  NumberWork.FigX[40] = NumberWork.FigY[40] = NumberWork.RowX[40] = NumberWork.RowY[40] = 2;
  EXPECT_EQ(NumberWork.NumArr[80] + NumberWork.FigY[40], 3);
  EXPECT_EQ(NumberWork.FractionTexts[10], "t");
  EXPECT_THROW(NumberWork.NumArr[81], RuntimeError);
  EXPECT_THROW(NumberWork.FractionTexts[11], RuntimeError);
  EXPECT_THROW(NumberWork.RowX[-1], RuntimeError);
}

}  // namespace
