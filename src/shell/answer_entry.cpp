// Typed number entry in the answer field.
#include <cmath>

#include "runtime/runtime.h"
#include "runtime/text.h"
#include "shell/shell.h"
#include "typeset/typeset.h"

namespace {

void EntryCursor(float colour) {
  PsCIRCLE(AnswerField.EntryCursorX + 8, AnswerField.EntryCursorY + 8, 4, colour, 0, 0, 1, colour);
}

bool IsAcceptedKey(const std::string& key) { return key.size() == 1 && key[0] >= '-' && key[0] <= '9'; }

}  // namespace

void AnswerInput() {
  AnswerField.EntryCursorX = AnswerField.InputX;
  AnswerField.EntryCursorY = AnswerField.InputY;
  AnswerField.AnswerText = "";
  TextPen.InkColour = 0;
  TextPen.PenX = AnswerField.InputX - 48;
  TextPen.PenY = AnswerField.InputY;
  TextPen.MarkupText = "入力";
  DrawPlainText();
  KeyLoop();
  PsLINE(AnswerField.InputX - 48, AnswerField.InputY - 8, 1, 240, 30, 15, 2, 15);
}

void KeyLoop() {
  for (;;) {
    EntryCursor(5);
    const std::string key = PfINKEY24();
    if (key.empty()) {
      EntryCursor(15);  // the dot blinks as the keyboard is polled
      continue;
    }
    // A full entry cannot be confirmed: any key, Enter included, clears it.
    if (key == "\b" || key == "\x0c" || PfKLEN(AnswerField.AnswerText) >= 10) {
      PsLINE(AnswerField.InputX, AnswerField.InputY - 8, 1, 192, 30, 15, 2, 15);
      AnswerField.AnswerText = "";
      AnswerField.EntryCursorX = AnswerField.InputX;
      AnswerField.EntryCursorY = AnswerField.InputY;
      continue;
    }
    if (key == "\r") {
      EntryCursor(15);
      return;
    }
    if (IsAcceptedKey(key)) {
      EntryCursor(15);
      TextPen.InkColour = 5;
      TextPen.WorkText = key;
      TextPen.PenX = AnswerField.EntryCursorX;
      TextPen.PenY = AnswerField.EntryCursorY;
      DrawPlainGlyphs();
      AnswerField.EntryCursorX = TextPen.GlyphX;
      AnswerField.AnswerText += key;
    }
  }
}

void ParseAnswer() {
  const std::string& text = AnswerField.AnswerText;
  const int slash = PfKINSTR(text, "/");
  if (slash == 0) {
    AnswerField.AnswerValue = PfVAL(text);
    return;
  }
  TextPen.WorkText = PfKLEFT24(text, slash - 1);
  TextPen.CurrentGlyph = PfKMID24(text, slash + 1);
  const float dividend = PfVAL(TextPen.WorkText);
  const float divisor = PfVAL(TextPen.CurrentGlyph);
  // A zero divisor counts as an empty entry, so that a menu is shown again or
  // a drill draws a new example instead of ending the session.
  const float quotient = divisor == 0 ? 0.0f : dividend / divisor;
  AnswerField.AnswerValue = std::isfinite(quotient) ? quotient : 0.0f;
}
