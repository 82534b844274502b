// The lesson test kit: what the tests of every program's lessons share.
// Key scripts, running a screen, an item or a program against them, a
// program's table of screens read by name and by signature, the bottom band
// (key waits, next-step prompts, sub-menu passes), erases, the checks of a
// main menu and of a sub-menu, whole-program walks, sweeping the draws of a
// generator, the lesson's own formulas (without the shell's prompts and
// measurements), which texts came after which key, texts expected at places,
// boxes, and the contrast of every text on what lies under it. It names no
// lesson routine: a program's tests add their screen table and their
// whole-program walk.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixture.h"
#include "formula_checks.h"
#include "runtime/palette.h"
#include "runtime/scripted_backend.h"
#include "shell/main_menu.h"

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
// A drill run for `examples` examples of `waits` key waits each: after each
// example's waits, 2 at the next-step prompt (another example), and 1 after
// the last.
inline std::string DrillKeys(int waits, int examples) {
  std::string keys;
  for (int i = 1; i <= examples; ++i) keys += AnyKeys(waits) + Typed(i == examples ? "1" : "2");
  return keys;
}

// ---------------------------------------------------------------------------
// Running a screen, an item or a program.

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

// Runs one item on fixed draws from the records as the start-up leaves them
// and an empty log (the draws a run before left over are drawn off first):
// true when it ran to its end and used every key.
inline bool RunItem(ScriptedBackend& rt, const std::function<void()>& screen, const std::string& keys,
                    const std::vector<float>& draws = {}) {
  while (rt.RandomsLeft() > 0) PaRnd();
  ResetAsStarted();
  rt.ClearOps();
  rt.ClearFormulas();
  rt.PushRandoms(draws);
  return RunWithKeys(rt, screen, keys) && rt.KeysLeft() == 0;
}

// Expects a screen to need exactly `keys`. Run with them from the records as
// the start-up leaves them, it returns having used every one; `alsoExpect`
// then checks that run, whose drawing is still logged. Run again from there
// with all but the last, it is still waiting (a screen that takes no key is
// not run again). The log is not emptied here: the caller empties it first
// when it counts what the run drew.
inline void ExpectTakesExactly(ScriptedBackend& rt, const std::function<void()>& screen, const std::string& keys,
                               const std::function<void()>& alsoExpect = nullptr) {
  ResetAsStarted();
  EXPECT_TRUE(RunWithKeys(rt, screen, keys)) << "still waiting after its keys";
  EXPECT_EQ(rt.KeysLeft(), 0u);
  if (alsoExpect) alsoExpect();
  if (keys.empty()) return;
  ResetAsStarted();
  EXPECT_FALSE(RunWithKeys(rt, screen, keys.substr(0, keys.size() - 1))) << "returned before its last key";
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
// The one formula drawn in sight with this text (a test failure when there is
// not exactly one); measurements below the window do not count.
inline FormulaNote OnlyInSight(const ScriptedBackend& rt, const std::string& text) {
  std::vector<FormulaNote> found;
  for (const FormulaNote& f : FormulasWith(rt, text))
    if (f.y < 1800) found.push_back(f);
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

// The texts of a drill's rows: for each time `label` was drawn in `colour`
// after the first `from`, the `count` lesson texts that follow it.
inline std::vector<std::vector<std::string>> RowsAfter(const ScriptedBackend& rt, const std::string& from,
                                                       const std::string& label, int colour, size_t count) {
  std::vector<FormulaNote> all = LessonFormulas(rt);
  std::vector<std::vector<std::string>> rows;
  auto start = std::find_if(all.begin(), all.end(), [&](const FormulaNote& f) { return f.text == from; });
  for (auto it = start; it != all.end(); ++it) {
    if (it->text != label || it->colour != colour) continue;
    std::vector<std::string> row;
    for (auto next = it + 1; next != all.end() && row.size() < count; ++next) row.push_back(next->text);
    rows.push_back(row);
  }
  return rows;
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
  // The first text of group g, or "(nothing)" when the key drew none.
  std::string FirstOf(size_t g) const {
    const std::vector<std::string> group = Group(g);
    return group.empty() ? "(nothing)" : group.front();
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

// ---------------------------------------------------------------------------
// Boxes, dots and erases.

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

// The filled discs of this radius drawn, in order (the figures' dots).
inline std::vector<DrawOp> DiscsOfRadius(const ScriptedBackend& rt, float r) {
  std::vector<DrawOp> out;
  for (const DrawOp& op : rt.Ops())
    if (op.kind == OpKind::Disc && op.r == r) out.push_back(op);
  return out;
}

// A page erased from the top-left corner: the filled box (0, 0)-(w, h) in colour 15.
inline bool IsPageErase(const DrawOp& op, float w, float h) {
  return op.kind == OpKind::FilledBox && op.x1 == 0 && op.y1 == 0 && op.x2 == w && op.y2 == h && op.colour == 15 &&
         op.fill == 15;
}
// The whole-screen erase: the filled box (0, 0)-(1760, 1800) in colour 15.
inline bool IsWholeScreenErase(const DrawOp& op) { return IsPageErase(op, 1760, 1800); }
// An erase in colour 15 from the top-left corner, at least w x h.
inline bool ErasesFromCorner(const DrawOp& op, float w, float h) {
  return op.kind == OpKind::FilledBox && op.x1 == 0 && op.y1 == 0 && op.x2 >= w && op.y2 >= h && op.colour == 15 &&
         op.fill == 15;
}

// ---------------------------------------------------------------------------
// The bottom band.

// How many key waits were shown: their boxes (border 13 on fill 4).
inline int KeyWaitsShown(const ScriptedBackend& rt) {
  int n = 0;
  for (const DrawOp& op : FilledBoxesAt(rt, 96, 657, 400, 693)) n += op.fill == 4;
  return n;
}
// How many next-step prompts were shown: their boxes (border 13 on fill 12).
inline int NextStepPromptsShown(const ScriptedBackend& rt) {
  int n = 0;
  for (const DrawOp& op : FilledBoxesAt(rt, 96, 639, 400, 675)) n += op.fill == 12;
  return n;
}
// How many entries sub-menus read: each pass clears the bottom band once.
inline size_t SubMenuPasses(const ScriptedBackend& rt) { return FilledBoxesAt(rt, 0, 657, 992, 720).size(); }

// ---------------------------------------------------------------------------
// A program's table of screens, one row a screen.

// A row: the screen's name and routine, its signature (a text only that
// screen draws, once), the key waits and next-step prompts of one run
// through it, the keys of that run (empty: `waits` presses of any key, all a
// screen that draws the same page on every visit needs), and the unit and
// sub-menu item that offer it (0 where the table does not say).
struct ScreenRow {
  const char* name;
  void (*screen)();
  const char* signature;
  int waits;
  std::string keys = "";
  int prompts = 0;
  int unit = 0;
  int item = 0;
};

inline const ScreenRow& Named(const std::vector<ScreenRow>& table, const std::string& name) {
  for (const ScreenRow& row : table)
    if (name == row.name) return row;
  throw std::logic_error("no screen " + name);
}

// The keys that run a row's screen through once.
inline std::string KeysThrough(const ScreenRow& row) { return row.keys.empty() ? AnyKeys(row.waits) : row.keys; }

// The screens of the table whose signature was drawn, by name, in order.
inline std::vector<std::string> ShownBySignature(const ScriptedBackend& rt, const std::vector<ScreenRow>& table) {
  std::vector<std::string> shown;
  for (const FormulaNote& f : rt.Formulas())
    for (const ScreenRow& row : table)
      if (f.text == row.signature) shown.push_back(row.name);
  return shown;
}

// ---------------------------------------------------------------------------
// Menus.

// A unit's entry (its goals, then its sub-menu) and its sub-menu alone, as
// routines to run against a key script.
inline std::function<void()> EntryOf(const UnitDefinition& unit) {
  return [&unit] { RunUnit(unit); };
}
inline std::function<void()> SubMenuOf(const UnitDefinition& unit) {
  return [&unit] { RunUnitMenu(unit); };
}

// A main-menu loop that hands the dispatch number of each chosen unit to its
// argument (as RunMainMenu does) and ends only through PsEND.
using MenuLoop = std::function<void(const std::function<void(long dispatch)>& enterUnit)>;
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

// An entry typed at a sub-menu and the screen it should open, by its name in
// the program's table: "" for an entry refused (the item line again), kLeaves
// for one that returns to the caller.
inline constexpr const char* kLeaves = "leaves";
struct MenuRow {
  std::string entry;
  std::string screen;
};

// Each row typed at `menu` (a unit, or its sub-menu alone) from the records
// as the start-up leaves them and an empty log, then the keys that run the
// screen it should open, then `lastItem`: the menu returns having used every
// key, the screen of the row was shown (by the signatures of `screens`) and
// no other, and the bottom band was cleared once a pass (once for an entry
// that leaves, twice for any other). `alsoExpect` adds the program's own
// checks of each row.
inline void ExpectSubMenu(ScriptedBackend& rt, const std::function<void()>& menu, const std::string& lastItem,
                          const std::vector<ScreenRow>& screens, const std::vector<MenuRow>& rows,
                          const std::function<void(const MenuRow&)>& alsoExpect = nullptr) {
  for (const MenuRow& row : rows) {
    SCOPED_TRACE("entry \"" + row.entry + "\"");
    ResetAsStarted();
    rt.ClearOps();
    rt.ClearFormulas();
    const bool leaves = row.screen == kLeaves;
    std::string keys = Typed(row.entry);
    if (!leaves) {
      if (!row.screen.empty()) keys += KeysThrough(Named(screens, row.screen));
      keys += Typed(lastItem);
    }
    const bool returned = RunWithKeys(rt, menu, keys);
    EXPECT_TRUE(returned) << "the sub-menu did not return to its caller";
    if (!returned) continue;
    EXPECT_EQ(rt.KeysLeft(), 0u);
    std::vector<std::string> expected;
    if (!leaves && !row.screen.empty()) expected.push_back(row.screen);
    EXPECT_EQ(ShownBySignature(rt, screens), expected);
    EXPECT_EQ(SubMenuPasses(rt), leaves ? 1u : 2u) << "each pass of the sub-menu clears the band once";
    if (alsoExpect) alsoExpect(row);
  }
}

// What a choice typed at a sub-menu does, read from the first texts it
// draws: it opens the screen whose first text is `firstText` (or, when set,
// `orFirstText`) and whose second is `secondText` when that is set; it is
// refused (kRefused: the item line again, nothing drawn above the band); or it
// leaves (kLeaves: nothing drawn).
inline constexpr const char* kRefused = "refused";
struct ChoiceCase {
  std::string typed, firstText, secondText = "", orFirstText = "";
};
// Each choice typed at `menu` from the records as the start-up leaves them:
// a refused one followed by `lastItem`, an opening one stopped at its
// screen's first key wait.
inline void ExpectChoices(ScriptedBackend& rt, const std::function<void()>& menu, const std::string& lastItem,
                          const std::vector<ChoiceCase>& cases) {
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE("choice \"" + c.typed + "\"");
    ResetAsStarted();
    rt.ClearFormulas();
    rt.TypeKeys(Typed(c.typed));
    if (c.firstText == kRefused || c.firstText == kLeaves) {
      if (c.firstText == kRefused) rt.TypeKeys(Typed(lastItem));
      menu();
      EXPECT_EQ(rt.KeysLeft(), 0u);
      EXPECT_TRUE(LessonFormulas(rt).empty());
      continue;
    }
    EXPECT_THROW(menu(), ScriptExhausted);  // a key wait, or the item line again
    const std::vector<FormulaNote> f = LessonFormulas(rt);
    ASSERT_FALSE(f.empty());
    if (c.orFirstText.empty()) {
      EXPECT_EQ(f[0].text, c.firstText);
    } else {
      EXPECT_TRUE(f[0].text == c.firstText || f[0].text == c.orFirstText) << f[0].text;
    }
    if (!c.secondText.empty()) {
      ASSERT_GT(f.size(), 1u);
      EXPECT_EQ(f[1].text, c.secondText);
    }
  }
}

// ---------------------------------------------------------------------------
// Whole-program walks.

// Runs a whole program from its start-up against `keys` once at each clock
// (the clock seeds its generators; by default the scripted clock's own
// 12:00:00), from fresh records and an empty log: each run ends with status
// 0 on the last key, without the error screen; then `alsoExpect` checks what
// that run drew.
inline void ExpectWalk(ScriptedBackend& rt, int (*programMain)(), const std::string& keys,
                       const std::function<void()>& alsoExpect, const std::vector<std::string>& clocks = {"12:00:00"}) {
  for (const std::string& clock : clocks) {
    SCOPED_TRACE("clock " + clock);
    ResetAllRecords();
    rt.ClearOps();
    rt.ClearFormulas();
    rt.SetClock(clock);
    rt.TypeKeys(keys);
    EXPECT_EQ(RunProgram(programMain), 0);
    EXPECT_EQ(rt.KeysLeft(), 0u);
    EXPECT_FALSE(ShowsErrorScreen(rt));
    alsoExpect();
  }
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

// The keys of a screen whose drills run one after another, drill `swept`
// (from 1) showing one example for each entry of `examples` (the random
// draws of one example), pushed as the script's random numbers, and every
// other drill one example: those before it with the draws `ordinary[d - 1]`,
// those after it with the generator's own. `waits[d - 1]` keys come before
// each prompt of drill d; "2" asks for another example, "1" ends the drill.
inline std::string SweepKeys(ScriptedBackend& rt, int swept, const std::vector<std::vector<float>>& examples,
                             const std::vector<std::vector<float>>& ordinary, const std::vector<int>& waits) {
  std::string keys;
  for (int d = 1; d <= static_cast<int>(waits.size()); ++d) {
    const int w = waits[static_cast<size_t>(d - 1)];
    if (d < swept) rt.PushRandoms(ordinary[static_cast<size_t>(d - 1)]);
    if (d != swept) {
      keys += Keys(w, "1");
      continue;
    }
    for (size_t i = 0; i < examples.size(); ++i) {
      rt.PushRandoms(examples[i]);
      keys += Keys(w, i + 1 < examples.size() ? "2" : "1");
    }
  }
  return keys;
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

// The colour under the middle of the glyph that operation `i` draws.
inline int ColourUnderGlyph(const std::vector<DrawOp>& ops, size_t i) {
  const DrawOp& op = ops[i];
  const float x = op.x1 + op.font.size * static_cast<float>(op.hs) / 4;
  const float y = op.y1 + op.font.size * static_cast<float>(op.vs) / 2;
  return ColourUnder(ops, i, x, y);
}

// Expects every visible glyph of the recorded drawing to read on what lies
// under its middle: a contrast ratio of at least 3 to 1 (the glyphs are
// large). Returns how many glyphs were checked.
inline int ExpectEveryTextReadable(const std::vector<DrawOp>& ops) {
  int checked = 0;
  for (size_t i = 0; i < ops.size(); ++i) {
    const DrawOp& op = ops[i];
    if (op.kind != OpKind::Text || op.y1 >= 720 || op.text == " " || op.text == "　") continue;
    int under = ColourUnderGlyph(ops, i);
    EXPECT_GE(ContrastRatio(op.colour, under), 3.0)
        << "\"" << op.text << "\" in colour " << op.colour << " on " << under << " at (" << op.x1 << ", " << op.y1 << ")";
    ++checked;
  }
  return checked;
}

}  // namespace lessontest
