#include "runtime/scripted_backend.h"

#include "runtime/text.h"

ScriptedBackend::ScriptedBackend() = default;
ScriptedBackend::~ScriptedBackend() = default;

void ScriptedBackend::TypeKeys(const std::string& keys) {
  for (const std::string& ch : SplitChars(keys)) script_.push_back(ch);
}

void ScriptedBackend::PushPoll(const std::string& result) { script_.push_back(result); }

void ScriptedBackend::PushRandoms(const std::vector<float>& rs) {
  for (float r : rs) randoms_.push_back(r);
}

void ScriptedBackend::Draw(const DrawOp& op) {
  ops_.push_back(op);
}

std::string ScriptedBackend::PollKey() {
  ++polls_;
  if (script_.empty()) throw ScriptExhausted{};
  std::string key = script_.front();
  if (onPoll) onPoll(key);
  script_.pop_front();
  return key;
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
  formulas_.push_back(FormulaNote{text, x, y, colour});
}
