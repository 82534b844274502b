#include "records/records.h"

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
  NumberLineMarks = NumberLineMarksRecord{};
  FigurePanel = FigurePanelRecord{};
  GraphFrame = GraphFrameRecord{};
  GraphPlot = GraphPlotRecord{};
  SlopeStep = SlopeStepRecord{};
  AreaEntryDone = 0;
  DigitText.clear();
}
