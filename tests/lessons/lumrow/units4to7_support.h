// Shared test code for Lumrow's units 4 to 7: running a screen or a unit
// against a key script, and finding what it drew.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixture.h"
#include "lessons/lumrow/lumrow.h"
#include "lessons/lumrow/units4to7.h"

// A key for the waits, and the Enter that confirms a typed number.
inline constexpr const char* kAnyKey = " ";
inline std::string Typed(const std::string& entry) { return entry + "\r"; }
inline std::string AnyKeys(int n) { return std::string(static_cast<size_t>(n), ' '); }

// One screen of the four units: its routine, a text only it draws, and its key waits.
struct ScreenCase {
  const char* name;
  void (*screen)();
  const char* signature;
  int waits;
};

inline const std::vector<ScreenCase>& AllScreens() {
  static const std::vector<ScreenCase> screens = {
      {"BasicProblems1To3", ShowBasicProblems1To3, "3!2ﾝ=!3^2*2ﾝ=", 2},
      {"BasicProblem4", ShowBasicProblem4, "!32ﾝ*!20ﾝ", 0},
      {"BasicProblem5", ShowBasicProblem5, "8!2ﾝ+4!2ﾝ", 0},
      {"BasicProblem6", ShowBasicProblem6, "!5ﾝ(!10ﾝ-1)", 0},
      {"B5RatioFigure", DrawB5RatioFigure, "問　B5判コピー用紙の、短い辺と長い辺の長さの比を求めなさい。", 4},
      {"SquareDiagonalTask", UnitSquareDiagonalTask, "課題　1辺の長さが1cmの正方形の対角線の長さを求めよう。", 11},
      {"ChapterAProblems1To3", ShowChapterAProblems1To3, "64の平方根は", 2},
      {"ChapterAProblem4", ShowChapterAProblem4, "!7ﾝ*!56ﾝ", 1},
      {"ChapterAProblem5", ShowChapterAProblem5, "63=3^2*7 だから", 0},
      {"SquarePrism", SquarePrismVolumeFigure, "体積が600cm^3だから、", 0},
      {"ChapterBProblem1", ShowChapterBProblem1, "!75ﾝ/5!2ﾝ*!6ﾝ", 3},
      {"ChapterBProblem2", ShowChapterBProblem2, "ﾀ!15ﾝ/!7ﾝ*!5ﾝﾀ", 1},
      {"ChapterBProblem3", ShowChapterBProblem3, "答　14,15", 1},
      {"ChapterBProblem4", ShowChapterBProblem4, "a(a+4)", 0},
  };
  return screens;
}

inline const ScreenCase& ScreenNamed(const std::string& name) {
  for (const ScreenCase& s : AllScreens())
    if (name == s.name) return s;
  throw std::logic_error("no screen " + name);
}

class UnitsTest : public ScriptedTest {
 protected:
  // Runs `body` against `keys`: false when the script ran out before it returned.
  bool RunWithKeys(const std::function<void()>& body, const std::string& keys) {
    rt.TypeKeys(keys);
    try {
      body();
    } catch (const ScriptExhausted&) {
      return false;
    }
    return true;
  }

  // The formulas drawn with a text, in order.
  std::vector<FormulaNote> FormulasWith(const std::string& text) const {
    std::vector<FormulaNote> out;
    for (const FormulaNote& f : rt.Formulas())
      if (f.text == text) out.push_back(f);
    return out;
  }
  int CountOf(const std::string& text) const { return static_cast<int>(FormulasWith(text).size()); }
  // The one formula with this text (a test failure when there is not exactly one).
  FormulaNote Only(const std::string& text) const {
    std::vector<FormulaNote> found = FormulasWith(text);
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

  // Filled boxes drawn with exactly these corners.
  std::vector<DrawOp> FilledBoxesAt(float x1, float y1, float x2, float y2) const {
    std::vector<DrawOp> out;
    for (const DrawOp& op : rt.Ops())
      if (op.kind == OpKind::FilledBox && Near(op.x1, x1) && Near(op.y1, y1) && Near(op.x2, x2) && Near(op.y2, y2))
        out.push_back(op);
    return out;
  }

  // A text expected at a position: the n-th drawing (from 0) of `text`.
  struct Placed {
    std::string text;
    size_t nth;
    float x, y;
    int colour;
  };
  void ExpectPlaced(const std::vector<Placed>& table) const {
    for (const Placed& p : table) {
      std::vector<FormulaNote> found = FormulasWith(p.text);
      if (found.size() <= p.nth) {
        ADD_FAILURE() << "not drawn: " << p.text << " #" << p.nth;
        continue;
      }
      const FormulaNote& f = found[p.nth];
      EXPECT_TRUE(Near(f.x, p.x) && Near(f.y, p.y) && f.colour == p.colour)
          << p.text << " #" << p.nth << " at (" << f.x << ", " << f.y << ") colour " << f.colour << ", expected ("
          << p.x << ", " << p.y << ") colour " << p.colour;
    }
  }
  // A box drawn as a filled box with a border: `width` x `height` from (x, y).
  void ExpectBox(float x, float y, float width, float height, int border, int fill) const {
    std::vector<DrawOp> boxes = FilledBoxesAt(x, y, x + width, y + height);
    ASSERT_EQ(boxes.size(), 1u) << "box at (" << x << ", " << y << ") " << width << " x " << height;
    EXPECT_EQ(boxes[0].colour, border);
    EXPECT_EQ(boxes[0].fill, fill);
  }

  static bool Near(float a, float b, float tolerance = 0.01f) { return std::fabs(a - b) <= tolerance; }
};
