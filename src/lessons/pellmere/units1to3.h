// The steps that the screens of Pellmere's units 1 to 3 share: a script of
// fixed texts written as its step table, the start of a lesson screen, and
// the rows where a practice drill shows its examples. They live in a
// namespace of their own, beside the steps of Pellmere's other units.
#pragma once

#include <initializer_list>
#include <string>

namespace units1to3 {

// ---------------------------------------------------------------------------
// A script of fixed texts. Each step draws one text with DrawMarkup and keeps
// the pen (LineEndX := PenX, LineY := PenY), so the next step is placed from
// where the last one ended, as the screens' step tables place them.

// Where a step's x is counted from.
enum class From {
  LineEnd,  // LineEndX, the end of the last text
  Margin,   // LeftMargin, where the text lines start
  Label,    // LabelColumn, the headings and labels
};

inline constexpr bool kKey = true;   // the step waits for a key before it draws
inline constexpr bool kNow = false;  // the step draws at once

struct ScriptStep {
  bool afterKey;
  float colour;
  From from;
  float dx;  // added to the x it is counted from
  float dy;  // below the current line (LineY)
  std::string text;
};

void RunScript(std::initializer_list<ScriptStep> steps);

// ---------------------------------------------------------------------------
// The start of a lesson screen: labels at x 40, text lines at x 80, the first
// line at y 30, and the figure pen 5 wide, which the screen leaves so.
void LessonStartValues();
// The same on an erased window (1760 x 1800), the erase first.
void StartLessonScreen();

// ---------------------------------------------------------------------------
// The row of a practice drill. Before the drill's first example the row is
// placed from the line above (PlaceDrillRow); every example first erases its
// area and then draws its texts on the row, so where a row stands does not
// depend on how many examples the drill before it showed.
struct DrillRow {
  int slot;         // the row's place is kept in RowX(slot), RowY(slot)
  float eraseDrop;  // the erase starts at RowY(slot) + eraseDrop, from x 0
  float eraseWidth;
  float eraseHeight;
  float lineDrop;   // the row's line: RowY(slot) + lineDrop
  float labelDrop;  // the label, and the texts after it, that much lower still
};

// RowX(slot) := LeftMargin, RowY(slot) := LineY + gap.
void PlaceDrillRow(int slot, float gap);
// Erases the row's area, sets LeftMargin and LineY to the row and draws the
// label there in `colour`, keeping the pen.
void StartDrillRow(const DrillRow& row, float colour, const std::string& label);

}  // namespace units1to3
