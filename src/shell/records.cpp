#include "shell/records.h"

void ResetAllRecords() {
  TextPen = TextPenRecord{};
  FramedBox = FramedBoxRecord{};
  AnswerField = AnswerFieldRecord{};
  ProgramInfo = ProgramInfoRecord{};
  NumberWork = NumberWorkRecord{};
  FractionWork = FractionWorkRecord{};
  RootWork = RootWorkRecord{};
  PrimeFactorTable = PrimeFactorTableRecord{};
  GridFrame = GridFrameRecord{};
  FigureMarks = FigureMarksRecord{};
  LessonLayout = LessonLayoutRecord{};
  DrillMemory = DrillMemoryRecord{};
}
