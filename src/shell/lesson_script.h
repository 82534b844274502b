// The recurring steps of the lesson scripts: texts and their placements on a
// lesson screen, the page erases, a drill's page, the goals screen and the
// drill loop.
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

// ---------------------------------------------------------------------------
// Texts at a given place.

// Sets the colour, the pen and the text, draws it and keeps the pen.
void TextLine(float colour, float x, float y, const std::string& text);
// The same without keeping the pen (a label such as "(1)").
void TextAt(float colour, float x, float y, const std::string& text);
// Draws on from the pen where the last text ended (PenX, PenY) and keeps the pen.
void TextOn(float colour, const std::string& text);

// ---------------------------------------------------------------------------
// The three placements of a lesson's texts. Each keeps the pen.

// Continued on the line: at (LineEndX, LineY).
void Continued(float colour, const std::string& text);
// A new line at the margin, `step` below the current one: (LeftMargin, LineY + step).
void AtMargin(float step, float colour, const std::string& text);
// A new line at the label column: (LabelColumn, LineY + step).
void AtLabel(float step, float colour, const std::string& text);

// The same, each revealed on the next key press (WaitAnyKey first).
void RevealContinued(float colour, const std::string& text);
void RevealAtMargin(float step, float colour, const std::string& text);
void RevealAtLabel(float step, float colour, const std::string& text);

// ---------------------------------------------------------------------------
// Erases: filled boxes in colour 15 (border and fill).

// From the top-left corner (x, y), w wide and h high.
void Erase(float x, float y, float w, float h);
// The pages a screen starts on, each from (0, 0) but the lesson area:
void EraseWholeScreen();       // 1760 x 1800: the whole window
void EraseWidePage();          // 1760 x 1500
void EraseLessonPage();        // 1320 x 1300: the answer pages
void EraseExplanationPage();   // 1320 x 1500
void EraseLessonArea();        // 1320 x 1300 from (0, 30): below a drill's heading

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
// entry among them, gives a new example.
void RunDrill(const std::function<void()>& example);
