// Shared test code for Pellmere's units 6 and 7: the table of their
// screens (a text only each draws, and its key waits), a fixture, and the
// keys of a walk through every item of both units from the main menu.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fixture.h"
#include "lesson_kit.h"
#include "lessons/pellmere/pellmere.h"
#include "lessons/pellmere/unit6.h"
#include "lessons/pellmere/unit7.h"

namespace units67 {

using lessontest::ScreenRow;

// 課1 typed right at once: 4, a key, 9, a key, then its nine closing waits.
inline const std::string kIntegerPartTaskKeys = lessontest::Keys(2, "4") + lessontest::Keys(1, "9") +
                                                 lessontest::AnyKeys(10);
// 練習, one example left at once.
inline const std::string kPracticeKeys = lessontest::Keys(2, "1");

// Each screen: name, routine, signature, waits and, for the typed-area task
// and the drill, which also read entries, the keys of the run those waits
// are counted on.
inline const std::vector<ScreenRow>& AllScreens() {
  static const std::vector<ScreenRow> screens = {
      {"P50Answers", BasicProblemsP50Answers, "@!6ﾝ", 2},
      {"P50Answer4", BasicProblemsP50Answer4, "ウ", 0},
      {"IntegerPartTask", IntegerPartTask, "課1 !5ﾝの整数部分をいいなさい。", 13, kIntegerPartTaskKeys},
      {"FirstDecimalTask", FirstDecimalTask, "課2 !5ﾝの小数第1位までいいなさい。", 9},
      {"ApproximationsSummary", ApproximationsSummary, "<まとめ>", 2},
      {"IntegerPartExample", IntegerPartExample, "例 !20ﾝの整数部分をいいなさい。", 6},
      {"IntegerPartPractice", IntegerPartPractice, "練習 次の数の整数部分をいいなさい。", 2, kPracticeKeys},
      {"RadicandRangeTask", RadicandRangeTask, "課3 3<!xﾝ<4 をみたす", 4},
      {"IntegerBetweenRootsTask", IntegerBetweenRootsTask, "課4 !10ﾝ<x<!50ﾝ をみたす", 5},
  };
  return screens;
}

inline const ScreenRow& ScreenNamed(const std::string& name) { return lessontest::Named(AllScreens(), name); }

// The keys of a walk from Pellmere's main menu through every item of units 6
// and 7, each unit left by its last item, back on the main menu. The drill
// runs two examples; 課1 gets a wrong area and a give-up before its right one.
inline std::string Units6To7Walk() {
  using lessontest::Typed;
  auto item = [](const std::string& entry, const std::string& screen) {
    return Typed(entry) + (screen.empty() ? "" : lessontest::KeysThrough(ScreenNamed(screen)));
  };
  std::string keys = Typed("6");
  keys += item("1", "P50Answers") + item("2", "P50Answer4") + item("4", "") + item("3", "");
  keys += Typed("7");
  keys += Typed("1") + lessontest::Keys(2, "3") + Typed("4") + lessontest::Keys(1, "-1") + lessontest::AnyKeys(9);
  keys += item("2", "FirstDecimalTask") + item("3", "ApproximationsSummary") + item("4", "IntegerPartExample");
  keys += Typed("5") + lessontest::Keys(2, "0") + lessontest::Keys(2, "1");
  keys += item("6", "RadicandRangeTask") + item("7", "IntegerBetweenRootsTask") + item("9", "") + item("8", "");
  return keys;
}

class Units6To7Test : public ScriptedTest {
 protected:
  bool Run(const std::function<void()>& body, const std::string& keys) {
    return lessontest::RunWithKeys(rt, body, keys);
  }
  // Runs a screen through, from fresh records and an empty log.
  bool RunScreen(const ScreenRow& s) {
    ResetAllRecords();
    rt.ClearOps();
    rt.ClearFormulas();
    return Run(s.screen, lessontest::KeysThrough(s)) && rt.KeysLeft() == 0;
  }
  // The screens of AllScreens() whose signature was drawn, by name, in order.
  std::vector<std::string> ScreensShown() const { return lessontest::ShownBySignature(rt, AllScreens()); }
  // Each row typed at `menu` on a fresh start, then the keys of the screen it
  // should open and `lastItem` (the kit's ExpectSubMenu); a refused entry
  // leaves the screen above the band as it was: nothing is drawn there.
  void ExpectSubMenu(const std::function<void()>& menu, const std::string& lastItem,
                     const std::vector<lessontest::MenuRow>& rows) {
    lessontest::ExpectSubMenu(rt, menu, lastItem, AllScreens(), rows, [&](const lessontest::MenuRow& row) {
      if (row.screen.empty()) {
        EXPECT_TRUE(lessontest::LessonFormulas(rt).empty());
      }
    });
  }
};

}  // namespace units67
