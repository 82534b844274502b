// Drawing the row tables of the fixed pages of units 4 and 5.
#include "lessons/pellmere/unit4_page_rows.h"

#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

void DrawPageRows(std::initializer_list<PageRow> rows) {
  const auto& lay = LessonLayout;
  for (const PageRow& row : rows) {
    if (row.afterKey) WaitAnyKey();
    switch (row.place.kind) {
      case RowPlace::Point:
        TextLine(row.colour, row.place.x, row.place.y, row.text);
        break;
      case RowPlace::NewRow:
        TextLine(row.colour, row.place.x, lay.LineY + row.place.y, row.text);
        break;
      case RowPlace::Continued:
        Continued(row.colour, row.text);
        break;
      case RowPlace::AfterGap:
        TextLine(row.colour, lay.LineEndX + row.place.x, lay.LineY, row.text);
        break;
    }
  }
}

void StartPage(void (*erase)(), float leftMargin, float lineY) {
  erase();
  LessonLayout.LeftMargin = leftMargin;
  LessonLayout.LineY = lineY;
}
