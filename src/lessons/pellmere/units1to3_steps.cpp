// The steps that the screens of Pellmere's units 1 to 3 share.
#include "lessons/pellmere/units1to3.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace units1to3 {

void PlaceDrillRow(int slot, float gap) {
  NumberWork.RowX[slot] = LessonLayout.LeftMargin;
  NumberWork.RowY[slot] = LessonLayout.LineY + gap;
}

void StartDrillRow(const DrillRow& row, float colour, const std::string& label) {
  const float top = NumberWork.RowY[row.slot];
  Erase(0, top + row.eraseDrop, row.eraseWidth, row.eraseHeight);
  LessonLayout.LeftMargin = NumberWork.RowX[row.slot];
  LessonLayout.LineY = top + row.lineDrop;
  AtMargin(row.labelDrop, colour, label);
}

}  // namespace units1to3
