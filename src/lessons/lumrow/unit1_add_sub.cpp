// Unit 1: adding and subtracting roots. The unit offers its goals, the drill
// on adding and subtracting two terms with the same root, and "終了".
#include "lessons/lumrow/lumrow.h"
#include "lessons/lumrow/unit1.h"
#include "numbers/numbers.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

const std::string kAddSubMenuLine = " ③課1　⑪終了";

namespace {

LessonLayoutRecord& L = LessonLayout;

// The radicands of the drill: none has a square factor.
constexpr float kRadicands[8] = {2, 3, 5, 6, 7, 10, 11, 13};

// A coefficient from 1 to 9 with a random sign.
float SignedCoefficient() {
  float magnitude = static_cast<float>(RandomInt(1, 9));
  return RandomInt(1, 2) == 1 ? magnitude : -magnitude;
}

}  // namespace

// Only item 3 has a screen; the line admits 1 to 11, and any other item
// shows the line again.
const UnitDefinition UnitAddSub = {
    .goals = ShowAddSubGoals,
    .itemLine = kAddSubMenuLine,
    .bound = 11,
    .screens = {nullptr, nullptr, AddSubRootsDrill, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

void ShowAddSubGoals() { ShowGoals({{65, "! ﾝをふくむ式の加法と減法を計算しよう。"}}); }

void GenTwoRootTerms() {
  ReseedRandom();
  auto& w = NumberWork;
  do {
    w.AuxArr[1] = kRadicands[RandomInt(1, 8) - 1];
  } while (w.AuxArr[1] == DrillMemory.PreviousRadicand);
  DrillMemory.PreviousRadicand = w.AuxArr[1];
  w.NumArr[1] = SignedCoefficient();
  w.NumArr[2] = SignedCoefficient();
  w.NumArr[3] = w.NumArr[1] + w.NumArr[2];
  NumbersToTexts();

  // The coefficients written out in full, for the bracket of the reason.
  w.NumText[11] = w.NumText[1];
  w.NumText[12] = (w.NumArr[2] > 0 ? "+" : "") + w.NumText[2];
  // Coefficients before a root: 1 is not written, -1 is a bare minus.
  w.NumText[1] = FirstTermText(w.NumArr[1]);
  w.NumText[2] = LaterTermText(w.NumArr[2]);
  w.NumText[3] = FirstTermText(w.NumArr[3]);
  w.TaskText[1] = Root(w.AuxText[1]);
  w.TaskText[3] = w.NumArr[3] == 0 ? "" : w.TaskText[1];
}

void AddSubRootsDrill() {
  auto& w = NumberWork;
  StartDrillPage("課1 次の計算をしなさい。");
  RunDrill([&] {
    GenTwoRootTerms();
    const std::string question = w.NumText[1] + w.TaskText[1] + w.NumText[2] + w.TaskText[1];
    const std::string answer = "=" + w.NumText[3] + w.TaskText[3];
    L.LeftMargin = 88;
    L.LineY = 30;
    // From just under the heading, so that no radical bar of the last example stays.
    Erase(0, L.LineY + 50, 1760, 1500);
    AtMargin(-44, 60, 0, question);
    RevealContinued(5, answer);
    RevealAtMargin(75, 7, "なぜ？");
    RevealAtMargin(75, 0, w.TaskText[1] + "を文字のように考えて、同類項と同じようにまとめる。");
    AtMargin(70, 3, question + "=(" + w.NumText[11] + w.NumText[12] + ")" + w.TaskText[1] + answer);
  });
  AtMargin(95, 5, "m!aﾝ+n!aﾝ=(m+n)!aﾝ　　m!aﾝ-n!aﾝ=(m-n)!aﾝ");
  TextLine(0, 418, 570, "教科書P58 問1　をしなさい。");
}
