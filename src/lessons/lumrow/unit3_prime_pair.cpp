// Unit 3, items 3 and 4: x = √a+√b and y = √a-√b for two random primes,
// x^2-xy worked by the distributive law and x^2-y^2 by product formula 4.
#include <string>
#include <vector>

#include "lessons/lumrow/unit3.h"
#include "numbers/numbers.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

void GenPrimePair() {
  auto& primes = NumberWork.FigX;
  auto& aux = NumberWork.AuxArr;
  const auto& auxText = NumberWork.AuxText;
  auto& task = NumberWork.TaskText;
  auto& memory = DrillMemory;

  primes[1] = 2;
  primes[2] = 3;
  primes[3] = 5;
  primes[4] = 7;
  // a: one of the first three primes; its entry is then taken out of the table.
  memory.RandomPick = RandomInt(1, 3);
  aux[1] = primes[memory.RandomPick];
  for (memory.LoopIndex = memory.RandomPick; memory.LoopIndex <= 3; memory.LoopIndex += 1)
    primes[memory.LoopIndex] = primes[memory.LoopIndex + 1];
  // b: one of the three primes left.
  memory.RandomPick = RandomInt(1, 3);
  aux[2] = primes[memory.RandomPick];
  aux[3] = aux[1] * aux[2];
  aux[4] = 2 * aux[2];
  NumbersToTexts();

  task[1] = "!" + auxText[1] + "ﾝ+!" + auxText[2] + "ﾝ";   // x
  task[2] = "!" + auxText[1] + "ﾝ-!" + auxText[2] + "ﾝ";   // y
  task[3] = "(" + task[1] + ")";
  task[4] = "(" + task[2] + ")";
  task[5] = "-!" + auxText[1] + "ﾝ+!" + auxText[2] + "ﾝ";  // -y without its bracket
  NumberWork.RadicalTexts[1] = Root(auxText[3]);
}

namespace {

struct PrimePairRows {
  std::string expression;
  std::string firstStep;
  std::vector<std::string> working;  // the rows after "x,yの値を代入して"; the last is the answer
};

// One page: the question, the expression, then every row after a key.
void ShowPrimePairPage(const PrimePairRows& rows) {
  const auto& task = NumberWork.TaskText;

  StartPage(EraseLessonPage, 88, 30);
  AtMargin(0, 7, "Q1");
  Continued(0, "x=" + task[1] + ",y=" + task[2] + " のとき、次の式の値を求めなさい。");
  AtMargin(70, 3, rows.expression);
  RevealContinued(3, rows.firstStep);
  RevealAtMargin(108, 60, 7, "x,yの値を代入して");
  for (size_t i = 0; i < rows.working.size(); ++i) {
    bool answer = i + 1 == rows.working.size();
    RevealAtMargin(60, answer ? 5 : 0, rows.working[i]);
  }
}

}  // namespace

void PrimePairWorkedExample() {
  RunDrill([] {
    GenPrimePair();
    const auto& t = NumberWork.TaskText;
    const auto& aux = NumberWork.AuxText;
    const std::string& rootAB = NumberWork.RadicalTexts[1];
    ShowPrimePairPage({"① x^2-xy",
                       "=x(x-y)",
                       {
                           "=" + t[3] + "{" + t[1] + "-" + t[4] + "}",
                           "=" + t[3] + "(" + t[1] + t[5] + ")",
                           "=" + t[3] + "*2!" + aux[2] + "ﾝ",
                           "=!" + aux[1] + "ﾝ*2!" + aux[2] + "ﾝ+!" + aux[2] + "ﾝ*2!" + aux[2] + "ﾝ",
                           "=2" + rootAB + "+2*" + aux[2],
                           "=2" + rootAB + "+" + aux[4],
                       }});
  });
}

void PrimePairFormulaExample() {
  RunDrill([] {
    GenPrimePair();
    const auto& t = NumberWork.TaskText;
    const auto& aux = NumberWork.AuxText;
    ShowPrimePairPage({"② x^2-y^2",
                       "=(x+y)(x-y)",
                       {
                           "=(" + t[1] + "+" + t[2] + "){" + t[1] + "-" + t[4] + "}",
                           "=2!" + aux[1] + "ﾝ(" + t[1] + t[5] + ")",
                           "=2!" + aux[1] + "ﾝ*2!" + aux[2] + "ﾝ",
                           "=4" + NumberWork.RadicalTexts[1],
                       }});
  });
}
