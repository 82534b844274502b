// The lesson test kit: what the tests of every program's lessons share.
// Key scripts, running a screen or a program against them, the lesson's own
// formulas (without the shell's prompts and measurements), which texts came
// after which key, texts expected at places, and the contrast of every text
// on what lies under it. It names no lesson routine: a program's tests add
// their screen table and their whole-program walk.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "fixture.h"
#include "formula_checks.h"
#include "runtime/palette.h"
#include "runtime/scripted_backend.h"

namespace lessontest {

// ---------------------------------------------------------------------------
// Key scripts.

// A key for the waits, and the Enter that confirms a typed number.
inline constexpr const char* kAnyKey = " ";
inline std::string AnyKeys(int n) { return std::string(static_cast<size_t>(n), ' '); }
inline std::string Typed(const std::string& entry) { return entry + "\r"; }
// `waits` presses of any key, then a typed entry confirmed with Enter (none when empty).
inline std::string Keys(int waits, const std::string& entry = "") {
  return AnyKeys(waits) + (entry.empty() ? "" : Typed(entry));
}

// Runs `body` against `keys`: false when the script ran out before it returned.
inline bool RunWithKeys(ScriptedBackend& rt, const std::function<void()>& body, const std::string& keys) {
  rt.TypeKeys(keys);
  try {
    body();
  } catch (const ScriptExhausted&) {
    return false;
  }
  return true;
}

// Runs a screen with exactly `waits` presses of any key: true when it ran to
// its end and used all of them.
inline bool RunsWithExactly(ScriptedBackend& rt, const std::function<void()>& screen, int waits) {
  return RunWithKeys(rt, screen, AnyKeys(waits)) && rt.KeysLeft() == 0;
}

// A main-menu loop that hands the dispatch number of each chosen unit to its
// argument (as RunMainMenu does) and ends only through PsEND.
using MenuLoop = std::function<void(const std::function<void(long dispatch)>& enterUnit)>;
// The whole-screen erase: the filled box (0, 0)-(1760, 1800) in colour 15.
inline bool IsWholeScreenErase(const DrawOp& op) {
  return op.kind == OpKind::FilledBox && op.x1 == 0 && op.y1 == 0 && op.x2 == 1760 && op.y2 == 1800 &&
         op.colour == 15 && op.fill == 15;
}
// Runs `loop` against `keys`: the dispatch numbers handed on, in order, or
// {-99} when the loop did not end through PsEND. Every unit must start on a
// screen the whole-screen erase has just cleared.
inline std::vector<long> RunMenuLoop(ScriptedBackend& rt, const MenuLoop& loop, const std::string& keys) {
  std::vector<long> entered;
  rt.TypeKeys(keys);
  try {
    loop([&](long dispatch) {
      EXPECT_TRUE(!rt.Ops().empty() && IsWholeScreenErase(rt.Ops().back())) << "a unit starts on an erased screen";
      entered.push_back(dispatch);
    });
  } catch (const ProgramEnd&) {
    return entered;
  } catch (const ScriptExhausted&) {
  }
  return {-99};
}

// ---------------------------------------------------------------------------
// The lesson's formulas.

// The prompt texts of the shell, which are not the lesson's own.
inline bool IsShellText(const std::string& text) {
  return text.find("何かキーを押して下さい") != std::string::npos ||
         text.find("次のステップは") != std::string::npos || text.find("番号を入力") != std::string::npos ||
         text == "入力" || text.find("終了") != std::string::npos;
}

// The lesson's formulas as the typesetter logged them: shell prompts and
// measurements (drawn below the visible window) left out.
inline std::vector<FormulaNote> LessonFormulas(const ScriptedBackend& rt) {
  std::vector<FormulaNote> out;
  for (const FormulaNote& f : rt.Formulas())
    if (f.y < 1800 && !IsShellText(f.text)) out.push_back(f);
  return out;
}

// The formulas drawn with this text, in order.
inline std::vector<FormulaNote> FormulasWith(const ScriptedBackend& rt, const std::string& text) {
  std::vector<FormulaNote> out;
  for (const FormulaNote& f : rt.Formulas())
    if (f.text == text) out.push_back(f);
  return out;
}
inline int CountOf(const ScriptedBackend& rt, const std::string& text) {
  return static_cast<int>(FormulasWith(rt, text).size());
}

// Records, at every poll of the keyboard, how many lesson formulas had been
// drawn, so that a test can tell which texts appeared after which key.
class RevealLog {
 public:
  explicit RevealLog(ScriptedBackend& rt) : rt_(rt) {
    rt_.onPoll = [this](const std::string&) { marks_.push_back(LessonFormulas(rt_).size()); };
  }
  ~RevealLog() { rt_.onPoll = nullptr; }
  RevealLog(const RevealLog&) = delete;
  RevealLog& operator=(const RevealLog&) = delete;
  // The texts drawn before the first poll (group 0) or between poll g and g + 1.
  std::vector<std::string> Group(size_t g) const {
    auto all = LessonFormulas(rt_);
    size_t from = g == 0 ? 0 : marks_.at(g - 1);
    size_t to = g < marks_.size() ? marks_[g] : all.size();
    std::vector<std::string> out;
    for (size_t i = from; i < to; ++i) out.push_back(all[i].text);
    return out;
  }
  size_t Polls() const { return marks_.size(); }

 private:
  ScriptedBackend& rt_;
  std::vector<size_t> marks_;
};

// ---------------------------------------------------------------------------
// Texts at places.

inline bool Near(float a, float b, float tolerance = 0.01f) { return std::fabs(a - b) <= tolerance; }

// A text expected at a place: the n-th drawing (from 0) of `text`.
struct Placed {
  std::string text;
  size_t nth;
  float x, y;
  int colour;
};
inline void ExpectPlaced(const ScriptedBackend& rt, const std::vector<Placed>& table) {
  for (const Placed& p : table) {
    std::vector<FormulaNote> found = FormulasWith(rt, p.text);
    if (found.size() <= p.nth) {
      ADD_FAILURE() << "not drawn: " << p.text << " #" << p.nth;
      continue;
    }
    const FormulaNote& f = found[p.nth];
    EXPECT_TRUE(Near(f.x, p.x) && Near(f.y, p.y) && f.colour == p.colour)
        << p.text << " #" << p.nth << " at (" << f.x << ", " << f.y << ") colour " << f.colour << ", expected ("
        << p.x << ", " << p.y << ") colour " << p.colour;
  }
}

// Filled boxes drawn with exactly these corners.
inline std::vector<DrawOp> FilledBoxesAt(const ScriptedBackend& rt, float x1, float y1, float x2, float y2) {
  std::vector<DrawOp> out;
  for (const DrawOp& op : rt.Ops())
    if (op.kind == OpKind::FilledBox && Near(op.x1, x1) && Near(op.y1, y1) && Near(op.x2, x2) && Near(op.y2, y2))
      out.push_back(op);
  return out;
}

// ---------------------------------------------------------------------------
// Contrast.

// The colour under a point of the screen just before operation `upTo`: the
// fill of the last filled shape that covers it, else the background.
inline int ColourUnder(const std::vector<DrawOp>& ops, size_t upTo, float x, float y) {
  for (size_t i = upTo; i-- > 0;) {
    const DrawOp& op = ops[i];
    switch (op.kind) {
      case OpKind::Clear:
        return 15;
      case OpKind::FilledBox:
        if (x >= std::min(op.x1, op.x2) && x <= std::max(op.x1, op.x2) && y >= std::min(op.y1, op.y2) &&
            y <= std::max(op.y1, op.y2))
          return op.fill;
        break;
      case OpKind::Disc:
        if (std::hypot(x - op.x1, y - op.y1) <= op.r) return op.fill;
        break;
      case OpKind::Polygon: {
        bool inside = false;
        const std::vector<Point>& p = op.points;
        for (size_t a = 0, b = p.size() - 1; a < p.size(); b = a++)
          if ((p[a].y > y) != (p[b].y > y) && x < (p[b].x - p[a].x) * (y - p[a].y) / (p[b].y - p[a].y) + p[a].x)
            inside = !inside;
        if (inside) return op.fill;
        break;
      }
      default:
        break;
    }
  }
  return 15;
}

// Expects every visible glyph of the recorded drawing to read on what lies
// under its middle: a contrast ratio of at least 3 to 1 (the glyphs are
// large). Returns how many glyphs were checked.
inline int ExpectEveryTextReadable(const std::vector<DrawOp>& ops) {
  int checked = 0;
  for (size_t i = 0; i < ops.size(); ++i) {
    const DrawOp& op = ops[i];
    if (op.kind != OpKind::Text || op.y1 >= 720 || op.text == " " || op.text == "　") continue;
    float x = op.x1 + op.font.size * static_cast<float>(op.hs) / 4;
    float y = op.y1 + op.font.size * static_cast<float>(op.vs) / 2;
    int under = ColourUnder(ops, i, x, y);
    EXPECT_GE(ContrastRatio(op.colour, under), 3.0)
        << "\"" << op.text << "\" in colour " << op.colour << " on " << under << " at (" << op.x1 << ", " << op.y1 << ")";
    ++checked;
  }
  return checked;
}

}  // namespace lessontest
