// The panel of the square figures.
#include "lessons/pellmere/figure_panel.h"

#include "records/records.h"
#include "shell/lesson_script.h"

void StartFigurePanel(float x, float y) {
  FigurePanel.FigurePanelX = x;
  FigurePanel.FigurePanelY = y;
  EraseFigurePanel();
}

// The comparison squares' side arcs start on the panel's left edge, and
// their first dots (radius 0.5 at pen 5) reach 3 units past it: the erase
// takes them too, so that nothing of a figure is left beside the panel.
constexpr float kLeftReach = 3;

void EraseFigurePanel() {
  Erase(FigurePanel.FigurePanelX - kLeftReach, FigurePanel.FigurePanelY, 528 + kLeftReach, 880);
}
