// The squares that the practice of units 2 and 3 asks about: of a whole
// number, of a one-place decimal and of a fraction of small primes, and the
// row on which a drill shows the two roots of such a number.
#include "lessons/pellmere/unit2.h"
#include "numbers/numbers.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace units1to3 {

namespace {

NumberWorkRecord& W = NumberWork;

}  // namespace

void GenSquareOf(int most) {
  W.NumArr[1] = static_cast<float>(RandomInt(1, most));
  W.NumArr[3] = W.NumArr[1] * W.NumArr[1];
  NumbersToTexts();
}

void GenWholeSquare() { GenSquareOf(15); }

void GenDecimalSquare() {
  GenSquareOf(9);
  W.NumText[11] = "0." + W.NumText[1];
  W.NumText[13] = (W.NumArr[3] < 10 ? "0.0" : "0.") + W.NumText[3];
}

void PickTwoFromTable(const std::array<float, 5>& table, int first, int second) {
  for (int i = 1; i <= 5; ++i) W.FigX[i] = table[static_cast<size_t>(i - 1)];
  DrillMemory.RandomPick = static_cast<float>(RandomInt(1, 4));
  W.NumArr[first] = W.FigX[DrillMemory.RandomPick];
  for (DrillMemory.LoopIndex = DrillMemory.RandomPick; DrillMemory.LoopIndex <= 4; DrillMemory.LoopIndex += 1)
    W.FigX[DrillMemory.LoopIndex] = W.FigX[DrillMemory.LoopIndex + 1];
  DrillMemory.RandomPick = static_cast<float>(RandomInt(1, 4));
  W.NumArr[second] = W.FigX[DrillMemory.RandomPick];
}

void GenFractionSquare() {
  do {
    PickTwoFromTable({1, 2, 3, 5, 7}, 1, 2);
  } while (W.NumArr[2] == 1);
  FractionWork.FracNum = W.NumArr[1];
  FractionWork.FracDen = W.NumArr[2];
  ReduceFraction();
  W.FractionTexts[1] = FractionWork.FracText;
  W.NumArr[3] = W.NumArr[1] * W.NumArr[1];
  W.NumArr[4] = W.NumArr[2] * W.NumArr[2];
  FractionWork.FracNum = W.NumArr[3];
  FractionWork.FracDen = W.NumArr[4];
  ReduceFraction();
  W.FractionTexts[2] = FractionWork.FracText;
}

void RootPairRow(const DrillRow& row, const std::string& label, const std::string& question,
                 const std::string& answer) {
  StartDrillRow(row, 0, label);
  Continued(3, question);
  RevealContinued(50, 5, answer);
}

}  // namespace units1to3
