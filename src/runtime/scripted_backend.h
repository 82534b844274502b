// A backend without a window, for tests and the headless runner.
//
// Keys come from a script: each entry is what one poll of the keyboard
// returns ("" is a poll that finds no key). When a poll finds the script used
// up it throws ScriptExhausted, so a test never hangs. An input method can
// be played too: a poll may change what it composes, and its commit ends the
// composition as the committed keys arrive. The clock and the
// random numbers are set by the test. Every drawing operation is recorded in
// order, and the same picture can be rendered into a PNG. For long runs the
// record can be bounded to what the screen still shows (SetBoundedHistory).
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "runtime/runtime.h"

struct FormulaNote {
  std::string text;
  float x = 0, y = 0;
  int colour = 0;
};

class ScriptedBackend : public Runtime {
 public:
  ScriptedBackend();
  ~ScriptedBackend() override;

  // Keys: each character of `keys` becomes one poll result (UTF-8 aware).
  void TypeKeys(const std::string& keys);
  // One poll result as it stands: a key, or "" for a poll that finds none.
  void PushPoll(const std::string& result);
  // The input method: a poll that finds no key while it now composes `text`
  // ("" ends the composition, as Escape does); and its commit, one poll that
  // ends the composition and gives all of `text` as one key.
  void Compose(const std::string& text);
  void Commit(const std::string& text);
  size_t KeysLeft() const { return script_.size(); }

  void SetClock(const std::string& hhmmss) { clock_ = hhmmss; }
  // Fixed values for PaRnd, used before the generator's own sequence.
  void PushRandom(float r) { randoms_.push_back(r); }
  void PushRandoms(const std::vector<float>& rs);
  size_t RandomsLeft() const { return randoms_.size(); }
  // When set, PaRnd throws ScriptExhausted instead of using the generator
  // once the fixed values are used up.
  void RequireScriptedRandoms(bool on) { strictRandoms_ = on; }
  // Limits the number of idle calls (the error screen's loop) before it throws ScriptExhausted.
  void SetIdleLimit(long n) { idleLimit_ = n; }

  // Called before a poll result is handed out (the runner takes its screenshots here).
  std::function<void(const std::string& key)> onPoll;

  // Bounded history, for long runs (off by default): the record keeps what
  // the screen shows rather than everything drawn. A Clear drops everything
  // before it; and whenever the record reaches twice its size after the last
  // compaction (at least kMinBoundedOps), it is cut down to the operations
  // that the window's display list keeps: a filled box drops what it covers
  // (so does the full-screen box that the programs erase with), a redrawn
  // operation replaces its earlier copy, and ink wholly off the plane goes.
  // So Ops() stays below twice what the screen showed at the last compaction,
  // or kMinBoundedOps, and WritePng draws exactly the picture that the whole
  // record draws. Formula notes are kept only since the last Clear or erase
  // of the whole screen, and at most kMaxBoundedFormulas of them.
  void SetBoundedHistory(bool on);
  bool BoundedHistory() const { return bounded_; }
  static constexpr size_t kMinBoundedOps = 4096;
  static constexpr size_t kMaxBoundedFormulas = 1024;
  // The number of operations drawn since the backend was made (with a
  // bounded history, more than Ops() holds).
  long DrawCount() const { return draws_; }

  const std::vector<DrawOp>& Ops() const { return ops_; }
  void ClearOps() { ops_.clear(); }
  const std::vector<FormulaNote>& Formulas() const { return formulas_; }
  void ClearFormulas() { formulas_.clear(); }
  std::string Title() const { return title_; }
  long PollCount() const { return polls_; }
  long IdleCount() const { return idles_; }
  int MapMode() const { return mapMode_; }
  bool TextInputOn() const { return textInput_; }
  const Rect& TextInputCursor() const { return textInputCursor_; }
  long TextInputStarts() const { return textInputStarts_; }
  bool Maximized() const { return maximized_; }

  // Renders every recorded operation since the last clear into a PNG of
  // width x height pixels (the logical plane scaled to fit, centred), as the
  // window shows them. Throws std::runtime_error when the file cannot be written.
  void WritePng(const std::string& path, int width = 1440, int height = 720) const;

  // Runtime
  void Draw(const DrawOp& op) override;
  std::string PollKey() override;
  std::string TimeOfDay() override { return clock_; }
  void Idle() override;
  void SetTitle(const std::string& title) override { title_ = title; }
  void SetMapMode(int mode) override { mapMode_ = mode; }
  void MaximizeWindow() override { maximized_ = true; }
  float Rnd() override;
  void NoteFormula(const std::string& text, float x, float y, int colour) override;
  void StartTextInput(const Rect& cursor) override;
  void StopTextInput() override;
  std::string ComposedText() override { return composed_; }

 private:
  // One poll: its result, and what the input method composes from then on
  // when `composes`.
  struct Poll {
    std::string key;
    bool composes = false;
    std::string composed;
  };
  void Compact();

  std::deque<Poll> script_;
  std::deque<float> randoms_;
  bool strictRandoms_ = false;
  std::string clock_ = "12:00:00";
  std::vector<DrawOp> ops_;
  std::vector<FormulaNote> formulas_;
  std::string title_;
  long polls_ = 0;
  long idles_ = 0;
  long idleLimit_ = 1000;
  int mapMode_ = 0;
  bool maximized_ = false;
  bool textInput_ = false;
  Rect textInputCursor_;
  long textInputStarts_ = 0;
  std::string composed_;
  bool bounded_ = false;
  size_t compactAt_ = kMinBoundedOps;
  long draws_ = 0;
};

// Makes a ScriptedBackend current for the life of the object (tests).
class ScopedScriptedBackend {
 public:
  ScopedScriptedBackend() { SetRuntime(&backend_); }
  ~ScopedScriptedBackend() { SetRuntime(nullptr); }
  ScriptedBackend* operator->() { return &backend_; }
  ScriptedBackend& operator*() { return backend_; }

 private:
  ScriptedBackend backend_;
};
