// Shared test code for Pellmere's units 4 and 5: the fixed screens with
// their key waits, the key script of a walk through every item of both units
// from the main menu, and a few readings of what a screen drew.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"
#include "formula_checks.h"
#include "lesson_kit.h"
#include "lessons/pellmere/pellmere.h"
#include "lessons/pellmere/unit4.h"
#include "lessons/pellmere/unit5.h"

namespace units45 {

using namespace lessontest;

// The screens of the two units that draw the same page on every visit.
inline const std::vector<ScreenRow>& FixedScreens() {
  static const std::vector<ScreenRow> screens = {
      {"SignsOfRootsTask", SignsOfRootsTask, "課1 数直線で、0から!2ﾝまでの距離と", 2},
      {"IntegerOrderReview", IntegerOrderReview, "復習 次の数の大小を不等号を使って表しなさい。", 3},
      {"OrderOfRootsSummary", OrderOfRootsSummary, "　! ﾝ　のまとめ", 1},
      {"OrderOfRootsAnswers", OrderOfRootsAnswers, "問5 解答", 6},
      {"RationalDefinitions", RationalDefinitions, "<有理数と無理数>", 12},
      {"RationalityTask", RationalityTask, "課1　次の数は有理数ですか。", 11},
      {"Question6Answers", Question6Answers, "問6 解答", 5},
      {"ShowNumberSetDiagram", ShowNumberSetDiagram, "πなど", 4},
      {"NumberLineTask", NumberLineTask, "課2　次の数に対応する点を数直線上に表してみよう。", 8},
      {"Question7Answers", Question7Answers, "問7　解答", 4},
      {"ShowRecurringDecimals", ShowRecurringDecimals, "<P49Q>", 20},
  };
  return screens;
}

inline const ScreenRow& FixedScreenNamed(const std::string& name) { return Named(FixedScreens(), name); }

// The key waits of the drills: one example of each, and what follows the
// last prompt (the comparison drill's general figure).
inline constexpr int kRootPairExampleWaits = 5;
inline constexpr int kRootPairClosingWaits = 2;
inline constexpr int kIntegerVersusRootWaits = 6;
inline constexpr int kNegativeRootsWaits = 3;

// The titles of the drill pages, which only they draw.
inline const std::string kRootComparisonTitle = "課題 次の数の大小を不等号を使って表しなさい。";
inline const std::string kExample5Title = "例5 次の数の大小を不等号を使って表しなさい。";

// The keys of a walk from Pellmere's main menu through every item of units 4
// and 5, each unit left by its last item, which ends on the main menu again.
// The drills show two examples each (one with an empty entry at the prompt).
inline std::string Units4To5WalkKeys() {
  std::string keys;
  auto screen = [&](const std::string& item, const std::string& name) {
    keys += Typed(item) + AnyKeys(FixedScreenNamed(name).waits);
  };
  keys += Typed("4");
  screen("1", "SignsOfRootsTask");
  screen("2", "IntegerOrderReview");
  keys += Typed("3") + Keys(kRootPairExampleWaits, "2") + Keys(kRootPairExampleWaits, "1") +
          AnyKeys(kRootPairClosingWaits);
  keys += Typed("4") + AnyKeys(kIntegerVersusRootWaits) + Typed("") + Keys(kIntegerVersusRootWaits, "1") +
          Keys(kNegativeRootsWaits, "3") + Keys(kNegativeRootsWaits, "1");
  screen("5", "OrderOfRootsSummary");
  screen("6", "OrderOfRootsAnswers");
  keys += Typed("7");

  keys += Typed("5");
  screen("1", "RationalDefinitions");
  screen("2", "RationalityTask");
  screen("3", "Question6Answers");
  screen("4", "ShowNumberSetDiagram");
  screen("5", "NumberLineTask");
  screen("6", "Question7Answers");
  screen("7", "ShowRecurringDecimals");
  keys += Typed("8");
  return keys;
}

// The names of the fixed screens whose signature was drawn, in order.
inline std::vector<std::string> FixedScreensShown(const ScriptedBackend& rt) {
  return ShownBySignature(rt, FixedScreens());
}

// The texts drawn between key g and key g + 1 (RevealLog::Group), without
// the empty text of a bare box (the large comparison square).
inline std::vector<std::string> Shown(const RevealLog& log, size_t g) {
  std::vector<std::string> out;
  for (const std::string& text : log.Group(g))
    if (!text.empty()) out.push_back(text);
  return out;
}

// The filled discs drawn (the dots of the number lines have radius 10).
inline std::vector<DrawOp> LineDots(const ScriptedBackend& rt) { return DiscsOfRadius(rt, 10); }

// An inequality chain "x<y" or "x>y<z" read by value: every sign holds.
inline bool InequalityHolds(const std::string& chain) {
  std::vector<std::string> parts;
  std::vector<char> signs;
  std::string cur;
  for (char c : chain) {
    if (c == '<' || c == '>') {
      parts.push_back(cur);
      signs.push_back(c);
      cur.clear();
    } else {
      cur += c;
    }
  }
  parts.push_back(cur);
  if (signs.empty()) return false;
  for (size_t i = 0; i < signs.size(); ++i) {
    double a = ValueOf(parts[i]), b = ValueOf(parts[i + 1]);
    if (signs[i] == '<' ? !(a < b) : !(a > b)) return false;
  }
  return true;
}

}  // namespace units45
