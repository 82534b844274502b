// Typed number entry in the answer field.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "runtime/runtime.h"
#include "runtime/text.h"
#include "shell/shell.h"
#include "typeset/typeset.h"

namespace {

void EntryCursor(float colour) {
  PsCIRCLE(AnswerField.EntryCursorX + 8, AnswerField.EntryCursorY + 8, 4, colour, 0, 0, 1, colour);
}

bool IsAcceptedKey(const std::string& key) { return key.size() == 1 && key[0] >= '-' && key[0] <= '9'; }

// The keys that one poll gives the entry. What an input method commits
// comes whole, as one key of several characters: the entry takes them one
// after the other, as if typed so, when it takes every one of them, and
// refuses the commit whole otherwise ("1月2日" enters nothing, not 12), as
// it refuses a single key that it does not take.
std::vector<std::string> KeysOf(const std::string& polled) {
  std::vector<std::string> chars = SplitChars(polled);
  if (chars.size() > 1 && std::all_of(chars.begin(), chars.end(), IsAcceptedKey)) return chars;
  return {polled};
}

// The characters' area of the entry, erased on a clear, and before it the
// label "入力". A point takes no room and stands 4 before its cell, so the
// area begins 4 before the first cell: a clear takes a leading point too.
constexpr float kLabelWidth = 48;
constexpr float kPointLead = 4;
constexpr float kCharactersWidth = 192;
constexpr float kCharactersTop = -8;
constexpr float kCharactersHeight = 30;
constexpr float kCell = 16;

// Text input follows the cursor, so that the learner's input method opens
// its candidate window beside the place where the next character goes.
void FollowCursorWithTextInput() {
  StartTextInput(AnswerField.EntryCursorX, AnswerField.EntryCursorY + kCharactersTop, kCell, kCharactersHeight);
}

// Text input is on only while the loop takes keys: elsewhere (the key waits)
// every key arrives as a key and nothing is left composed.
struct TextInputWhileTakingKeys {
  TextInputWhileTakingKeys() { FollowCursorWithTextInput(); }
  ~TextInputWhileTakingKeys() { StopTextInput(); }
  TextInputWhileTakingKeys(const TextInputWhileTakingKeys&) = delete;
  TextInputWhileTakingKeys& operator=(const TextInputWhileTakingKeys&) = delete;
};

void EraseComposition() {
  if (AnswerField.ComposedText.empty()) return;
  const float cells = static_cast<float>(SplitChars(AnswerField.ComposedText).size());
  const float x = AnswerField.ComposedX, y = AnswerField.EntryCursorY;
  PsLINE(x, y + kCharactersTop, 1, cells * kCell, kCharactersHeight, 15, 2, 15);
  AnswerField.ComposedText.clear();
  // A point takes no room: typed last, it stands 4 before the cursor and
  // reaches into the erased cell, so it is drawn again.
  const std::string& typed = AnswerField.AnswerText;
  if (!typed.empty() && typed.back() == '.' && x == AnswerField.EntryCursorX) PsSYMBOL40(x - kPointLead, y, 1, 1, 5, "．");
}

// What the input method composes, as it composes it ("３・４"), from the
// cursor on, one cell a character, in the colour and size of the typed
// characters and underlined as not yet typed. As much of its end as the
// characters' area has room for. Every character stands on the one line of
// the composition: a half-width "3" after "２" raised would read "2³".
void DrawComposition(const std::string& text) {
  const float x = AnswerField.EntryCursorX;
  const float y = AnswerField.EntryCursorY;
  std::vector<std::string> chars = SplitChars(text);
  const float room = std::floor((AnswerField.InputX + kCharactersWidth - x) / kCell);
  if (room < 1) return;
  if (static_cast<float>(chars.size()) > room) chars.erase(chars.begin(), chars.end() - static_cast<long>(room));
  if (chars.empty()) return;
  float cellX = x;
  std::string shown;
  for (const std::string& ch : chars) {
    PsSYMBOL40(cellX, y, 1, 1, 5, ch);
    cellX += kCell;
    shown += ch;
  }
  // Inside the cells by more than half the pen, so that erasing the cells
  // takes all of it.
  const float inset = static_cast<float>(FE_GETDRAWWIDTH()) / 2 + 2;
  PsLINE(x + inset, y + 19, 0, cellX - inset, y + 19, 5, 0);
  AnswerField.ComposedText = shown;
  AnswerField.ComposedX = x;
}

// Keeps the entry's picture of the composition up to date. When a key came,
// what was shown goes first: the key is drawn where the composition stood
// (or clears the entry), and a composition still going on is shown again at
// the next pass.
void FollowComposition(bool keyCame) {
  const std::string now = keyCame ? std::string() : ComposedText();
  if (now == AnswerField.ComposedText) return;
  if (AnswerField.ComposedText.empty()) EntryCursor(15);  // the dot gives way
  else EraseComposition();
  DrawComposition(now);
}

void ClearEntry() {
  PsLINE(AnswerField.InputX - kPointLead, AnswerField.InputY + kCharactersTop, 1, kPointLead + kCharactersWidth,
         kCharactersHeight, 15, 2, 15);
  AnswerField.AnswerText = "";
  AnswerField.EntryCursorX = AnswerField.InputX;
  AnswerField.EntryCursorY = AnswerField.InputY;
  FollowCursorWithTextInput();
}

// One key as the entry takes it; true on Enter, which ends the entry.
bool TakeKey(const std::string& key) {
  // A full entry cannot be confirmed: any key, Enter included, clears it.
  if (key == "\b" || key == "\x0c" || PfKLEN(AnswerField.AnswerText) >= 10) {
    ClearEntry();
    return false;
  }
  if (key == "\r") {
    EntryCursor(15);
    return true;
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
    FollowCursorWithTextInput();
  }
  return false;
}

}  // namespace

void AnswerInput() {
  AnswerField.EntryCursorX = AnswerField.InputX;
  AnswerField.EntryCursorY = AnswerField.InputY;
  AnswerField.AnswerText = "";
  TextPen.InkColour = 0;
  TextPen.PenX = AnswerField.InputX - kLabelWidth;
  TextPen.PenY = AnswerField.InputY;
  TextPen.MarkupText = "入力";
  DrawPlainText();
  KeyLoop();
  PsLINE(AnswerField.InputX - kLabelWidth, AnswerField.InputY + kCharactersTop, 1, kLabelWidth + kCharactersWidth,
         kCharactersHeight, 15, 2, 15);
}

void KeyLoop() {
  const TextInputWhileTakingKeys textInput;
  for (;;) {
    // While a composition is shown, it stands where the dot would.
    if (AnswerField.ComposedText.empty()) EntryCursor(5);
    const std::string polled = PfINKEY24();
    FollowComposition(!polled.empty());
    if (polled.empty()) {
      if (AnswerField.ComposedText.empty()) EntryCursor(15);  // the dot blinks as the keyboard is polled
      continue;
    }
    for (const std::string& key : KeysOf(polled))
      if (TakeKey(key)) return;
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
