// Quorrel unit 3, 近似値: approximate values of roots from √2 = 1.414,
// √3 = 1.732 and √20 = 4.472. The goals, the sub-menu and its screens; every
// screen returns to the sub-menu when it ends, and the sub-menu returns to
// the main menu on its last item.
#pragma once

#include <initializer_list>
#include <string>

// The sub-menu's item line, drawn as plain text.
inline const std::string kApproximateCalculationItemLine = " ①近似値1個　②問5　③近似値2個　④問6　⑤終了";

// The goals screen (UnitApproximateCalculation itself is declared in quorrel.h).
void ShowApproximateCalculationGoals();

// Item 1: the four approximation drills on one screen, one after another.
void ApproximationDrills();

// The numbers of question kind k: NumArr(k) the radicand, NumArr(10 + k) the
// coefficient a of a√b, NumArr(20 + k) the approximate value.
void SetApproximationKind(int k, float radicand, float coefficient, float value);
// A kind with fixed numbers: its value is the coefficient times the given
// value in NumArr(givenSlot).
struct FixedKind {
  int k;
  float radicand;
  float coefficient;
  int givenSlot;
};
void SetFixedKinds(std::initializer_list<FixedKind> kinds);
// NumText(1) to NumText(last), the radicands' texts, written as roots.
void RadicandsAsRoots(int last);

// The one-root drills. DrillRadicand counts the questions and is the kind.
// Each builder fills the kinds' numbers (NumArr(k) the radicand, NumArr(10 + k)
// the coefficient, NumArr(20 + k) the value), their texts, resets the counter
// past the last kind, and sets TaskText(1..5) for the kind in hand.
//   integer drill, kinds 1 to 6: √200, √20000, √(2m²), √300, √30000, √(3n²)
//   decimal drill, kinds 1 to 4: √0.02, √0.0002, √0.03, √0.0003
void BuildOneRootIntegerQuestion();
void BuildOneRootDecimalQuestion();
void OneRootIntegerDrill();
void OneRootDecimalDrill();

// The two-root drills, with √2 = 1.414 and √20 = 4.472: ten kinds, taken in
// the order 1, 6, 2, 7, 3, 8, 4, 9, 5, 10 of the counter.
// BuildTwoRootFormQuestion fills all ten kinds (m and n drawn afresh), the
// products AuxText(1..10) of box ①, and TaskText(1, 2, 4);
// PrepareTwoRootValueQuestion draws nothing and sets TaskText(1, 3..6) from
// the texts the form drill left.
int TwoRootKind(float counter);
void BuildTwoRootFormQuestion();
void PrepareTwoRootValueQuestion();
void TwoRootFormDrill();
void TwoRootValueDrill();

// Item 2: the answers to 問5. Item 3: √180 and √0.18 from √2 and √20.
// Item 4: the answers to 問6.
void ShowProblem5Answers();
void ShowTwoValuesProblem();
void ShowProblem6Answers();
