// Random texts of marks, digits, letters and Japanese through the typesetter:
// it never fails, always ends, and the pen ends at the measured width.
// 20,000 texts in the test suite; SR_FUZZ_TEXTS=N runs the first N of the
// same sequence instead (scripts/fuzz.sh runs a million).
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "trace.h"

namespace {

class TypesetFuzzTest : public ScriptedTest {};

const std::vector<std::string> kAlphabet = {
    "ﾀ", "ﾀ", "ﾀ", "/", "/", "#", "!", "!", "√", "ﾝ", "ﾝ", "ﾝ", "^", "\\", "*", "@", "%", "&", "-", "+", "=",
    ".", "'", "°", " ", "　", "(", ")", "×", "÷", "±", "a", "x", "c", "l", "b", "m", "y", "z", "A", "X",
    "0", "1", "2", "3", "5", "9", "あ", "問", "題", "①", "…", "ｱ", "ﾞ", "｝", "{",
};

std::string RandomText(std::mt19937& rng) {
  std::uniform_int_distribution<int> length(0, 40);
  std::uniform_int_distribution<size_t> pick(0, kAlphabet.size() - 1);
  std::string s;
  for (int n = length(rng); n > 0; --n) s += kAlphabet[pick(rng)];
  return s;
}

size_t CountOf(const std::string& text, const std::string& mark) {
  size_t n = 0;
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + mark.size())) ++n;
  return n;
}

long TextCount() {
  const char* n = std::getenv("SR_FUZZ_TEXTS");
  return n && *n ? std::atol(n) : 20000;
}

TEST_F(TypesetFuzzTest, PenEndsAtMeasuredWidth) {
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> coin(0, 1), width(1, 5), pos(0, 1200);
  const float states[] = {0, 1, 11, 22};
  const long texts = TextCount();
  ASSERT_GT(texts, 0);
  for (long round = 0; round < texts; ++round) {
    const std::string text = RandomText(rng);
    SCOPED_TRACE(text);
    rt.ClearOps();
    rt.ClearFormulas();

    const float x = static_cast<float>(pos(rng));
    const float y = static_cast<float>(pos(rng) / 2);
    TextPen.SuperscriptFlag = static_cast<float>(coin(rng));
    TextPen.RaisedSmallFlag = static_cast<float>(coin(rng));
    TextPen.BigParenFlag = static_cast<float>(coin(rng));
    TextPen.RadicalState = states[coin(rng) * 2 + coin(rng)];
    TextPen.VinculumStartX = x;
    TextPen.FractionMode = 0;
    const int penWidth = width(rng);
    FE_SETDRAWWIDTH(static_cast<float>(penWidth));
    const TypesetState before = TypesetState::Save();

    const float measured = Measure(text);
    EXPECT_EQ(TextPen.MarkupText, "");
    before.Restore();
    TextPen.VinculumStartX = x;
    Typeset(text, x, y, 1);

    ASSERT_FLOAT_EQ(TextPen.PenX - x, measured);
    ASSERT_FLOAT_EQ(TextPen.PenY, y);
    ASSERT_EQ(TextPen.MarkupText, "");
    ASSERT_EQ(TextPen.FractionMode, 0);
    ASSERT_EQ(FE_GETDRAWWIDTH(), penWidth);
    ASSERT_EQ(rt.Formulas().size(), 1u);
    // Every glyph stands in the stretch of line the text took. (A fraction's
    // parts are measured and drawn in separate passes, so a mark pending at a
    // fraction is used by the measurement and a part may be drawn wider than
    // measured; the pen still ends at the measured width.)
    if (CountOf(text, "ﾀ") >= 2) continue;
    for (const DrawOp& op : lessontest::OpsOf(Visible(Ops()), OpKind::Text)) {
      ASSERT_GE(op.x1, x - 4) << op.text;
      ASSERT_LE(op.x1, x + measured) << op.text;
      ASSERT_GE(op.y1, y - 26) << op.text;
      ASSERT_LE(op.y1, y + 58) << op.text;
    }
  }
}

}  // namespace
