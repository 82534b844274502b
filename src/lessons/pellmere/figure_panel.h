// The 528 x 880 panel where the square figures of units 4 and 7 stand, right
// of the working. A figure starts on the panel erased, and a drill erases it
// again before the next example's squares.
#pragma once

// The panel's top-left corner := (x, y) (FigurePanelX, FigurePanelY), and the
// panel erased there (EraseFigurePanel).
void StartFigurePanel(float x, float y);
// The panel erased at its place, with the 3 units left of it that the
// figures' dots on its left edge reach.
void EraseFigurePanel();
