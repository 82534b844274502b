// Quorrel unit 1, √の積と商: products and quotients of roots, √a×√b = √ab and
// √a÷√b = √(a/b). The goals, the sub-menu and its eight screens; every
// screen returns to the sub-menu, which returns to the main menu on ⑨.
#pragma once

#include <string>

// The sub-menu's item line, drawn as plain text ("√" is the character itself).
inline const std::string kProductsQuotientsItemLine =
    " ①2乗　②積　③商　④まとめ　⑤例1　⑥問1　⑦√k　⑧問2　⑨終了";

// The goals screen, drawn on each entry from the main menu: LeftMargin 44,
// LineY 370 and LineEndX at the end of the second aim on return.
void ShowProductsQuotientsGoals();

// ---------------------------------------------------------------------------
// Item ①, 2乗: five drills in a row. ①, ② and ③ share the first screen (bands
// from y 30, 230 and 430), ④ and ⑤ a second one (bands from 30 and 230).
void SquareDrills();
void RootSquareDrill();      // 課1① √a×√a = a, then why: (√a)²
void ProductSquareDrill();   // 課1② (√a×√b)(√a×√b) = ab, then why: (√a)²×(√b)² = a×b
void QuotientSquareDrill();  // 課1③ √ab/√b × √ab/√b = a, then why; ends by erasing the screen
void RootProductDrill();     // 課1④ √a×√b = √ab, closed by "√積 ？なぜ"
void RootQuotientDrill();    // 課1⑤ √ab÷√b = √a, closed by "√商 ？なぜ"

// The generators of one example each, into NumberWork (texts by NumbersToTexts):
// GenRootSquare:     NumArr(2) a from 2 to 21, a drawn square (4, 9, 16) stepped up by 1.
// GenProductSquare:  NumArr(1) a, NumArr(2) b from 2 to 11, a drawn 4 or 9 stepped up
//                    by 1; b := a at every fourth example (DrillRadicand); NumArr(3) ab.
// GenQuotientSquare: NumArr(1) a from 1 to 6, squared at every sixth example
//                    (DrillRadicand); NumArr(2) b as above; NumArr(3) ab; the same
//                    numbers in NumArr(11) to (13); NumText(1) to (3) as roots.
// GenRootPair:       a, b from 2 to 11, neither a square, a ≠ b and ab no square,
//                    drawn again whole until they pass; NumArr(1) to (3) = a, b, ab
//                    and NumText(1) to (3) their roots (drills ④ and ⑤).
void GenRootSquare();
void GenProductSquare();
void GenQuotientSquare();
void GenRootPair();

// ---------------------------------------------------------------------------
// Item ②, 積: the square of side √2×√3, its area and its side (pen width 5, left so).
void ProductAreaFigure();
// Item ③, 商: the same for the side √2/√3 (pen width 5, left so).
void QuotientAreaFigure();
// Item ④, まとめ: the rules on one page, with no key wait.
void ProductsQuotientsSummary();
// Item ⑤, 例1: seven worked examples on two pages, with the points to note.
void ProductQuotientExamples();
// Item ⑥, 問1: the answers to textbook problem 1 (P50).
void AnswersProblem1();
// Item ⑦, √k: the drill a√b = √k, then the worked 7√2 = √98.
void RootFromCoefficientDrill();
// GenCoefficientRoot: NumArr(1) a from 2 to 4, NumArr(2) b one of 2, 3, 5, 6,
// NumArr(3) k = a²b, and their texts.
void GenCoefficientRoot();
// Item ⑧, 問2: the answers to textbook problem 2 (P53).
void AnswersProblem2();

// ---------------------------------------------------------------------------
// The steps the drills share.

// One drill example on its band: LeftMargin 44 and LineY := top, the band
// erased (1320 x 1300 from (0, top)), the title at the margin and the question
// `indent` right of it, 80 lower, both in colour 0; then the answer box,
// `boxWidth` x `boxHeight`, 10 right of the question: drawn empty, and after
// a key drawn again in the same place with the answer (border 3, fill 13,
// text 5). InlineSaveX/Y hold the box's place across the wait; on return
// RowSaveX is the box's right edge and RowSaveY the question's line.
struct DrillExample {
  float top;
  std::string title;
  float indent;
  std::string question;
  float boxWidth;
  float boxHeight;
  std::string answer;
};
void ShowDrillExample(const DrillExample& example);
