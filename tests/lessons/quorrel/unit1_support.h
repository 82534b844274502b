// Shared test code for Quorrel's unit 1: its screens with their key scripts,
// and the keys of one run through every item from the main menu.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"
#include "lesson_kit.h"
#include "lessons/quorrel/quorrel.h"
#include "lessons/quorrel/unit1.h"

namespace unit1test {

using lessontest::AnyKeys;
using lessontest::ScreenRow;
using lessontest::Typed;

// One drill example answered with `entry` at its next-step prompt (the key
// that fills in the answer box first); "" is Enter alone.
inline std::string Example(const std::string& entry = "1") { return AnyKeys(1) + Typed(entry); }

// Each item: name, routine, signature, waits, keys (one example of each
// drill; none where `waits` keys run it), prompts, unit, item.
inline const std::vector<ScreenRow>& Items() {
  static const std::vector<ScreenRow> items = {
      {"SquareDrills", SquareDrills, "課1① 次の計算をしなさい。", 10,
       Example() + AnyKeys(2) + Example() + AnyKeys(1) + Example() + AnyKeys(2) + Example() + Example(), 5, 1, 1},
      {"ProductAreaFigure", ProductAreaFigure, "① 1辺の長さが ", 9, "", 0, 1, 2},
      {"QuotientAreaFigure", QuotientAreaFigure, "① 正方形の1辺の長さを", 8, "", 0, 1, 3},
      {"ProductsQuotientsSummary", ProductsQuotientsSummary, " <平方根の積と商> (a,bは正の数)", 0, "", 0, 1, 4},
      {"ProductQuotientExamples", ProductQuotientExamples, "① !7ﾝ*!2ﾝ", 18, "", 0, 1, 5},
      {"AnswersProblem1", AnswersProblem1, "問1 解答", 7, "", 0, 1, 6},
      {"RootFromCoefficientDrill", RootFromCoefficientDrill, "課4① !kﾝ の形にしなさい。", 7, Example() + AnyKeys(6), 1, 1, 7},
      {"AnswersProblem2", AnswersProblem2, "問2 解答", 4, "", 0, 1, 8},
  };
  return items;
}

// The keys that, typed at the main menu, enter unit 1, visit items ① to ⑧ in
// turn and leave by ⑨: the menu is waiting again when they are used up.
inline std::string Unit1WalkKeys() {
  std::string keys = Typed("1");
  for (const ScreenRow& item : Items()) keys += Typed(std::to_string(item.item)) + lessontest::KeysThrough(item);
  return keys + Typed("9");
}

// The names of the items whose signature was drawn, in order.
inline std::vector<std::string> ItemsShown(const ScriptedBackend& rt) {
  return lessontest::ShownBySignature(rt, Items());
}

// How often the sub-menu's item line was drawn: its "①" at (32, 666), behind the blank.
inline int ItemLinesDrawn(const ScriptedBackend& rt) {
  int n = 0;
  for (const DrawOp& op : rt.Ops())
    if (op.kind == OpKind::Text && op.text == "①" && op.x1 == 32 && op.y1 == 666) ++n;
  return n;
}

class Unit1Test : public StartedUpTest {
 protected:
  // A fresh start for the next case of a table: the records, the drawing and
  // the scripted draws that the last case left.
  void Restart() {
    while (rt.RandomsLeft() > 0) PaRnd();
    lessontest::ResetAsStarted();
    rt.ClearOps();
    rt.ClearFormulas();
  }
};

}  // namespace unit1test
