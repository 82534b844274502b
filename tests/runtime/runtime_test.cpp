// The runtime operations as the programs call them: what each records, the
// random numbers, the key script and the runtime errors.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "runtime/runtime.h"
#include "runtime/scripted_backend.h"
#include "runtime/window_events.h"

namespace {

class RuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override { SetRuntime(&rt); }
  void TearDown() override { SetRuntime(nullptr); }
  const DrawOp& Last() const { return rt.Ops().back(); }
  ScriptedBackend rt;
};

template <typename F>
int ErrorCodeOf(F f) {
  try {
    f();
  } catch (const RuntimeError& e) {
    EXPECT_GT(e.line, 0);
    EXPECT_FALSE(e.file.empty());
    return e.code;
  }
  return -1;
}

TEST_F(RuntimeTest, LinesAndBoxesRecordCornersColoursAndPen) {
  FE_SETDRAWWIDTH(5);
  PsLINE(10, 20, 0, 30, 40, 3, 0);
  EXPECT_EQ(Last().kind, OpKind::Line);
  EXPECT_EQ(Last().penWidth, 5);
  EXPECT_EQ(Last().colour, 3);
  EXPECT_FALSE(Last().stepForm);
  // The step form gives an extent, kept as the far corner.
  PsLINE(22, 10, 1, 1320, 600, 15, 2, 10);
  EXPECT_EQ(Last().kind, OpKind::FilledBox);
  EXPECT_TRUE(Last().stepForm);
  EXPECT_FLOAT_EQ(Last().x2, 1342);
  EXPECT_FLOAT_EQ(Last().y2, 610);
  EXPECT_EQ(Last().colour, 15);
  EXPECT_EQ(Last().fill, 10);
  PsLINE(1.5f, 2.25f, 0, 3.125f, 4, 2.6f, 1);
  EXPECT_EQ(Last().kind, OpKind::Box);
  EXPECT_FLOAT_EQ(Last().x1, 1.5f);  // fractions are kept
  EXPECT_FLOAT_EQ(Last().y1, 2.25f);
  EXPECT_EQ(Last().colour, 3);       // colours are rounded
  EXPECT_EQ(Last().fill, 0);
}

TEST_F(RuntimeTest, CirclesArcsDiscsAndSectors) {
  struct Case {
    float start, end;
    int filled;
    OpKind kind;
  } cases[] = {
      {0, 0, 0, OpKind::Circle}, {0, 0.25f, 0, OpKind::Arc}, {0, 0, 1, OpKind::Disc}, {0.5f, 0.75f, 1, OpKind::Sector}};
  for (const Case& c : cases) {
    PsCIRCLE(100, 200, -30, 5, c.start, c.end, c.filled, 11);
    EXPECT_EQ(Last().kind, c.kind);
    EXPECT_FLOAT_EQ(Last().x1, 100);
    EXPECT_FLOAT_EQ(Last().y1, 200);
    EXPECT_FLOAT_EQ(Last().r, 30);
    EXPECT_FLOAT_EQ(Last().start, c.start);
    EXPECT_FLOAT_EQ(Last().end, c.end);
    EXPECT_EQ(Last().colour, 5);
    EXPECT_EQ(Last().fill, c.filled ? 11 : 0);
  }
}

TEST_F(RuntimeTest, PolylinesPolygonsTextAndClear) {
  PsCONNECT({{1, 2}, {3, 4}, {5, 6}}, 0, 0, 0);
  EXPECT_EQ(Last().kind, OpKind::Polyline);
  ASSERT_EQ(Last().points.size(), 3u);
  EXPECT_FLOAT_EQ(Last().points[2].y, 6);
  PsCONNECT({{1, 2}, {3, 4}, {5, 6}}, 6, 1, 12);
  EXPECT_EQ(Last().kind, OpKind::Polygon);
  EXPECT_EQ(Last().fill, 12);

  FE_SETFONTNAME("Times New Roman");
  FE_SETFONTSIZE(8);
  FE_SETFONTBOLD(-1);
  FE_SETFONTITALIC(-1);
  PsSYMBOL40(104, 178, 10, 7, 0, "x");
  EXPECT_EQ(Last().kind, OpKind::Text);
  EXPECT_EQ(Last().text, "x");
  EXPECT_EQ(Last().font, (FontState{"Times New Roman", 8, true, true}));
  EXPECT_EQ(Last().hs, 10);
  EXPECT_EQ(Last().vs, 7);
  FE_SETFONTBOLD(0);
  FE_SETFONTITALIC(0);
  EXPECT_FALSE(CurrentFont().bold);
  EXPECT_FALSE(CurrentFont().italic);

  PsCLS();
  EXPECT_EQ(Last().kind, OpKind::Clear);
  EXPECT_THROW(PsEND(), ProgramEnd);
}

TEST_F(RuntimeTest, PenAndFontStartAtTheirStartUpValues) {
  FE_SETDRAWWIDTH(1);
  FE_SETFONTSIZE(30);
  SetRuntime(&rt);
  EXPECT_EQ(FE_GETDRAWWIDTH(), 3);
  EXPECT_EQ(CurrentFont(), FontState{});
  FE_SETDRAWWIDTH(2.4f);
  EXPECT_EQ(FE_GETDRAWWIDTH(), 2);
  FE_SETMAPMODE(1);
  FE_MAXIMIZEWINDOW();
  EXPECT_EQ(rt.MapMode(), 1);
  EXPECT_TRUE(rt.Maximized());
}

TEST_F(RuntimeTest, BadArgumentsAreRuntimeErrors) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(ErrorCodeOf([] { PsLINE(0, 0, 0, 1, 1, 16, 0); }), kErrIllegalCall);
  EXPECT_EQ(ErrorCodeOf([] { PsLINE(0, 0, 0, 1, 1, -1, 0); }), kErrIllegalCall);
  EXPECT_EQ(ErrorCodeOf([] { PsLINE(0, 0, 0, 1, 1, 0, 3); }), kErrIllegalCall);
  EXPECT_EQ(ErrorCodeOf([&] { PsLINE(nan, 0, 0, 1, 1, 0, 0); }), kErrOverflow);
  EXPECT_EQ(ErrorCodeOf([&] { PsCIRCLE(0, 0, inf, 0, 0, 0, 0, 0); }), kErrOverflow);
  EXPECT_EQ(ErrorCodeOf([&] { PsCONNECT({{0, 0}, {nan, 1}}, 0, 0, 0); }), kErrOverflow);
  EXPECT_EQ(ErrorCodeOf([&] { PsSYMBOL40(0, 0, 1, 1, nan, "a"); }), kErrOverflow);
  EXPECT_EQ(ErrorCodeOf([] { PsSYMBOL40(0, 0, 0, 1, 0, "a"); }), kErrIllegalCall);
  EXPECT_EQ(ErrorCodeOf([] { FE_SETDRAWWIDTH(6); }), kErrIllegalCall);
  EXPECT_EQ(ErrorCodeOf([] { FE_SETDRAWWIDTH(0); }), kErrIllegalCall);
  EXPECT_EQ(ErrorCodeOf([&] { FE_SETDRAWWIDTH(nan); }), kErrOverflow);
  EXPECT_EQ(ErrorCodeOf([&] { FE_SETFONTSIZE(nan); }), kErrIllegalCall);
  EXPECT_EQ(ErrorCodeOf([] { ScaledDrawing none(0, 0, 0); }), kErrIllegalCall);
  EXPECT_EQ(ErrorCodeOf([] { ScaledDrawing mirrored(0, 0, -0.5f); }), kErrIllegalCall);
  EXPECT_EQ(ErrorCodeOf([&] { ScaledDrawing unknown(0, 0, nan); }), kErrOverflow);
  EXPECT_EQ(ErrorCodeOf([&] { ScaledDrawing nowhere(inf, 0, 0.5f); }), kErrOverflow);
  EXPECT_TRUE(rt.Ops().empty());
  // A formula note with a colour that is not a number does not fail.
  NoteFormula("!2ﾝ", 1, 2, nan);
  ASSERT_EQ(rt.Formulas().size(), 1u);
  EXPECT_EQ(rt.Formulas()[0].colour, 0);
}

// Under a drawing scale an operation reaches the backend scaled about the
// guard's point: its places, radius and font size; angles, stretch and
// colours stay. Each case is drawn with pen 5 under half size about (100, 200).
TEST_F(RuntimeTest, ADrawingScaleShrinksEachOperationAboutItsPoint) {
  struct Case {
    const char* what;
    std::function<void()> draw;
    DrawOp drawn;
  };
  auto op = [](OpKind kind, float x1, float y1, float x2, float y2) {
    DrawOp o;
    o.kind = kind;
    o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
    o.penWidth = 3;  // 5 at half size, 2.5, rounded up
    return o;
  };
  DrawOp stepLine = op(OpKind::Line, 105, 210, 125, 200);
  stepLine.stepForm = true;
  DrawOp arc = op(OpKind::Arc, 120, 220, 0, 0);
  arc.r = 15, arc.start = 0.25f, arc.end = 0.5f;
  DrawOp polygon = op(OpKind::Polygon, 0, 0, 0, 0);
  polygon.points = {{100, 200}, {110, 200}, {100, 180}, {40, 260}};
  DrawOp glyph = op(OpKind::Text, 110, 190, 0, 0);
  glyph.font.size = 8;
  glyph.hs = 3, glyph.vs = 2;
  glyph.text = "7";
  const Case cases[] = {
      {"a line in the step form", [] { PsLINE(110, 220, 1, 40, -20, 3, 0); }, stepLine},
      {"a filled box", [] { PsLINE(60, 180, 0, 140, 260, 3, 2, 10); }, op(OpKind::FilledBox, 80, 190, 120, 230)},
      {"an arc", [] { PsCIRCLE(140, 240, -30, 3, 0.25f, 0.5f, 0, 0); }, arc},
      {"a polygon", [] { PsCONNECT({{100, 200}, {120, 200}, {100, 160}, {-20, 320}}, 3, 1, 10); }, polygon},
      {"a glyph", [] { PsSYMBOL40(120, 180, 3, 2, 3, "7"); }, glyph},
  };
  FE_SETDRAWWIDTH(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      const ScaledDrawing half(100, 200, 0.5f);
      c.draw();
    }
    const DrawOp& got = Last();
    EXPECT_EQ(got.kind, c.drawn.kind);
    EXPECT_EQ(got.stepForm, c.drawn.stepForm);
    EXPECT_EQ((std::vector<float>{got.x1, got.y1, got.x2, got.y2, got.r, got.start, got.end}),
              (std::vector<float>{c.drawn.x1, c.drawn.y1, c.drawn.x2, c.drawn.y2, c.drawn.r, c.drawn.start, c.drawn.end}));
    ASSERT_EQ(got.points.size(), c.drawn.points.size());
    for (size_t i = 0; i < got.points.size(); ++i) {
      EXPECT_EQ(got.points[i].x, c.drawn.points[i].x) << i;
      EXPECT_EQ(got.points[i].y, c.drawn.points[i].y) << i;
    }
    EXPECT_EQ(got.penWidth, c.drawn.penWidth);
    EXPECT_EQ(got.font.size, c.drawn.font.size);
    EXPECT_EQ(got.hs, c.drawn.hs);
    EXPECT_EQ(got.vs, c.drawn.vs);
    EXPECT_EQ(got.colour, 3);
    // What the drawing code reads back keeps its own units.
    EXPECT_EQ(FE_GETDRAWWIDTH(), 5);
    EXPECT_EQ(CurrentFont().size, 16);
  }
}

// A scaled pen is a whole width, rounded half away from zero, never below 1.
TEST_F(RuntimeTest, AScaledPenIsAWholeWidthOfAtLeastOne) {
  struct Case {
    float pen, scale;
    int drawn;
  } cases[] = {{5, 0.5f, 3}, {3, 0.5f, 2}, {4, 0.6f, 2}, {1, 0.5f, 1}, {1, 0.3f, 1}, {4, 1, 4}, {2, 2, 4}};
  for (const Case& c : cases) {
    FE_SETDRAWWIDTH(c.pen);
    {
      const ScaledDrawing scaled(0, 0, c.scale);
      PsLINE(0, 0, 0, 10, 0, 0, 0);
    }
    EXPECT_EQ(Last().penWidth, c.drawn) << "pen " << c.pen << " at " << c.scale;
  }
}

// Guards nest, each about its own point in the drawing code's units; each
// end puts the scale before it back, an exception's way out too, and a
// scale of 1 leaves places to the bit even far from its point.
TEST_F(RuntimeTest, DrawingScalesNestAndEndWithTheirGuards) {
  FE_SETDRAWWIDTH(5);
  auto drawn = [&] {
    PsCIRCLE(140, 100, 40, 0, 0, 0, 0, 0);
    return std::vector<float>{Last().x1, Last().y1, Last().r, static_cast<float>(Last().penWidth)};
  };
  {
    const ScaledDrawing outer(0, 0, 0.5f);
    EXPECT_EQ(drawn(), (std::vector<float>{70, 50, 20, 3}));
    {
      const ScaledDrawing inner(100, 100, 0.5f);
      // (120, 100) about the inner point, then halved about the outer one;
      // the pen is 5 at a quarter, rounded once.
      EXPECT_EQ(drawn(), (std::vector<float>{60, 50, 10, 1}));
      NoteFormula("!2ﾝ", 140, 100, 0);
      EXPECT_EQ(rt.Formulas().back().x, 60);
      EXPECT_EQ(rt.Formulas().back().y, 50);
    }
    EXPECT_EQ(drawn(), (std::vector<float>{70, 50, 20, 3}));
    try {
      const ScaledDrawing again(0, 0, 0.25f);
      throw WindowClosed{};
    } catch (const WindowClosed&) {
    }
    EXPECT_EQ(drawn(), (std::vector<float>{70, 50, 20, 3}));
  }
  EXPECT_EQ(drawn(), (std::vector<float>{140, 100, 40, 5}));
  {
    const ScaledDrawing whole(1e8f, 0.3f, 1);
    PsLINE(1, 0.1f, 0, 3, 0.7f, 0, 0);
    EXPECT_EQ((std::vector<float>{Last().x1, Last().y1, Last().x2, Last().y2}), (std::vector<float>{1, 0.1f, 3, 0.7f}));
  }
}

TEST_F(RuntimeTest, RandomNumbersLieInTheUnitIntervalAndRepeat) {
  std::vector<float> first;
  for (int seed = 0; seed <= 141; ++seed) {
    PaRandomize(static_cast<float>(seed));
    std::vector<float> drawn;
    for (int i = 0; i < 2000; ++i) {
      float r = PaRnd();
      ASSERT_GE(r, 0.0f);
      ASSERT_LT(r, 1.0f);
      drawn.push_back(r);
    }
    PaRandomize(static_cast<float>(seed));
    for (float r : drawn) ASSERT_EQ(PaRnd(), r) << "seed " << seed;
    if (seed == 0) first = drawn;
    else EXPECT_NE(drawn, first) << "seed " << seed;
  }
  // The sequence of a seed does not depend on the backend.
  ScriptedBackend other;
  SetRuntime(&other);
  PaRandomize(0);
  EXPECT_EQ(PaRnd(), first[0]);
}

TEST_F(RuntimeTest, RandomIntStaysInItsRange) {
  const float justBelowOne = std::nextafter(1.0f, 0.0f);
  ASSERT_EQ(justBelowOne, 0.99999994f);
  struct Case {
    int k, n;
    float r;
    int expected;
  } cases[] = {
      {1, 9, justBelowOne, 9}, {1, 9, 0, 1},     {2, 10, justBelowOne, 11}, {-5, 11, justBelowOne, 5},
      {1, 9, 0.5f, 5},         {0, 1, 0.999f, 0}, {7, 0, 0.5f, 7},
  };
  for (const Case& c : cases) {
    rt.PushRandom(c.r);
    EXPECT_EQ(RandomInt(c.k, c.n), c.expected) << c.k << " " << c.n << " " << c.r;
  }
  // Every value of the range turns up, and nothing outside it.
  PaRandomize(3);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(RandomInt(2, 8));
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(RuntimeTest, KeyScriptEndsTheRunInsteadOfHanging) {
  rt.TypeKeys("1５\r");
  rt.PushPoll("");
  std::vector<std::string> seen;
  rt.onPoll = [&](const std::string& key) { seen.push_back(key); };
  EXPECT_EQ(PfINKEY24(), "1");
  EXPECT_EQ(PfINKEY24(), "５");
  EXPECT_EQ(PfINKEY24(), "\r");
  EXPECT_EQ(PfINKEY24(), "");
  EXPECT_THROW(PfINKEY24(), ScriptExhausted);
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "５", "\r", ""}));
  rt.SetIdleLimit(3);
  for (int i = 0; i < 3; ++i) PbCheckAll();
  EXPECT_THROW(PbCheckAll(), ScriptExhausted);
  rt.SetClock("23:59:59");
  EXPECT_EQ(PfTIME24(), "23:59:59");
}

// The scripted input method: a poll changes what is composed; a commit
// ends the composition and arrives whole, as one key; letting text input go
// leaves nothing composed.
TEST_F(RuntimeTest, TheScriptPlaysAnInputMethod) {
  StartTextInput(1056, 640, 16, 30);
  EXPECT_TRUE(rt.TextInputOn());
  EXPECT_EQ(rt.TextInputCursor().x1, 1072);
  rt.Compose("３");
  rt.Compose("３・");
  rt.Commit("3/");
  rt.Compose("４");
  std::vector<std::pair<std::string, std::string>> seen;
  for (int i = 0; i < 4; ++i) {
    const std::string key = PfINKEY24();
    seen.emplace_back(key, ComposedText());
  }
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"", "３"}, {"", "３・"}, {"3/", ""}, {"", "４"}};
  EXPECT_EQ(seen, expected);
  StopTextInput();
  EXPECT_FALSE(rt.TextInputOn());
  EXPECT_EQ(ComposedText(), "");
  EXPECT_EQ(rt.TextInputStarts(), 1);
}

// Every form that Mozc (hiragana, katakana, half-width katakana, full-width
// alphanumeric) and Anthy (with its punctuation styles) commit for "-", ".",
// "/" or a digit is that key; what is no key of the programs stays as it is.
TEST(KeyMapping, InputMethodCharactersArriveAsHalfWidthKeys) {
  const char* fullWidth[][2] = {
      {"０", "0"}, {"１", "1"}, {"２", "2"}, {"３", "3"}, {"４", "4"}, {"５", "5"}, {"６", "6"}, {"７", "7"},
      {"８", "8"}, {"９", "9"}, {"ー", "-"}, {"ｰ", "-"}, {"－", "-"}, {"−", "-"}, {"。", "."}, {"｡", "."},
      {"．", "."}, {"・", "/"}, {"･", "/"}, {"／", "/"},
  };
  for (const auto& m : fullWidth) EXPECT_EQ(HalfWidthKey(m[0]), m[1]) << m[0];
  for (const char* same : {"5", "a", "あ", "＋", "、", "，", "､", "\r", "\b", " "}) EXPECT_EQ(HalfWidthKey(same), same);
}

}  // namespace
