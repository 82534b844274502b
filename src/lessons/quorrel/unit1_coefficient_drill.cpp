// Item ⑦ of unit 1, √k: the drill 課4① that writes a√b as √k (k = a²b), the
// hint "2乗してかける", the worked 課4② 7√2 = √98 one line a key, and the
// pointer to textbook P53 問2.
#include "lessons/quorrel/unit1.h"
#include "numbers/numbers.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

auto& W = NumberWork;

// A line of the worked 7√2 = √98 on the next key: 132 right of the margin, 70 lower.
void WorkedLine(float colour, const std::string& text) {
  RevealAtMargin(132, 70, colour, text);
}

}  // namespace

// b is never 4, so the root of the question has no square factor.
void GenCoefficientRoot() {
  W.NumArr[1] = static_cast<float>(RandomInt(2, 3));
  W.NumArr[2] = static_cast<float>(RandomInt(2, 4));
  if (W.NumArr[2] == 4) W.NumArr[2] = 6;
  W.NumArr[3] = W.NumArr[1] * W.NumArr[1] * W.NumArr[2];
  NumbersToTexts();
}

void RootFromCoefficientDrill() {
  LessonLayoutRecord& L = LessonLayout;
  EraseWholeScreen();
  RunDrill([] {
    GenCoefficientRoot();
    ShowDrillExample({30, "課4① !kﾝ の形にしなさい。", 132, W.NumText[1] + Root(W.NumText[2]) + "=", 220, 70,
                      Root(W.NumText[3])});
  });
  TextLine(3, L.RowSaveX + 88, L.RowSaveY, "2乗してかける　なぜ？");
  WaitAnyKey();
  AtMargin(80, 0, "課4② !kﾝ の形にしなさい。");
  AtMargin(176, 80, 0, "7!2ﾝ");
  WorkedLine(6, "=!7^2ﾝ*!2ﾝ");
  WorkedLine(0, "=!7^2*2ﾝ");
  WorkedLine(0, "=!49*2ﾝ");
  WorkedLine(3, "=!98ﾝ");
  WaitAnyKey();
  TextLine(8, 396, 570, "教科書P53 問2　をしなさい。");
}
