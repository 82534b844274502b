// The bottom-band prompts and the key waits.
#include "runtime/runtime.h"
#include "shell/shell.h"
#include "typeset/typeset.h"

namespace {

void PlainTextAt(float colour, float x, float y, const std::string& text) {
  TextPen.InkColour = colour;
  TextPen.PenX = x;
  TextPen.PenY = y;
  TextPen.MarkupText = text;
  DrawPlainText();
}

// Waits for any key inside a filled box; the key is dropped. Leaves the ink
// colour and the pen width as they were.
void KeyWaitInBox(float boxX, float boxW, float textX, std::string text, float eraseRight, float eraseBottom) {
  const float ink = TextPen.InkColour;
  const int width = FE_GETDRAWWIDTH();
  TextPen.SavedPenWidth = width;
  FE_SETDRAWWIDTH(3);
  PsLINE(boxX, 657, 1, boxW, 36, 13, 2, 4);
  PlainTextAt(9, textX, 666, text);
  while (PfINKEY24().empty()) {
  }
  PsLINE(0, 657, 0, eraseRight, eraseBottom, 15, 2, 15);
  TextPen.InkColour = ink;
  TextPen.SavedPenWidth = width;
  FE_SETDRAWWIDTH(width);
}

}  // namespace

void DrawMenuPrompt() { PlainTextAt(0, AnswerField.InputX - 240, AnswerField.InputY, "番号を入力して下さい。"); }

void MenuNumberInput() {
  DrawMenuPrompt();
  AnswerInput();
  ParseAnswer();
}

void EraseMenuNumberInput() {
  PsLINE(AnswerField.InputX - 240, AnswerField.InputY - 8, 1, 1056, 50, 15, 2, 15);
}

void BottomMenuInput() {
  TextPen.InkColour = 0;
  TextPen.PenX = 16;
  TextPen.PenY = 666;
  DrawPlainText();
  AnswerInput();
  ParseAnswer();
}

void ClearBottomBand() { PsLINE(0, 657, 0, 992, 720, 15, 2, 15); }

void NextStepPrompt() {
  const int width = FE_GETDRAWWIDTH();
  TextPen.SavedPenWidth = width;
  FE_SETDRAWWIDTH(2);
  PsLINE(96, 639, 0, 400, 675, 13, 2, 12);
  PlainTextAt(9, 128, 648, "次のステップは１を入力。");
  AnswerInput();
  ParseAnswer();
  PsLINE(AnswerField.InputX - 48, AnswerField.InputY - 9, 1, 160, 27, 15, 2, 15);
  PsLINE(96, 639, 0, 400, 675, 15, 2, 15);
  TextPen.SavedPenWidth = width;
  FE_SETDRAWWIDTH(width);
}

void WaitAnyKey() { KeyWaitInBox(96, 304, 128, "何かキーを押して下さい。", 400, 693); }

void WaitKeyWithMessage() { KeyWaitInBox(16, 480, 48, TextPen.MarkupText, 992, 720); }

void FlushKeys() {
  while (!PfINKEY24().empty()) {
  }
}
