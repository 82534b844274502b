// Unit 2: the distributive law and the product formulas. Its entry, goals,
// sub-menu and the coefficient texts shared by its drills.
#include "lessons/lumrow/lumrow.h"
#include "lessons/lumrow/unit2.h"
#include "numbers/numbers.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

const std::string kDistribFormulaMenuLine =
    " ①復習1　②課1 ③問1　④課2分配　⑤復習2　⑥課3　⑦問2　⑧問3　⑨課４　⑩問4　⑪終了";

// Items 1 to 5 have no screens in this program: choosing them shows the line again.
const UnitDefinition UnitDistribFormula = {
    .goals = ShowDistribFormulaGoals,
    .itemLine = kDistribFormulaMenuLine,
    .bound = 11,
    .screens = {nullptr, nullptr, nullptr, nullptr, nullptr, ProductFormulaDrills, ShowDistribFormulaQuestion2Answers,
                ShowDistribFormulaQuestion3Answers, CombinedExpressionDrill, ShowDistribFormulaQuestion4Answers},
};

void ShowDistribFormulaGoals() {
  ShowGoals({{65, "分配法則や乗法公式を使って、"}, {60, "! ﾝをふくむ式を計算しよう。"}});
}

void FormatCoefficients() {
  auto& w = NumberWork;
  float& i = DrillMemory.LoopIndex;
  NumbersToTexts();
  for (i = 1; i <= 20; ++i) {
    w.NumText[20 + i] = LaterTermText(w.NumArr[i]);
    w.NumText[i] = w.NumArr[i] == 0 ? "" : FirstTermText(w.NumArr[i]);
    w.AuxText[20 + i] = (w.AuxArr[i] > 0 ? "+" : "") + w.AuxText[i];
    if (w.AuxArr[i] == 0) w.AuxText[i] = "";
  }
}
