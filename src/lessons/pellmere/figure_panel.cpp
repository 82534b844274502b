// The panel of the square figures.
#include "lessons/pellmere/figure_panel.h"

#include "records/records.h"
#include "shell/lesson_script.h"

void StartFigurePanel(float x, float y) {
  FigurePanel.FigurePanelX = x;
  FigurePanel.FigurePanelY = y;
  EraseFigurePanel();
}

void EraseFigurePanel() { Erase(FigurePanel.FigurePanelX, FigurePanel.FigurePanelY, 528, 880); }
