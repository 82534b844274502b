// The program-wide records. Every routine of the system takes its inputs from
// these fields and leaves its results in them; there is one instance of each
// record, alive from start-up to the end of the run. Numbers are single
// precision; texts are UTF-8.
//
// ResetAllRecords() puts every field of every record, and every single field,
// of all three programs back to its start-up value (0 or ""). The records
// sit below the typesetter: every layer above may read and write them.
#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <string>

#include "runtime/runtime.h"

// A fixed array with the elements 0 to Bound. An index outside that range is
// a runtime error (subscript out of range), as is an index that is not a
// number; a fractional index is rounded to the nearest whole number.
template <typename T, int Bound>
class BoundedArray {
 public:
  static constexpr int kBound = Bound;

  template <typename I>
    requires std::integral<I> || std::floating_point<I>
  T& operator[](I index) {
    return data_[Checked(index)];
  }
  template <typename I>
    requires std::integral<I> || std::floating_point<I>
  const T& operator[](I index) const {
    return data_[Checked(index)];
  }
  void Reset() { data_.fill(T{}); }

 private:
  template <typename I>
  static size_t Checked(I index) {
    long i;
    if constexpr (std::floating_point<I>) {
      if (!std::isfinite(index) || std::fabs(index) > 1e9) RaiseRuntimeError(kErrSubscript);
      i = std::lround(index);
    } else {
      i = static_cast<long>(index);
    }
    if (i < 0 || i > Bound) RaiseRuntimeError(kErrSubscript);
    return static_cast<size_t>(i);
  }
  std::array<T, Bound + 1> data_{};
};

// A two-dimensional fixed array with the elements (0..Rows, 0..Cols).
template <typename T, int Rows, int Cols>
class BoundedTable {
 public:
  template <typename I, typename J>
  T& operator()(I row, J col) {
    return rows_[row][col];
  }
  template <typename I, typename J>
  const T& operator()(I row, J col) const {
    return rows_[row][col];
  }
  void Reset() {
    for (int r = 0; r <= Rows; ++r) rows_[r].Reset();
  }

 private:
  BoundedArray<BoundedArray<T, Cols>, Rows> rows_;
};

// ---------------------------------------------------------------------------
// The text drawers' pen and the typesetter state.
struct TextPenRecord {
  float PenX = 0;           // x of the left edge of the next glyph
  float PenY = 0;           // y of the top of the current text line
  float InkColour = 0;      // palette colour of glyphs, signs, bars and overlines
  std::string MarkupText;   // the MarkupString to draw; consumed by the drawers
  std::string WorkText;     // the general work string
  std::string CurrentGlyph; // the glyph being drawn; work string
  float GlyphX = 0;         // x after the text of DrawPlainGlyphs; left edge of a fraction
  float MeasuredWidth = 0;  // the width found by the last measurement
  float SavedPenWidth = 0;  // pen width found on entry by the drawer that runs
  float FractionBaseY = 0;  // y of the top of the last fraction's denominator
  float SuperscriptFlag = 0;
  float RaisedSmallFlag = 0;
  float RadicalState = 0;   // 0 none, 1 ordinary, 11 inside a fraction part, 22 tall
  float FractionMode = 0;   // 1 while a numerator or denominator is measured or drawn
  float VinculumStartX = 0; // x where the open radical's overline begins
  float BigParenFlag = 0;   // 1: the next "(" and ")" are drawn tall
};

// Framed formula and label boxes (also read by the figure routines).
struct FramedBoxRecord {
  float BoxWidth = 0;
  float BoxHeight = 0;
  float LineColour = 0;
  float FillColour = 0;
  float BoxTextOffsetX = 0;  // one-shot shift of the boxed text
  float BoxTextOffsetY = 0;
  float AnchorX = 0;
  float AnchorY = 0;
  float BoxTextDX = 0;
  float BoxTextY = 0;
  float BoxBottom = 0;
  float BoxMiddleY = 0;
  float SavedParenFlag = 0;
};

// Typed input in the answer field.
struct AnswerFieldRecord {
  float InputX = 0;
  float InputY = 0;
  std::string AnswerText;
  float AnswerValue = 0;
  float MenuChoice = 0;
  float EntryCursorX = 0;
  float EntryCursorY = 0;
  // What the learner's input method is composing, as the entry shows it at
  // ComposedX (not yet typed keys: "" when nothing is shown).
  std::string ComposedText;
  float ComposedX = 0;
};

struct ProgramInfoRecord {
  std::string ProgramTitle;
};

// The fixed work arrays (elements 0 to each bound).
struct NumberWorkRecord {
  BoundedArray<std::string, 40> AuxText;
  BoundedArray<float, 40> AuxArr;
  BoundedArray<std::string, 80> NumText;
  BoundedArray<float, 80> NumArr;
  BoundedArray<float, 40> FigX;
  BoundedArray<float, 40> FigY;
  BoundedArray<std::string, 20> TaskText;
  BoundedArray<std::string, 20> RadicalTexts;
  BoundedArray<std::string, 10> FractionTexts;
  BoundedArray<float, 40> RowX;
  BoundedArray<float, 40> RowY;
};

// Fraction reduction and fraction addition.
struct FractionWorkRecord {
  float FracNum = 0;
  float FracDen = 0;
  std::string FracInputText;
  std::string FracText;
  std::string FracTermText;
  std::string FracStepText;
  float GcdA = 0;
  float GcdB = 0;
  float Gcd = 0;
  float Lcm = 0;
  float AddendNum1 = 0;
  float AddendDen1 = 0;
  float AddendNum2 = 0;
  float AddendDen2 = 0;
  float ScaledNum1 = 0;
  float ScaledNum2 = 0;
  float SumNum = 0;
  std::string FracInputTermText;
  std::string SumText;
  std::string SumTermText;
  std::string SumExpressionText;
  std::string UnsignedAddendText1;
  std::string UnsignedAddendText2;
};

// √n as a√b.
struct RootWorkRecord {
  float RootRadicand = 0;
  float RootCoefficient = 0;
  std::string RootCoefficientText;
  std::string RootFormText;
  std::string RootStepText;
  std::string RootRadicalText;
};

// Prime factorisation and the short-division ladder.
struct PrimeFactorTableRecord {
  float FactorNumber = 0;
  BoundedTable<float, 10, 2> FactorTable;
  float FactorCount = 0;
  BoundedArray<float, 10> PrimeList;
  float LadderX = 0;
  float LadderY = 0;
  float LadderStepMode = 0;
  float DivisorHalfCount = 0;
};

// Grid frames of the figures.
struct GridFrameRecord {
  float GridX0 = 0;    // top-left corner of the frame (input)
  float GridY0 = 0;
  float GridColumns = 0;
  float GridCell = 0;  // side of a cell
  float GridLeft = 0;
  float GridTop = 0;
  float GridRight = 0;
  float GridBottom = 0;
  float OriginX = 0;   // where figure points are counted from
  float OriginY = 0;
  float PolygonLineWidth = 0;
};

// Marks of the figures: dotted arcs, equal-length ticks, arrows.
struct FigureMarksRecord {
  float SegStartX = 0;
  float SegStartY = 0;
  float SegEndX = 0;
  float SegEndY = 0;
  float ArcSide = 0;
  float ArcBulge = 0;
  std::string FigureLabel;
  float TickStartX = 0;
  float TickStartY = 0;
  float TickEndX = 0;
  float TickEndY = 0;
  float TickOffset = 0;
  float TickSpacing = 0;
  float TickHalfLength = 0;
  float TickCount = 0;
  float ArrowFromX = 0;
  float ArrowFromY = 0;
  float ArrowReverse = 0;
  float MarkSize = 0;
  float MarkOffset = 0;
  float MarkX = 0;
  float MarkY = 0;
  float LabelDistance = 0;
  float SegDX = 0;
  float SegDY = 0;
  float SegLength = 0;
  float UnitDX = 0;
  float UnitDY = 0;
  float PI = 0;  // 3.14159 once DrawGrid has run
};

// The layout of the current lesson screen.
struct LessonLayoutRecord {
  float LabelColumn = 0;
  float LeftMargin = 0;
  float LineY = 0;
  float LineEndX = 0;
  float BookmarkX = 0;
  float BookmarkY = 0;
  float SecondBookmarkX = 0;
  float SecondBookmarkY = 0;
  float InlineSaveX = 0;
  float InlineSaveY = 0;
  float RowSaveX = 0;
  float RowSaveY = 0;
};

// What a drill keeps from one example to the next, and its work fields.
struct DrillMemoryRecord {
  float PreviousRadicand = 0;
  float DrawnKind = 0;
  std::string RootText;
  float RandomPick = 0;
  float LoopIndex = 0;
  float DrillRadicand = 0;
  std::string BinomialSign;  // "+" or "-": the sign of the squared-binomial drill
  float NegatedConstant = 0;  // the combined-expression drill: b (1) or c (2) is made negative
};

// ---------------------------------------------------------------------------
// Records that only Pellmere's screens and figures use. They live here with
// the others so that one reset puts every program's state back.

// Labels of the point markers on Pellmere's number lines.
struct NumberLineMarksRecord {
  float FirstLabelLength = 0;   // a label's length in characters (44 units each)
  float SecondLabelLength = 0;
  float BelowLabelDrop = 0;     // rows of 90 a label below the -4 to 4 line stands; never reset
};

// The 528 x 880 panel where the square figures of Pellmere's units 4 and 7 stand.
struct FigurePanelRecord {
  float FigurePanelX = 0;
  float FigurePanelY = 0;
};

// The coordinate plane of the graph plotter.
struct GraphFrameRecord {
  float GraphScaleX = 0;  // units per grid cell
  float GraphScaleY = 0;
  float GraphMinX = 0;    // the ranges: in units on input, in cells after the frame is drawn
  float GraphMaxX = 0;
  float GraphMinY = 0;
  float GraphMaxY = 0;
  float GraphFontSize = 0;
  float TickNumbersOff = 0;  // -1: the frame writes no numbers at its heavy lines
};

// What the plotter draws into the plane: a point or a function's graph.
struct GraphPlotRecord {
  float PlotPointX = 0;
  float PlotPointY = 0;
  float PointRadius = 0;
  float PlotColour = 0;
  std::string PlotLabel;
  float PlotLabelDX = 0;  // one-shot shift of the label
  float PlotLabelDY = 0;
  float FunctionKind = 0;
  float CoefficientA = 0;
  float CoefficientB = 0;
  float CoefficientC = 0;
};

// A slope step between two points of a graph.
struct SlopeStepRecord {
  float StepStartX = 0;
  float StepStartY = 0;
  float StepEndX = 0;
  float StepEndY = 0;
  std::string StepLabels;
  std::string RunText;
  std::string RiseText;
};

inline TextPenRecord TextPen;
inline FramedBoxRecord FramedBox;
inline AnswerFieldRecord AnswerField;
inline ProgramInfoRecord ProgramInfo;
inline NumberWorkRecord NumberWork;
inline FractionWorkRecord FractionWork;
inline RootWorkRecord RootWork;
inline PrimeFactorTableRecord PrimeFactorTable;
inline GridFrameRecord GridFrame;
inline FigureMarksRecord FigureMarks;
inline LessonLayoutRecord LessonLayout;
inline DrillMemoryRecord DrillMemory;
inline NumberLineMarksRecord NumberLineMarks;
inline FigurePanelRecord FigurePanel;
inline GraphFrameRecord GraphFrame;
inline GraphPlotRecord GraphPlot;
inline SlopeStepRecord SlopeStep;
// Single fields of two of Pellmere's approximation screens.
inline float AreaEntryDone = 0;  // the typed-area task: -1 once the square in hand is done with
inline std::string DigitText;    // the first-decimal table: the digit of the current row

// Every field of every record back to 0 or "" (the state before start-up).
void ResetAllRecords();
