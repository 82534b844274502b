// The example screen of unit 1's drills (課1① to ⑤, 課4①): the band erased,
// the title and the question, and the answer box that is drawn empty first
// and filled in after a key, in the same place.
#include "lessons/quorrel/unit1.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"
#include "typeset/typeset.h"

namespace {

void AnswerBox(float x, float y, const DrillExample& example, const std::string& text) {
  FramedFormulaCentredAt(x, y, example.boxWidth, example.boxHeight, 5, 3, 13, text);
}

}  // namespace

void ShowDrillExample(const DrillExample& example) {
  LessonLayoutRecord& L = LessonLayout;
  L.LeftMargin = 44;
  L.LineY = example.top;
  EraseFrom(0, L.LineY);
  AtMargin(0, 0, example.title);
  AtMargin(example.indent, 80, 0, example.question);

  L.InlineSaveX = L.LineEndX + 10;
  AnswerBox(L.InlineSaveX, L.LineY, example, "");
  L.InlineSaveY = TextPen.PenY;
  WaitAnyKey();
  AnswerBox(L.InlineSaveX, L.InlineSaveY, example, example.answer);
  L.RowSaveX = TextPen.PenX;
  L.RowSaveY = TextPen.PenY;
}
