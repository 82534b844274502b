// The fixed pages of units 4 and 5 as tables of rows: each row is a text in
// a colour at a place, drawn in order, some after a key press. Every row
// keeps the pen (LineEndX := PenX, LineY := PenY), so a row may continue the
// one before it or stand a step below it.
#pragma once

#include <initializer_list>
#include <string>

// Where a row stands.
struct RowPlace {
  enum Kind { Point, NewRow, Continued, AfterGap };
  Kind kind;
  float x;  // Point and NewRow: the x of the row; AfterGap: the gap after LineEndX
  float y;  // Point: the y of the row; NewRow: the step below LineY
};
// At (x, y).
constexpr RowPlace AtPoint(float x, float y) { return {RowPlace::Point, x, y}; }
// A new row at x, `step` below the current line: (x, LineY + step).
constexpr RowPlace NewRowAt(float x, float step) { return {RowPlace::NewRow, x, step}; }
// Continued on the line: (LineEndX, LineY).
constexpr RowPlace OnLine() { return {RowPlace::Continued, 0, 0}; }
// On the line, `gap` after the end of the last text: (LineEndX + gap, LineY).
constexpr RowPlace AfterGap(float gap) { return {RowPlace::AfterGap, gap, 0}; }

inline constexpr bool kAfterKey = true;  // WaitAnyKey, then the row
inline constexpr bool kAtOnce = false;

struct PageRow {
  bool afterKey;
  RowPlace place;
  float colour;
  std::string text;
};

void DrawPageRows(std::initializer_list<PageRow> rows);

// The start of a page: its area erased by `erase` (one of the named page
// erases), its text column at `leftMargin` and its first line at `lineY`.
void StartPage(void (*erase)(), float leftMargin, float lineY);
