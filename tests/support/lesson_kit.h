// The lesson test kit: what the tests of every program's lessons share.
// Key scripts, running a screen or a program against them, sweeping the
// draws of a generator, the lesson's own formulas (without the shell's
// prompts and measurements), which texts came after which key, texts
// expected at places, boxes, and the contrast of every text on what lies
// under it. It names no lesson routine: a program's tests add their screen
// table and their whole-program walk.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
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
// Sweeping a generator's draws.

// Runs of cases grouped by a key, ordered so that two neighbours never share
// their key and the first does not have `previous`: the order in which a
// generator that refuses to repeat its last draw takes every case once. All
// groups must have the same size.
template <typename Case>
std::vector<Case> RoundRobin(const std::map<int, std::vector<Case>>& groups, int previous) {
  std::vector<const std::vector<Case>*> order;
  for (const auto& [key, cases] : groups)
    if (key != previous) order.push_back(&cases);
  for (const auto& [key, cases] : groups)
    if (key == previous) order.push_back(&cases);
  std::vector<Case> out;
  size_t n = order.front()->size();
  for (size_t i = 0; i < n; ++i)
    for (const auto* g : order) out.push_back(g->at(i));
  return out;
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
// The one formula with this text (a test failure when there is not exactly one).
inline FormulaNote Only(const ScriptedBackend& rt, const std::string& text) {
  std::vector<FormulaNote> found = FormulasWith(rt, text);
  EXPECT_EQ(found.size(), 1u) << "formula " << text;
  return found.empty() ? FormulaNote{} : found.front();
}

// The x where a drawn formula ended: its text typeset again from its x.
inline float EndOf(const FormulaNote& f) { return EndX(f.text, f.x); }

// The texts formulas[from..to] joined.
inline std::string Joined(const std::vector<FormulaNote>& formulas, size_t from, size_t to) {
  std::string s;
  for (size_t i = from; i <= to && i < formulas.size(); ++i) s += formulas[i].text;
  return s;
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

// Marks for the x of a row of the list below: kFollows, straight after the
// formula before it in the list (where that one's text ends, typeset from its
// x); kAnyX, left to the test's own checks.
inline constexpr float kFollows = -1;
inline constexpr float kAnyX = -2;

// A formula expected at a position (from 0) of a list of drawn formulas, such
// as LessonFormulas gives: its text, its place (exactly) and its colour.
struct Listed {
  size_t index;
  std::string text;
  float x, y;
  int colour;
};
inline void ExpectListed(const std::vector<FormulaNote>& formulas, const std::vector<Listed>& rows) {
  for (const Listed& row : rows) {
    if (row.index >= formulas.size()) {
      ADD_FAILURE() << "no formula #" << row.index << " (" << row.text << "): " << formulas.size() << " drawn";
      continue;
    }
    const FormulaNote& f = formulas[row.index];
    EXPECT_EQ(f.text, row.text) << "formula #" << row.index;
    if (row.x == kFollows) {
      if (row.index == 0) {
        ADD_FAILURE() << row.text << ": the first formula follows nothing";
      } else {
        EXPECT_EQ(f.x, EndOf(formulas[row.index - 1])) << row.text << " straight after " << formulas[row.index - 1].text;
      }
    } else if (row.x != kAnyX) {
      EXPECT_EQ(f.x, row.x) << row.text;
    }
    EXPECT_EQ(f.y, row.y) << row.text;
    EXPECT_EQ(f.colour, row.colour) << row.text;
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
// Exactly one box drawn as a filled box with a border: `width` x `height` from
// (x, y), its border and fill in these colours.
inline void ExpectBox(const ScriptedBackend& rt, float x, float y, float width, float height, int border, int fill) {
  std::vector<DrawOp> boxes = FilledBoxesAt(rt, x, y, x + width, y + height);
  ASSERT_EQ(boxes.size(), 1u) << "box at (" << x << ", " << y << ") " << width << " x " << height;
  EXPECT_EQ(boxes[0].colour, border);
  EXPECT_EQ(boxes[0].fill, fill);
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
