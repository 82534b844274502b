// Unit 1 of Pellmere, 導入: from squares drawn on a grid to the number whose
// square is 2, and the radical sign that names it.
#pragma once

#include <string>

// The item line of the unit's sub-menu and its bound: five items, but every
// choice up to 12 passes, and one that rounds past ⑤ opens ①.
inline const std::string kIntroductionItems = " ①正方形の面積と1辺の長さ　②小数の位求め　③小数で表す　④説明　　⑤終了";
inline constexpr int kIntroductionBound = 12;

// The goals screen, drawn once on each entry from the main menu.
void ShowIntroductionGoals();

// ① P42Q: squares of area 1, 2, 4, 5 and 9 on a grid, their areas and sides.
// Leaves the pen width 5.
void SquaresOnGridTask();
// The figure of ①: an invisible 15 x 3 frame of 80-unit cells from (40, 300),
// the 1 cm unit segment, the grid lines and the five squares, each after a
// key press. Leaves in FigX/FigY(1 to 27) the points in screen units (for
// square j = 0 to 4: 5j + 1 the label anchor, lifted to y 250, and 5j + 2 to
// 5j + 5 its corners; 26 and 27 the unit segment), TaskText(1 to 5) "①" to
// "⑤", the frame of DrawGrid and the pen width 5.
void DrawGridSquares();
// The lines of the frame DrawGrid left (GridLeft, GridTop, GridRight,
// GridBottom, GridCell, GridColumns, and FramedBox.BoxHeight rows) in colour
// 0 at pen width 2, the horizontal ones from the bottom first. Leaves the pen
// width 2.
void DrawGridLines();

// ② The six decimal-place drills 課1① to 課1⑥ on one screen.
void DecimalPlaceDrills();

// ③ x² = 2 narrowed down to 1 < x < 2, 1.4 < x < 1.5 and 1.41 < x < 1.42,
// beside three showings of a figure of nested squares. Leaves the pen width 5.
void ExploreXSquaredEqualsTwo();
// The second and third showings of that figure: the area right of x 760 down
// to y 495 erased, then the squares of sides 375, 300 and 225 from the common
// corner (FigX(31), FigY(34)) with their dotted side arcs. Reads FigX/FigY(31
// to 34) and the labels NumText(1 to 6): the small, middle and large areas,
// then their sides. Leaves LessonLayout alone.
void DrawNestedSquaresX2();

// ④ The number x with x² = 2 as an endless decimal, and the radical sign.
// Erases only 1320 x 1500 and leaves the pen width 5.
void ExplainRadicalSign();
