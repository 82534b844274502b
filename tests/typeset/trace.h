// Helpers for reading the scripted backend's trace in the typesetter tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"
#include "records/records.h"
#include "runtime/runtime.h"
#include "typeset/typeset.h"

// The y of an operation (the first point of a polyline).
inline float OpY(const DrawOp& op) { return op.points.empty() ? op.y1 : op.points.front().y; }

// Operations drawn in sight, not on the measuring line below the window.
inline std::vector<DrawOp> Visible(const std::vector<DrawOp>& ops) {
  std::vector<DrawOp> out;
  for (const DrawOp& op : ops)
    if (OpY(op) < 1500) out.push_back(op);
  return out;
}

// One expected glyph cell.
struct Cell {
  std::string text;
  float x, y;
  int hs, vs;
};

inline void ExpectCells(const std::vector<DrawOp>& texts, const std::vector<Cell>& cells) {
  ASSERT_EQ(texts.size(), cells.size());
  for (size_t i = 0; i < cells.size(); ++i) {
    SCOPED_TRACE("glyph " + std::to_string(i) + " \"" + cells[i].text + "\"");
    EXPECT_EQ(texts[i].text, cells[i].text);
    EXPECT_FLOAT_EQ(texts[i].x1, cells[i].x);
    EXPECT_FLOAT_EQ(texts[i].y1, cells[i].y);
    EXPECT_EQ(texts[i].hs, cells[i].hs);
    EXPECT_EQ(texts[i].vs, cells[i].vs);
  }
}

inline void ExpectLine(const DrawOp& op, float x1, float y1, float x2, float y2, int penWidth) {
  EXPECT_EQ(op.kind, OpKind::Line);
  EXPECT_FLOAT_EQ(op.x1, x1);
  EXPECT_FLOAT_EQ(op.y1, y1);
  EXPECT_FLOAT_EQ(op.x2, x2);
  EXPECT_FLOAT_EQ(op.y2, y2);
  EXPECT_EQ(op.penWidth, penWidth);
}

inline void ExpectPoints(const DrawOp& op, const std::vector<Point>& points) {
  ASSERT_EQ(op.points.size(), points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    EXPECT_FLOAT_EQ(op.points[i].x, points[i].x) << "point " << i;
    EXPECT_FLOAT_EQ(op.points[i].y, points[i].y) << "point " << i;
  }
}

// The typesetter state that carries from one text to the next.
struct TypesetState {
  float SuperscriptFlag, RaisedSmallFlag, RadicalState, FractionMode, VinculumStartX, BigParenFlag;
  static TypesetState Save() {
    return {TextPen.SuperscriptFlag, TextPen.RaisedSmallFlag, TextPen.RadicalState,
            TextPen.FractionMode,    TextPen.VinculumStartX,  TextPen.BigParenFlag};
  }
  void Restore() const {
    TextPen.SuperscriptFlag = SuperscriptFlag;
    TextPen.RaisedSmallFlag = RaisedSmallFlag;
    TextPen.RadicalState = RadicalState;
    TextPen.FractionMode = FractionMode;
    TextPen.VinculumStartX = VinculumStartX;
    TextPen.BigParenFlag = BigParenFlag;
  }
};

// Draws `text` with DrawMarkup at (x, y) in colour `ink`.
inline void Typeset(const std::string& text, float x, float y, float ink = 0) {
  TextPen.InkColour = ink;
  TextPen.PenX = x;
  TextPen.PenY = y;
  TextPen.MarkupText = text;
  DrawMarkup();
}

// MeasureFormula of `text`: the measured width.
inline float Measure(const std::string& text) {
  TextPen.WorkText = text;
  MeasureFormula();
  return TextPen.MeasuredWidth;
}
