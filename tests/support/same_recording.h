// Two recordings of one screen compared: the same formulas (text, place and
// colour, exactly) and, as far as asked, the same drawing operations, one for
// one. For checking that a screen draws the same picture however it is
// entered.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "lesson_kit.h"
#include "records/records.h"
#include "runtime/scripted_backend.h"

namespace lessontest {

struct Recording {
  std::vector<FormulaNote> formulas;
  std::vector<DrawOp> ops;
};

// Which formulas a recording keeps: all the typesetter logged, or the
// lesson's own (LessonFormulas: no shell prompts, no measurements).
enum class FormulasKept { All, Lesson };

inline Recording RecordingOf(const ScriptedBackend& rt, FormulasKept kept = FormulasKept::All) {
  return {kept == FormulasKept::All ? rt.Formulas() : LessonFormulas(rt), rt.Ops()};
}

// How far the drawing operations of two recordings are compared: not at
// all, by their number, by kind and first point, or by kind, first point and
// pen width.
enum class OpsCompared { None, Count, KindsAndPlaces, KindsPlacesAndPens };

inline void ExpectSameRecording(const Recording& first, const Recording& again,
                                OpsCompared ops = OpsCompared::KindsPlacesAndPens) {
  ASSERT_EQ(again.formulas.size(), first.formulas.size());
  for (size_t i = 0; i < first.formulas.size(); ++i) {
    const FormulaNote &was = first.formulas[i], &is = again.formulas[i];
    EXPECT_EQ(is.text, was.text) << "formula " << i;
    EXPECT_EQ(is.x, was.x) << was.text;
    EXPECT_EQ(is.y, was.y) << was.text;
    EXPECT_EQ(is.colour, was.colour) << was.text;
  }
  if (ops == OpsCompared::None) return;
  ASSERT_EQ(again.ops.size(), first.ops.size());
  if (ops == OpsCompared::Count) return;
  for (size_t i = 0; i < first.ops.size(); ++i) {
    EXPECT_EQ(again.ops[i].kind, first.ops[i].kind) << "operation " << i;
    EXPECT_EQ(again.ops[i].x1, first.ops[i].x1) << "operation " << i;
    EXPECT_EQ(again.ops[i].y1, first.ops[i].y1) << "operation " << i;
    if (ops == OpsCompared::KindsPlacesAndPens) {
      EXPECT_EQ(again.ops[i].penWidth, first.ops[i].penWidth) << "operation " << i;
    }
  }
}

// Gives the four layout fields that every screen sets for itself (the label
// column, the left margin, the line's y and its end) values no screen uses.
inline void DisturbLayout() {
  LessonLayout.LabelColumn = 777;
  LessonLayout.LeftMargin = 555;
  LessonLayout.LineY = 333;
  LessonLayout.LineEndX = 999;
}

// Enters a screen twice and expects the same recording: `enter` runs it
// (true when it ran to its end), the first time from the records as the
// start-up leaves them, the second after `disturb` has changed what the
// screen should set for itself. The log is emptied before each run.
inline void ExpectSameHoweverEntered(ScriptedBackend& rt, const std::function<bool()>& enter,
                                     const std::function<void()>& disturb, FormulasKept kept, OpsCompared ops) {
  ResetAsStarted();
  rt.ClearOps();
  rt.ClearFormulas();
  ASSERT_TRUE(enter()) << "the first run did not end";
  const Recording first = RecordingOf(rt, kept);
  disturb();
  rt.ClearOps();
  rt.ClearFormulas();
  ASSERT_TRUE(enter()) << "the run after the disturbance did not end";
  ExpectSameRecording(first, RecordingOf(rt, kept), ops);
}

}  // namespace lessontest
