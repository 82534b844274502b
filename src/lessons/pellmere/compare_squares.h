// The two squares that compare two roots (unit 4, the comparison drill and
// example 5): a larger area gives a longer side, so a < b gives √a < √b.
#pragma once

#include "records/records.h"

// The large square (880, 100)-(1188, 408) filled 13 and the small one
// (880, 232)-(1056, 408) filled 11 over it, both with their bottom-left
// corner at (880, 408); the squares are the same for every pair of numbers.
// In:  NumText(1), NumText(2): the sides of the smaller and the larger
//      square; NumText(3), NumText(4): their areas (MarkupStrings).
// First the panel (880, 100), 528 x 880, is erased; then the squares are
// drawn (their borders at the pen width in force), the smaller area centred
// in the small square and the larger at (1012, 166) in the band above it.
// After a key (WaitAnyKey) the small square's side gets a dotted arc 20 deep
// in colour 7 under its bottom with NumText(1) under the arc; after another
// key the large square's, 80 deep in colour 3 with NumText(2).
// Out: FigurePanelX, FigurePanelY = 880, 100 (callers erase the panel
//      through them); FigX(34) .. FigX(36) = 880, 1056, 1188 (left edge,
//      right edges), FigY(34), FigY(35) = 100, 408 (top, common bottom);
//      InkColour 0; pen width 5. LineEndX and LineY are not touched.
void DrawCompareSquares();
