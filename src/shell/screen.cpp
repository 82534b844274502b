// Screen clearing and the texts of the number work arrays.
#include "runtime/runtime.h"
#include "runtime/text.h"
#include "shell/shell.h"
#include "typeset/typeset.h"

void ClearWorkArea() { PsLINE(0, 54, 0, 1440, 900, 15, 2, 15); }

void ClearBandRight() {
  TextPen.PenX = AnswerField.InputX + 80;
  TextPen.PenY = AnswerField.InputY - 72;
  PsLINE(TextPen.PenX, TextPen.PenY, 1, 1440, 90, 15, 2, 15);
}

void NumbersToTexts() {
  for (int i = 1; i <= 80; ++i) {
    TextPen.WorkText = PfSTR244(NumberWork.NumArr[i]);
    StripSpaces();
    NumberWork.NumText[i] = TextPen.WorkText;
  }
  for (int i = 1; i <= 40; ++i) {
    TextPen.WorkText = PfSTR244(NumberWork.AuxArr[i]);
    StripSpaces();
    NumberWork.AuxText[i] = TextPen.WorkText;
  }
}
