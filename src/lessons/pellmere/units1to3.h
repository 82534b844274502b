// The steps that the screens of Pellmere's units 1 to 3 share: the rows where
// a practice drill shows its examples. They live in a namespace of their own,
// beside the steps of Pellmere's other units.
#pragma once

#include <string>

namespace units1to3 {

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
