// Lumrow units 4 to 7: the worked answers to the textbook's basic problems
// (page 62) and chapter problems A and B (pages 66 and 67), and the unit on
// using square roots (the B5 sheet and the diagonal of a unit square).
//
// Each unit (lumrow.h) lists the screens below as its items. Every screen
// draws from its own start values and returns with its picture left on the
// screen, the item line beneath it.
#pragma once

#include <string>

#include "shell/answer_page.h"

// The item lines of the four sub-menus and their bounds.
inline const std::string kBasicProblemsP62Items = "P62基本の問題　①1,2,3　②4　③5　④６　⑤終了";
inline constexpr int kBasicProblemsP62Bound = 5;
inline const std::string kUsingSquareRootsItems = " ①問題　②課題 ③終了";
inline constexpr int kUsingSquareRootsBound = 3;
inline const std::string kChapterProblemsAItems = "章の問題A(P66)　①1,2,3　②４　③５　④６　⑤終了";
inline constexpr int kChapterProblemsABound = 5;
// Five items, but the check admits 6: a choice that rounds to 6 shows problem 1.
inline const std::string kChapterProblemsBItems = "P67章の問題B　①　②　③　④　⑤終了";
inline constexpr int kChapterProblemsBBound = 6;

// Unit 4: basic problems, page 62.
void ShowBasicProblems1To3();
void ShowBasicProblem4();
void ShowBasicProblem5();
void ShowBasicProblem6();

// Unit 5: using square roots.
void ShowUsingSquareRootsGoals();
void DrawB5RatioFigure();
void UnitSquareDiagonalTask();

// Unit 6: chapter problems A, page 66.
void ShowChapterAProblems1To3();
void ShowChapterAProblem4();
void ShowChapterAProblem5();
void SquarePrismVolumeFigure();

// Unit 7: chapter problems B, page 67.
void ShowChapterBProblem1();
void ShowChapterBProblem2();
void ShowChapterBProblem3();
void ShowChapterBProblem4();
