// Shared test code for Pellmere's units 6 and 7: the table of their fixed
// screens (a text only each draws, and its key waits), a fixture, and the
// keys of a walk through every item of both units from the main menu.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixture.h"
#include "lesson_kit.h"
#include "lessons/pellmere/pellmere.h"
#include "lessons/pellmere/unit6.h"
#include "lessons/pellmere/unit7.h"

namespace units67 {

// One screen of the two units: its routine, a text only it draws, and the
// key presses it waits for when run through. The typed-area task and the
// drill also read entries; their waits here are those of the run with the
// keys of `keys` (which, when set, replace `waits` presses of any key).
struct ScreenCase {
  const char* name;
  void (*screen)();
  const char* signature;
  int waits;
  std::string keys = "";
};

// 課1 typed right at once: 4, a key, 9, a key, then its nine closing waits.
inline const std::string kIntegerPartTaskKeys = lessontest::Keys(2, "4") + lessontest::Keys(1, "9") +
                                                 lessontest::AnyKeys(10);
// 練習, one example left at once.
inline const std::string kPracticeKeys = lessontest::Keys(2, "1");

inline const std::vector<ScreenCase>& AllScreens() {
  static const std::vector<ScreenCase> screens = {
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

inline const ScreenCase& ScreenNamed(const std::string& name) {
  for (const ScreenCase& s : AllScreens())
    if (name == s.name) return s;
  throw std::logic_error("no screen " + name);
}

// The keys that run a screen through from its start to its end.
inline std::string KeysOf(const ScreenCase& s) { return s.keys.empty() ? lessontest::AnyKeys(s.waits) : s.keys; }

// The keys of a walk from Pellmere's main menu through every item of units 6
// and 7, each unit left by its last item, back on the main menu. The drill
// runs two examples; 課1 gets a wrong area and a give-up before its right one.
inline std::string Units6To7Walk() {
  using lessontest::Typed;
  auto item = [](const std::string& entry, const std::string& screen) {
    return Typed(entry) + (screen.empty() ? "" : KeysOf(ScreenNamed(screen)));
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
  bool RunScreen(const ScreenCase& s) {
    ResetAllRecords();
    rt.ClearOps();
    rt.ClearFormulas();
    return Run(s.screen, KeysOf(s)) && rt.KeysLeft() == 0;
  }
  // The one formula drawn in sight with this text (a failure when there is
  // not exactly one); measurements below the window do not count.
  FormulaNote Only(const std::string& text) const {
    std::vector<FormulaNote> found;
    for (const FormulaNote& f : lessontest::FormulasWith(rt, text))
      if (f.y < 1800) found.push_back(f);
    EXPECT_EQ(found.size(), 1u) << "formula " << text;
    return found.empty() ? FormulaNote{} : found.front();
  }
  // The screens of AllScreens() whose signature was drawn, by name, in order.
  std::vector<std::string> ScreensShown() const {
    std::vector<std::string> shown;
    for (const FormulaNote& f : rt.Formulas())
      for (const ScreenCase& s : AllScreens())
        if (f.text == s.signature) shown.push_back(s.name);
    return shown;
  }
  // A box drawn as a filled box with a border, between these corners.
  void ExpectBox(float x1, float y1, float x2, float y2, int border, int fill) const {
    std::vector<DrawOp> boxes = lessontest::FilledBoxesAt(rt, x1, y1, x2, y2);
    ASSERT_FALSE(boxes.empty()) << "box (" << x1 << ", " << y1 << ")-(" << x2 << ", " << y2 << ")";
    EXPECT_EQ(boxes.back().colour, border);
    EXPECT_EQ(boxes.back().fill, fill);
  }
  // How many times the sub-menu cleared the bottom band: once a pass.
  size_t BandClears() const { return lessontest::FilledBoxesAt(rt, 0, 657, 992, 720).size(); }
  // An erase in colour 15 from the top-left corner, at least w x h.
  static bool ErasesFromCorner(const DrawOp& op, float w, float h) {
    return op.kind == OpKind::FilledBox && op.x1 == 0 && op.y1 == 0 && op.x2 >= w && op.y2 >= h && op.colour == 15 &&
           op.fill == 15;
  }

  // A sub-menu entry and the screen it opens: "" for an entry that shows the
  // item line again, kLeaves for one that returns to the main menu.
  struct MenuRow {
    std::string entry;
    std::string screen;
  };
  static constexpr const char* kLeaves = "leaves";
  // Types each entry on a fresh start of `menu`, then the keys of the screen
  // it should open and `lastItem`: the screen shown, the band cleared once a pass.
  void ExpectSubMenu(void (*menu)(), const std::string& lastItem, const std::vector<MenuRow>& rows) {
    for (const MenuRow& row : rows) {
      SCOPED_TRACE("entry " + row.entry);
      ResetAllRecords();
      rt.ClearOps();
      rt.ClearFormulas();
      const bool leaves = row.screen == kLeaves;
      std::string keys = lessontest::Typed(row.entry);
      if (!leaves) {
        if (!row.screen.empty()) keys += KeysOf(ScreenNamed(row.screen));
        keys += lessontest::Typed(lastItem);
      }
      ASSERT_TRUE(Run(menu, keys)) << "the sub-menu did not return";
      EXPECT_EQ(rt.KeysLeft(), 0u);
      std::vector<std::string> expected;
      if (!leaves && !row.screen.empty()) expected.push_back(row.screen);
      EXPECT_EQ(ScreensShown(), expected);
      EXPECT_EQ(BandClears(), leaves ? 1u : 2u);
      // A refused entry leaves the screen above the band as it was: nothing is drawn there.
      if (row.screen.empty()) {
        EXPECT_TRUE(lessontest::LessonFormulas(rt).empty());
      }
    }
  }
};

}  // namespace units67
