// The recurring steps of the lesson scripts: texts and their placements on a
// lesson screen, the tables of rows that draw a screen's fixed texts, the
// page erases and page starts, a drill's page, the goals screen and the drill
// loop.
//
// A lesson screen keeps its place in LessonLayout: LeftMargin (where its text
// lines start), LabelColumn (its titles and problem labels), LineY (the
// current line) and LineEndX (where the last kept text ended). Every step
// below that "keeps the pen" draws with DrawMarkup and then sets LineEndX :=
// PenX and LineY := PenY, so the next text goes on from there.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// Keeps the pen where the last text or box ended: LineEndX := PenX,
// LineY := PenY.
void KeepPen();

// The pen width for what is drawn while it lives, the width in force before
// it set again at its end: a screen whose boxes need a border of their own
// leaves the screens after it (their lines, dots and frames) as it found them.
class DrawWidthFor {
 public:
  explicit DrawWidthFor(float width);
  ~DrawWidthFor();
  DrawWidthFor(const DrawWidthFor&) = delete;
  DrawWidthFor& operator=(const DrawWidthFor&) = delete;

 private:
  int before_;
};

// ---------------------------------------------------------------------------
// Texts at a given place.

// Sets the colour, the pen and the text, draws it and keeps the pen.
void TextLine(float colour, float x, float y, const std::string& text);
// The same without keeping the pen (a label such as "(1)").
void TextAt(float colour, float x, float y, const std::string& text);
// Draws on from the pen where the last text ended (PenX, PenY) and keeps the pen.
void TextOn(float colour, const std::string& text);

// ---------------------------------------------------------------------------
// The placements of a lesson's texts: continued, at the margin plus d and at
// the label column plus d, and a new line at a column of the screen's own.
// Each keeps the pen. The first three may take an offset first, in the order
// of their row place below: Continued(gap, …) is OnLine(gap),
// AtMargin(dx, step, …) is FromMargin(dx, step) and AtLabel(dx, step, …) is
// FromLabel(dx, step).

// Continued on the line, `gap` after the end of the last text: (LineEndX + gap, LineY).
void Continued(float colour, const std::string& text);
void Continued(float gap, float colour, const std::string& text);
// A new line at the margin plus dx, `step` below the current one: (LeftMargin + dx, LineY + step).
void AtMargin(float step, float colour, const std::string& text);
void AtMargin(float dx, float step, float colour, const std::string& text);
// A new line at the label column plus dx: (LabelColumn + dx, LineY + step).
void AtLabel(float step, float colour, const std::string& text);
void AtLabel(float dx, float step, float colour, const std::string& text);
// A new line at x, a column the screen has worked out (the end of a
// fraction, a saved place): (x, LineY + step), the row place NewRowAt(x, step).
void AtColumn(float x, float step, float colour, const std::string& text);

// The same, each revealed on the next key press (WaitAnyKey first).
void RevealContinued(float colour, const std::string& text);
void RevealContinued(float gap, float colour, const std::string& text);
void RevealAtMargin(float step, float colour, const std::string& text);
void RevealAtMargin(float dx, float step, float colour, const std::string& text);
void RevealAtLabel(float step, float colour, const std::string& text);
void RevealAtLabel(float dx, float step, float colour, const std::string& text);

// ---------------------------------------------------------------------------
// A table of rows: a screen's fixed texts, each row one text in a colour at a
// place, drawn in order. Every row keeps the pen as the placements above do,
// so a row goes on from where the one before it ended or stands a step below
// it. A row may wait for a key before it is drawn (it is revealed, as by the
// Reveal… forms) or after it (the learner reads it before the next one).
//
// A table is a list of values: every number of its rows (the dx and dy of a
// place, a colour, a text) is read when the table is built, before its first
// row is drawn. Only the base of a place (LineEndX, LineY, LeftMargin,
// LabelColumn) is read as its row is drawn. So a row's numbers must not read
// a field that an earlier row of the same table changes:
// AtPoint(L.LineEndX, L.LineY) stands where the line was before the table,
// not where the row before it ended (write OnLine() for that), and a bookmark
// taken from the pen is taken between two tables.

// Where a row stands.
struct RowPlace {
  enum class From {
    LineEnd,  // (LineEndX + dx, LineY + dy): on the line
    Margin,   // (LeftMargin + dx, LineY + dy)
    Label,    // (LabelColumn + dx, LineY + dy)
    Column,   // (dx, LineY + dy): a new line at a given x
    Point,    // (dx, dy)
  };
  From from;
  float dx;
  float dy;
};
// Continued on the line, `gap` after the end of the last text and `dy` below
// the line: (LineEndX + gap, LineY + dy).
constexpr RowPlace OnLine(float gap = 0, float dy = 0) { return {RowPlace::From::LineEnd, gap, dy}; }
// At the margin plus dx, `step` below the current line: (LeftMargin + dx, LineY + step).
constexpr RowPlace FromMargin(float dx, float step) { return {RowPlace::From::Margin, dx, step}; }
// At the label column plus dx, `step` below the current line: (LabelColumn + dx, LineY + step).
constexpr RowPlace FromLabel(float dx, float step) { return {RowPlace::From::Label, dx, step}; }
// A new line at x, `step` below the current one: (x, LineY + step).
constexpr RowPlace NewRowAt(float x, float step) { return {RowPlace::From::Column, x, step}; }
// At (x, y).
constexpr RowPlace AtPoint(float x, float y) { return {RowPlace::From::Point, x, y}; }

// Whether a row waits for a key.
enum class RowKey { Now, Wait };
inline constexpr RowKey kNow = RowKey::Now;
inline constexpr RowKey kKey = RowKey::Wait;

// A row is written as its table writes it: a key before the row leads it,
// {kKey, place, colour, text}; a key after the row closes it,
// {place, colour, text, kKey}.
struct TextRow {
  TextRow(RowKey before, RowPlace at, float ink, std::string line);
  TextRow(RowPlace at, float ink, std::string line, RowKey after = kNow);
  RowKey keyBefore;
  RowPlace place;
  float colour;
  std::string text;
  RowKey keyAfter;
};
// Draws the rows in order, each where its place says at the moment it is
// drawn, with its key waits, keeping the pen.
void DrawRows(const std::vector<TextRow>& rows);
// One text at a place, keeping the pen: the placements above and the rows
// of a table are all drawn so.
void TextAtPlace(RowPlace place, float colour, const std::string& text);
// One text at a place without keeping the pen (a note beside the line, such
// as the formula a step used): the next text goes on from the one before it.
void TextAt(RowPlace place, float colour, const std::string& text);

// ---------------------------------------------------------------------------
// Erases: filled boxes in colour 15 (border and fill).

// From the top-left corner (x, y), w wide and h high.
void Erase(float x, float y, float w, float h);
// From (x, y) down and to the right, past the lesson area's edges (1320 x
// 1300 from there): a row and all below it, from x on.
void EraseFrom(float x, float y);
// The pages a screen starts on, each from (0, 0) but the lesson area:
void EraseWholeScreen();       // 1760 x 1800: the whole window
void EraseWidePage();          // 1760 x 1500
void EraseLessonPage();        // 1320 x 1300: the answer pages
void EraseExplanationPage();   // 1320 x 1500
void EraseLessonArea();        // 1320 x 1300 from (0, 30): below a drill's heading

// ---------------------------------------------------------------------------
// The start of a page: its area erased by `erase` (one of the page erases
// above), its text lines at `leftMargin` and its first line at `lineY`.
void StartPage(void (*erase)(), float leftMargin, float lineY);

// The start of a lesson screen: labels at x 40, text lines at x 80, the first
// line at y 30, and the figure pen 5 wide, which the screen leaves so.
void LessonStartValues();
// The same on an erased window (1760 x 1800), the erase first (at the pen
// width in force before).
void StartLessonScreen();

// ---------------------------------------------------------------------------
// A drill's page: the wide page erased, LeftMargin := 132, LineY := 30, and
// the drill's heading in colour 0 at LeftMargin - 88 (44), the pen kept.
void StartDrillPage(const std::string& heading);

// ---------------------------------------------------------------------------
// The goals screen of a unit, drawn on the screen the main menu has erased:
// LeftMargin 44, LineY 240, "<めあて>" in colour 3 at the margin, then each
// aim in colour 0 at LeftMargin + 32, `step` below the line before it. No
// key is awaited: the sub-menu line follows at once.
struct GoalsAim {
  float step;
  std::string text;
};
void ShowGoals(std::initializer_list<GoalsAim> aims);

// ---------------------------------------------------------------------------
// The drill loop: AnswerValue := 3, then, until 1 is typed at the next-step
// prompt, one example and NextStepPrompt. Any other number, 0 for an empty
// entry among them, gives a new example. `afterPrompt`, when given, follows
// every prompt, the last one's too (the figure of an example that goes
// once it is answered).
void RunDrill(const std::function<void()>& example, const std::function<void()>& afterPrompt = nullptr);
