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
using lessontest::Typed;

// One drill example answered with `entry` at its next-step prompt (the key
// that fills in the answer box first); "" is Enter alone.
inline std::string Example(const std::string& entry = "1") { return AnyKeys(1) + Typed(entry); }

// One item of the sub-menu: its routine, a text only it draws, and the keys
// of one visit (one example of each drill).
struct Item {
  int choice;
  const char* name;
  void (*screen)();
  const char* signature;
  std::string keys;
};

inline const std::vector<Item>& Items() {
  static const std::vector<Item> items = {
      {1, "SquareDrills", SquareDrills, "課1① 次の計算をしなさい。",
       Example() + AnyKeys(2) + Example() + AnyKeys(1) + Example() + AnyKeys(2) + Example() + Example()},
      {2, "ProductAreaFigure", ProductAreaFigure, "① 1辺の長さが ", AnyKeys(9)},
      {3, "QuotientAreaFigure", QuotientAreaFigure, "① 正方形の1辺の長さを", AnyKeys(8)},
      {4, "ProductsQuotientsSummary", ProductsQuotientsSummary, " <平方根の積と商> (a,bは正の数)", ""},
      {5, "ProductQuotientExamples", ProductQuotientExamples, "① !7ﾝ*!2ﾝ", AnyKeys(18)},
      {6, "AnswersProblem1", AnswersProblem1, "問1 解答", AnyKeys(7)},
      {7, "RootFromCoefficientDrill", RootFromCoefficientDrill, "課4① !kﾝ の形にしなさい。", Example() + AnyKeys(6)},
      {8, "AnswersProblem2", AnswersProblem2, "問2 解答", AnyKeys(4)},
  };
  return items;
}

// The keys that, typed at the main menu, enter unit 1, visit items ① to ⑧ in
// turn and leave by ⑨: the menu is waiting again when they are used up.
inline std::string Unit1WalkKeys() {
  std::string keys = Typed("1");
  for (const Item& item : Items()) keys += Typed(std::to_string(item.choice)) + item.keys;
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
