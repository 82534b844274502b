// Plain text: every glyph in a 16-unit cell, half-width characters shown as
// full-width glyphs through two fixed tables; and the string utilities on
// WorkText.
#include <string>
#include <vector>

#include "records/records.h"
#include "runtime/runtime.h"
#include "runtime/text.h"
#include "typeset/typeset.h"
#include "typeset/typeset_internal.h"

namespace {

// A glyph table: the glyph at position i stands for the key at position i.
struct GlyphTable {
  const char* keys;
  const char* glyphs;
};

// Letters first: "A" gives the Greek capital alpha, and the blank a full-width blank.
constexpr GlyphTable kLetterTable = {
    " XYABCDEFGHIJKLMNOPQRSTUVWZ",
    "　ＸＹΑＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＺ",
};
// Digits, signs and lower-case letters: "x" gives the Greek small chi, "ﾀ"
// the horizontal bar; "z" has no entry.
constexpr GlyphTable kSymbolTable = {
    " 0123456789 */+-ﾀ=.?()!$@&'[]<>,%xyabcdefghijklmnopqrstuvw~:",
    "　０１２３４５６７８９　×÷＋－―＝．∽（）√≡±π∠≦≧＜＞，°χｙａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗ△：",
};

// A table taken apart into its characters, once.
struct CharTable {
  std::vector<std::string> keys;
  std::vector<std::string> glyphs;
  explicit CharTable(const GlyphTable& t) : keys(SplitChars(t.keys)), glyphs(SplitChars(t.glyphs)) {}
};

// The glyph of `ch` in the table, or `ch` itself when it is no key. The first
// matching key counts.
std::string Lookup(const CharTable& table, const std::string& ch) {
  for (size_t i = 0; i < table.keys.size() && i < table.glyphs.size(); ++i)
    if (table.keys[i] == ch) return table.glyphs[i];
  return ch;
}

const std::string kFullWidthPeriod = "．";

}  // namespace

void ToFullWidthGlyph() {
  if (TextPen.CurrentGlyph.empty()) return;  // the empty cell stays empty
  static const CharTable letters(kLetterTable);
  static const CharTable symbols(kSymbolTable);
  TextPen.CurrentGlyph = Lookup(letters, TextPen.CurrentGlyph);
  TextPen.CurrentGlyph = Lookup(symbols, TextPen.CurrentGlyph);
}

void StripSpaces() {
  std::string kept;
  kept.reserve(TextPen.WorkText.size());
  for (char b : TextPen.WorkText)
    if (b != ' ') kept += b;
  TextPen.WorkText = kept;
}

void StripMarkup() {
  for (const char* mark : {"^", "ﾝ", "ﾀ", "="}) {
    const std::string m = mark;
    for (size_t at = TextPen.WorkText.find(m); at != std::string::npos; at = TextPen.WorkText.find(m))
      TextPen.WorkText.erase(at, m.size());
  }
}

void DrawPlainGlyphs() {
  StripSpaces();
  std::vector<std::string> chars = SplitChars(TextPen.WorkText);
  if (chars.empty()) chars.push_back(std::string());  // one empty cell
  TextPen.GlyphX = TextPen.PenX;
  FE_SETFONTBOLD(-1);

  for (const std::string& ch : chars) {
    TextPen.CurrentGlyph = ch;
    if (ch == "^") {
      TextPen.SuperscriptFlag = 1;
      continue;
    }
    if (TextPen.SuperscriptFlag != 1) ToFullWidthGlyph();
    else TextPen.SuperscriptFlag = 0;

    // A glyph still one byte long (raised, or no key of the tables) sits 4 higher.
    const float raise = PfLEN(TextPen.CurrentGlyph) == 1 ? 4 : 0;
    const bool period = TextPen.CurrentGlyph == kFullWidthPeriod;
    if (period) TextPen.GlyphX -= 4;
    if (!TextPen.CurrentGlyph.empty())
      PsSYMBOL40(TextPen.GlyphX, TextPen.PenY - raise, 1, 1, TextPen.InkColour, TextPen.CurrentGlyph);
    if (period) TextPen.GlyphX -= 12;
    TextPen.GlyphX += 16;
  }
}

void DrawPlainText() {
  while (!TextPen.MarkupText.empty()) {
    std::string ch = FirstChar(TextPen.MarkupText);
    TextPen.MarkupText.erase(0, ch.size());
    TextPen.WorkText = ch;
    if (ch == "^") {
      TextPen.SuperscriptFlag = 1;
      continue;
    }
    DrawPlainGlyphs();
    TextPen.PenX = TextPen.GlyphX;
  }
}
