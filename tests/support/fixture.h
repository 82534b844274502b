// The common test fixture: a scripted backend made current and every record
// back at its start-up value; and the readings of a recording that the
// fixture and the lesson test kit share.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "records/records.h"
#include "runtime/runtime.h"
#include "runtime/scripted_backend.h"

namespace lessontest {

// The operations of one kind, in order: of a list, or of the recording.
inline std::vector<DrawOp> OpsOf(const std::vector<DrawOp>& ops, OpKind kind) {
  std::vector<DrawOp> out;
  std::copy_if(ops.begin(), ops.end(), std::back_inserter(out), [kind](const DrawOp& op) { return op.kind == kind; });
  return out;
}
inline std::vector<DrawOp> OpsOf(const ScriptedBackend& rt, OpKind kind) { return OpsOf(rt.Ops(), kind); }

// The texts drawn with PsSYMBOL40, joined in order.
inline std::string DrawnText(const ScriptedBackend& rt) {
  std::string s;
  for (const DrawOp& op : rt.Ops())
    if (op.kind == OpKind::Text) s += op.text;
  return s;
}

// How many times `part` stands in `text` (a count of overlapping places).
inline int Occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Runs a whole program against the key script: its exit status, or -1 when
// the script ran out before the program ended.
inline int RunProgram(int (*programMain)()) {
  try {
    return programMain();
  } catch (const ScriptExhausted&) {
    return -1;
  }
}

// True once the error screen's message has been drawn.
inline bool ShowsErrorScreen(const ScriptedBackend& rt) {
  return DrawnText(rt).find("エラーが発生しました") != std::string::npos;
}

// The records as a program's start-up leaves them for its menus and
// lessons: all reset, the answer field at (1056, 648).
inline void ResetAsStarted() {
  ResetAllRecords();
  AnswerField.InputX = 1056;
  AnswerField.InputY = 648;
}

}  // namespace lessontest

class ScriptedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllRecords();
    SetRuntime(&rt);
  }
  void TearDown() override { SetRuntime(nullptr); }

  const std::vector<DrawOp>& Ops() const { return rt.Ops(); }
  std::vector<DrawOp> OpsOf(OpKind kind) const { return lessontest::OpsOf(rt, kind); }
  std::string DrawnText() const { return lessontest::DrawnText(rt); }
  int RunProgram(int (*programMain)()) { return lessontest::RunProgram(programMain); }
  bool ShowsErrorScreen() const { return lessontest::ShowsErrorScreen(rt); }

  ScriptedBackend rt;
};

// The fixture of the tests that start where a program's start-up leaves the
// records: the answer field in its place.
class StartedUpTest : public ScriptedTest {
 protected:
  void SetUp() override {
    ScriptedTest::SetUp();
    lessontest::ResetAsStarted();
  }
};

// The fixture of the picture tests, for looking at by eye: the screen
// erased to white first, and the drawing written as a PNG into the build
// directory.
class PictureTest : public ScriptedTest {
 protected:
  void SetUp() override {
    ScriptedTest::SetUp();
    PsLINE(0, 0, 1, 1760, 1800, 15, 2, 15);
  }
  void Write(const std::string& name) { rt.WritePng(std::string(SR_BINARY_DIR) + "/" + name + ".png"); }
};
