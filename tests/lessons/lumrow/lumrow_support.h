// What Lumrow's tests add to the lesson test kit: the table of the screens
// of units 4 to 7 and the walk through every offered item of all seven units.
#pragma once

#include <string>
#include <vector>

#include "lesson_kit.h"
#include "lessons/lumrow/lumrow.h"
#include "lessons/lumrow/units4to7.h"

namespace lumrowtest {

using lessontest::ScreenRow;

// The screens of units 4 to 7: each draws the same page on every visit.
inline const std::vector<ScreenRow>& AllScreens() {
  static const std::vector<ScreenRow> screens = {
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

inline const ScreenRow& ScreenNamed(const std::string& name) { return lessontest::Named(AllScreens(), name); }

// The screens of AllScreens() whose signature was drawn, by name, in order.
inline std::vector<std::string> ScreensShown(const ScriptedBackend& rt) {
  return lessontest::ShownBySignature(rt, AllScreens());
}

// The keys of a walk through every offered item of all seven units, each
// unit left by its last item, then 8.
inline std::string WholeLumrowWalk() {
  using lessontest::AnyKeys;
  using lessontest::Keys;
  using lessontest::Typed;
  std::string keys;
  // `waits` presses of any key, then a typed entry confirmed with Enter.
  auto step = [&](int waits, const std::string& entry) { keys += Keys(waits, entry); };
  auto item = [&](const std::string& entry, const std::string& screen) {
    keys += Typed(entry);
    if (!screen.empty()) keys += AnyKeys(ScreenNamed(screen).waits);
  };

  // Unit 1: the adding drill (two examples), an item not offered, 終了.
  step(0, "1");
  step(0, "3");
  step(3, "2");
  step(3, "1");
  step(0, "4");
  step(0, "11");
  // Unit 2: an item not offered, then items 6 to 10 and 終了.
  step(0, "2");
  step(0, "1");
  step(0, "6");
  step(3, "1");
  step(3, "0");
  step(3, "1");
  step(3, "1");
  step(1, "7");
  step(12, "8");
  step(4, "9");
  step(8, "5");
  step(8, "1");
  step(1, "10");
  step(9, "11");
  // Unit 3: items 1 to 8 (the drills two examples or one), then 終了.
  step(0, "3");
  step(0, "1");
  step(8, "2");
  step(15, "3");
  step(8, "2");
  step(8, "1");
  step(0, "4");
  step(6, "1");
  step(0, "5");
  step(5, "7");
  step(5, "1");
  step(1, "6");
  step(10, "7");
  step(9, "8");
  step(6, "9");
  // Unit 4
  item("4", "");
  item("1", "BasicProblems1To3");
  item("2", "BasicProblem4");
  item("3", "BasicProblem5");
  item("4", "BasicProblem6");
  item("5", "");
  // Unit 5
  item("5", "");
  item("1", "B5RatioFigure");
  item("2", "SquareDiagonalTask");
  item("3", "");
  // Unit 6
  item("6", "");
  item("1", "ChapterAProblems1To3");
  item("2", "ChapterAProblem4");
  item("3", "ChapterAProblem5");
  item("4", "SquarePrism");
  item("5", "");
  // Unit 7, with the sixth entry that shows problem 1 again
  item("7", "");
  item("1", "ChapterBProblem1");
  item("2", "ChapterBProblem2");
  item("3", "ChapterBProblem3");
  item("4", "ChapterBProblem4");
  item("6", "ChapterBProblem1");
  item("5", "");
  // The end
  item("8", "");
  return keys;
}

}  // namespace lumrowtest
