// What a learner sees in the drills' answer boxes: the text (fractions with
// roots, tenths and hundredths, circled placeholders) rendered with the
// Cairo renderer stays on the box's fill, clear of its border.
#include <algorithm>
#include <string>

#include "fixture.h"
#include "lessons/quorrel/drill_boxes.h"
#include "records/records.h"
#include "rendered.h"
#include "runtime/runtime.h"

namespace {

struct BoxCase {
  const char* what;
  float width, height;
  std::string text;
  float above = -1;  // below 0: centred on the line
};

class DrillBoxPictureTest : public ScriptedTest {};

// Every box shape of the drills whose text reaches further than a line,
// with the texts they hold, at the border widths the drills draw with: the
// text's ink (bars and root signs included) stays 2 units inside the
// border's inner edge all round.
TEST_F(DrillBoxPictureTest, TextKeepsClearOfTheBorder) {
  constexpr float kClear = 2;
  const BoxCase cases[] = {
      {"a whole number over a root, rationalised", 220, kRootFractionBoxHeight, "ﾀ3!7ﾝ/7ﾀ"},
      {"a root over two digits", 180, kRootFractionBoxHeight, "ﾀ!35ﾝ/14ﾀ"},
      {"a root over a digit with a round foot", 180, kRootFractionBoxHeight, "ﾀ!7ﾝ/3ﾀ"},
      {"a root over a root", 144, kRootOverRootBoxHeight, "ﾀ!5ﾝ/!18ﾝﾀ", kRootOverRootBoxAbove},
      {"minus a root over a root", 144, kRootOverRootBoxHeight, "-ﾀ!13ﾝ/!2ﾝﾀ", kRootOverRootBoxAbove},
      {"roots over products of roots", 288, kRootOverRootBoxHeight, "ﾀ!5ﾝ*!2ﾝ/3!2ﾝ*!2ﾝﾀ", kRootOverRootBoxAbove},
      {"a tenth", kHundredthBoxWidth, kFractionBoxHeight, "ﾀ1/10ﾀ"},
      {"a hundredth", kHundredthBoxWidth, kFractionBoxHeight, "ﾀ1/100ﾀ"},
      {"a fraction under a root", 252, kFractionBoxHeight, "ﾀ2/10000ﾀ"},
      {"a circled placeholder", 72, kDigitBoxHeight, "③"},
      {"a circled placeholder", 100.8f, kDigitBoxHeight, "②"},
      {"two digits", 72, kDigitBoxHeight, "20"},
      {"a given value", 144, kDigitBoxHeight, "1.414"},
  };
  for (float pen : {2.0f, 3.0f}) {
    for (const BoxCase& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " \"" + c.text + "\" in a box " + std::to_string(c.width) + " x " +
                   std::to_string(c.height) + " at pen " + std::to_string(pen));
      rt.ClearOps();
      FE_SETDRAWWIDTH(pen);
      ShowDrillBox({100, 200, c.width, c.height, 5, 11, c.above}, c.text);
      const auto boxAt =
          std::find_if(Ops().begin(), Ops().end(), [](const DrawOp& op) { return op.kind == OpKind::FilledBox; });
      ASSERT_NE(boxAt, Ops().end());
      const DrawOp box = *boxAt;
      // The text alone: everything drawn after the box.
      const Rect ink = Rendered(Ops(), Rect{box.x1 - 20, box.y1 - 20, box.x2 + 20, box.y2 + 20}, 8,
                                static_cast<size_t>(boxAt - Ops().begin()) + 1)
                           .InkBox();
      ASSERT_GT(ink.x1, ink.x0) << "nothing drawn in the box";
      EXPECT_GE(ink.x0, box.x1 + pen + kClear);
      EXPECT_LE(ink.x1, box.x2 - pen - kClear);
      EXPECT_GE(ink.y0, box.y1 + pen + kClear);
      EXPECT_LE(ink.y1, box.y2 - pen - kClear);
    }
  }
}

}  // namespace
