// The common test fixture: a scripted backend made current and every record
// back at its start-up value.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "records/records.h"
#include "runtime/runtime.h"
#include "runtime/scripted_backend.h"

class ScriptedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllRecords();
    SetRuntime(&rt);
  }
  void TearDown() override { SetRuntime(nullptr); }

  const std::vector<DrawOp>& Ops() const { return rt.Ops(); }
  // The recorded operations of one kind, in order.
  std::vector<DrawOp> OpsOf(OpKind kind) const {
    std::vector<DrawOp> out;
    std::copy_if(rt.Ops().begin(), rt.Ops().end(), std::back_inserter(out),
                 [kind](const DrawOp& op) { return op.kind == kind; });
    return out;
  }
  // The texts drawn with PsSYMBOL40, joined in order.
  std::string DrawnText() const {
    std::string s;
    for (const DrawOp& op : rt.Ops())
      if (op.kind == OpKind::Text) s += op.text;
    return s;
  }

  // Runs a whole program against the key script: its exit status, or -1 when
  // the script ran out before the program ended.
  int RunProgram(int (*programMain)()) {
    try {
      return programMain();
    } catch (const ScriptExhausted&) {
      return -1;
    }
  }
  // True once the error screen's message has been drawn.
  bool ShowsErrorScreen() const { return DrawnText().find("エラーが発生しました") != std::string::npos; }

  ScriptedBackend rt;
};
