#include "runtime/scripted_backend.h"

#include <algorithm>

#include "runtime/display_list.h"
#include "runtime/font_metrics.h"
#include "runtime/plane.h"
#include "runtime/text.h"

ScriptedBackend::ScriptedBackend() = default;
ScriptedBackend::~ScriptedBackend() = default;

void ScriptedBackend::TypeKeys(const std::string& keys) {
  for (const std::string& ch : SplitChars(keys)) script_.push_back(Poll{ch, false, std::string()});
}

void ScriptedBackend::PushPoll(const std::string& result) { script_.push_back(Poll{result, false, std::string()}); }

void ScriptedBackend::Compose(const std::string& text) { script_.push_back(Poll{"", true, text}); }

void ScriptedBackend::Commit(const std::string& text) { script_.push_back(Poll{text, true, std::string()}); }

void ScriptedBackend::StartTextInput(const Rect& cursor) {
  textInput_ = true;
  textInputCursor_ = cursor;
  ++textInputStarts_;
}

// Nothing stays composed once the input method is let go.
void ScriptedBackend::StopTextInput() {
  textInput_ = false;
  composed_.clear();
}

void ScriptedBackend::PushRandoms(const std::vector<float>& rs) {
  for (float r : rs) randoms_.push_back(r);
}

void ScriptedBackend::SetBoundedHistory(bool on) {
  bounded_ = on;
  compactAt_ = std::max(kMinBoundedOps, 2 * ops_.size());
}

void ScriptedBackend::Draw(const DrawOp& op) {
  ++draws_;
  if (bounded_ && op.kind == OpKind::Clear) ops_.clear();
  ops_.push_back(op);
  if (!bounded_) return;
  // What was noted before an erase of the whole screen is no longer shown.
  if (op.kind == OpKind::Clear || (op.kind == OpKind::FilledBox && FilledArea(op).Contains(kPlaneRect)))
    formulas_.clear();
  if (ops_.size() >= compactAt_) Compact();
}

void ScriptedBackend::Compact() {
  DisplayList list;
  for (const DrawOp& op : ops_) list.Add(op);
  std::vector<DrawOp> kept;
  kept.reserve(list.Size() + 1);
  // A Clear at the head stays: it tells readers the screen was erased first.
  if (!ops_.empty() && ops_.front().kind == OpKind::Clear) kept.push_back(ops_.front());
  for (const DisplayList::Entry& e : list.Entries()) kept.push_back(e.op);
  ops_ = std::move(kept);
  compactAt_ = std::max(kMinBoundedOps, 2 * ops_.size());
}

std::string ScriptedBackend::PollKey() {
  ++polls_;
  if (script_.empty()) throw ScriptExhausted{};
  Poll poll = script_.front();
  if (poll.composes) composed_ = poll.composed;
  if (onPoll) onPoll(poll.key);
  script_.pop_front();
  return poll.key;
}

void ScriptedBackend::Idle() {
  if (++idles_ > idleLimit_) throw ScriptExhausted{};
}

float ScriptedBackend::Rnd() {
  if (!randoms_.empty()) {
    float r = randoms_.front();
    randoms_.pop_front();
    return r;
  }
  if (strictRandoms_) throw ScriptExhausted{};
  return Runtime::Rnd();
}

void ScriptedBackend::NoteFormula(const std::string& text, float x, float y, int colour) {
  if (bounded_ && formulas_.size() >= kMaxBoundedFormulas)
    formulas_.erase(formulas_.begin(), formulas_.begin() + kMaxBoundedFormulas / 2);
  formulas_.push_back(FormulaNote{text, x, y, colour});
}
