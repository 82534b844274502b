// Two recordings of one screen compared: the same formulas (text, place and
// colour) and the same drawing operations (kind, first point and pen width),
// one for one. For checking that a screen draws the same picture however it
// is entered.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "runtime/scripted_backend.h"

namespace lessontest {

struct Recording {
  std::vector<FormulaNote> formulas;
  std::vector<DrawOp> ops;
};

inline Recording RecordingOf(const ScriptedBackend& rt) { return {rt.Formulas(), rt.Ops()}; }

inline void ExpectSameRecording(const Recording& first, const ScriptedBackend& rt) {
  const std::vector<FormulaNote>& formulas = rt.Formulas();
  ASSERT_EQ(formulas.size(), first.formulas.size());
  for (size_t i = 0; i < formulas.size(); ++i) {
    const FormulaNote& was = first.formulas[i];
    EXPECT_EQ(formulas[i].text, was.text);
    EXPECT_FLOAT_EQ(formulas[i].x, was.x) << was.text;
    EXPECT_FLOAT_EQ(formulas[i].y, was.y) << was.text;
    EXPECT_EQ(formulas[i].colour, was.colour) << was.text;
  }
  const std::vector<DrawOp>& ops = rt.Ops();
  ASSERT_EQ(ops.size(), first.ops.size());
  for (size_t i = 0; i < ops.size(); ++i) {
    EXPECT_EQ(ops[i].kind, first.ops[i].kind) << "operation " << i;
    EXPECT_FLOAT_EQ(ops[i].x1, first.ops[i].x1) << "operation " << i;
    EXPECT_FLOAT_EQ(ops[i].y1, first.ops[i].y1) << "operation " << i;
    EXPECT_EQ(ops[i].penWidth, first.ops[i].penWidth) << "operation " << i;
  }
}

}  // namespace lessontest
