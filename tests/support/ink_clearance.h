// The clearance of every text on the screen as the learner sees it at each
// key wait. A program is walked through the scripted backend and, at every
// poll of the keyboard, what the screen still shows (the window's display
// list, less what later filled boxes paint over) is rendered at 8 pixels a
// unit, each text or formula apart from everything else. A text's ink keeps
//   - 2 units of fill to the inner edge of the border of a box it stands in;
//   - 1 unit to the ink of everything else: lines, arcs and their dots, box
//     borders, other texts, the entry's cursor dot.
// A formula is what one call of the typesetter drew (its glyphs, bars and
// radical signs together); a text drawn glyph by glyph outside it (a label,
// a typed entry) is the run of its glyphs side by side on a line. Distances
// are counted in rendered pixels between the two inks, the faint fringe of
// anti-aliasing aside as rendered.h's InkBox leaves it. A pair of inks is
// measured once however often it is shown.
//
// A walk can also play more examples of every drill it leaves: where it
// types 1 at a next-step prompt, the backend first asks for `extra` more
// examples, pressing a key at each key wait, and then lets the 1 through.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "records/records.h"
#include "rendered.h"
#include "runtime/cairo_renderer.h"
#include "runtime/display_list.h"
#include "runtime/font_metrics.h"
#include "runtime/palette.h"
#include "runtime/scripted_backend.h"
#include "tools/key_script.h"
#include "typeset/typeset.h"

namespace inktest {

// ---------------------------------------------------------------------------
// Walks.

struct Walk {
  std::string program, clock;
  int line = 0;                    // in scripts/drawing/walks.txt
  std::vector<std::string> polls;  // what each poll of the keyboard returns
  int extra = 0;                   // more examples of every drill the walk leaves
  std::string error;               // what is wrong with its keys
};

// The walks of `program` in scripts/drawing/walks.txt, in the file's order.
inline std::vector<Walk> WalksOf(const std::string& program) {
  std::ifstream in(SR_SOURCE_DIR "/scripts/drawing/walks.txt");
  std::vector<Walk> walks;
  int number = 0;
  for (std::string text; std::getline(in, text);) {
    ++number;
    std::istringstream fields(text);
    Walk walk;
    std::string script;
    if (!(fields >> walk.program >> walk.clock >> script) || walk.program != program) continue;
    walk.line = number;
    keyscript::Error error;
    if (!keyscript::Parse(script, walk.polls, error)) walk.error = keyscript::Describe(error);
    walks.push_back(walk);
  }
  return walks;
}

// The same keys at another clock (which seeds the drills' draws), with
// `extra` more examples of each drill.
inline Walk WithMoreExamples(Walk walk, const std::string& clock, int extra) {
  walk.clock = clock;
  walk.extra = extra;
  return walk;
}

// What a program is measured on: each of its walks at its own clock, and
// the first (the one through every screen) at two more clocks with five more
// examples of every drill.
inline std::vector<Walk> ClearanceWalks(const std::string& program) {
  std::vector<Walk> walks = WalksOf(program);
  if (walks.empty()) return walks;
  const Walk first = walks.front();
  for (const char* clock : {"03:14:15", "21:09:36"}) walks.push_back(WithMoreExamples(first, clock, 5));
  return walks;
}
// A test's name for a walk: its line, clock and extra examples.
inline std::string WalkTestName(const ::testing::TestParamInfo<Walk>& info) {
  std::string clock = info.param.clock;
  clock.erase(std::remove(clock.begin(), clock.end(), ':'), clock.end());
  return "Line" + std::to_string(info.param.line) + "At" + clock +
         (info.param.extra > 0 ? "With" + std::to_string(info.param.extra) + "More" : "");
}

inline std::string NameOf(const Walk& walk) {
  std::string name = walk.program + " walk of line " + std::to_string(walk.line) + " at " + walk.clock;
  if (walk.extra > 0) name += " with " + std::to_string(walk.extra) + " more examples of each drill";
  return name;
}

// How a failing test names its walk.
inline void PrintTo(const Walk& walk, std::ostream* out) { *out << NameOf(walk); }

// Keys as the headless runner's --keys takes them.
inline std::string Escaped(const std::vector<std::string>& keys) {
  std::string out;
  for (const std::string& key : keys) out += key == "\r" ? "\\n" : key == "\\" ? "\\\\" : key.empty() ? "\\_" : key;
  return out;
}

// ---------------------------------------------------------------------------
// Ink on the grid of 8 pixels a unit.

inline constexpr double kPixelsPerUnit = 8;
inline constexpr int kTextClearance = 8;     // 1 unit, in pixels
inline constexpr int kBorderClearance = 16;  // 2 units, in pixels

inline int ToPixel(float v) { return static_cast<int>(std::floor(v * kPixelsPerUnit)); }

// The pixels some operations ink, drawn alone on a ground: a pixel is ink
// when it stands out from the ground by more than the faint fringe. Pixel
// (x, y) covers the logical square from (x / 8, y / 8).
struct InkMask {
  int x0 = 0, y0 = 0, w = 0, h = 0;  // the area rendered, in pixels
  std::vector<std::uint8_t> ink;
  // The box around the ink, in pixels (x1, y1 past the last); empty when nothing is inked.
  int inkX0 = 0, inkY0 = 0, inkX1 = 0, inkY1 = 0;

  bool Empty() const { return inkX1 <= inkX0; }
  bool At(int x, int y) const {
    return x >= x0 && y >= y0 && x < x0 + w && y < y0 + h && ink[static_cast<size_t>((y - y0) * w + (x - x0))];
  }
};

// The ground a text of `colour` is measured on: the background, or black
// for a colour too close to it to tell (a white title on a panel).
inline int MeasuringGround(int colour) {
  const PaletteColour c = PaletteEntry(colour), bg = PaletteEntry(kBackgroundColour);
  const int d = std::abs(c.r - bg.r) + std::abs(c.g - bg.g) + std::abs(c.b - bg.b);
  return d >= 3 * Rendered::kFaint ? kBackgroundColour : 0;
}

// Renders `ops` on `ground` over the plane's part of `area`.
inline InkMask RenderInk(const std::vector<DrawOp>& ops, const Rect& area, int ground) {
  InkMask m;
  const Rect a = area.Intersection(kPlaneRect);
  if (ops.empty() || !(a.x1 > a.x0) || !(a.y1 > a.y0)) return m;
  m.x0 = ToPixel(a.x0) - 1;
  m.y0 = ToPixel(a.y0) - 1;
  m.w = ToPixel(a.x1) + 2 - m.x0;
  m.h = ToPixel(a.y1) + 2 - m.y0;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, m.w, m.h);
  cairo_t* cr = cairo_create(surface);
  const PaletteColour g = PaletteEntry(ground);
  cairo_set_source_rgb(cr, g.r / 255.0, g.g / 255.0, g.b / 255.0);
  cairo_paint(cr);
  PlaneTransform t;
  t.scale = kPixelsPerUnit;
  t.offsetX = -m.x0;
  t.offsetY = -m.y0;
  t.width = m.w;
  t.height = m.h;
  for (const DrawOp& op : ops) RenderOp(cr, t, op);
  cairo_destroy(cr);
  cairo_surface_flush(surface);

  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  m.ink.assign(static_cast<size_t>(m.w) * static_cast<size_t>(m.h), 0);
  m.inkX0 = m.x0 + m.w;
  m.inkY0 = m.y0 + m.h;
  m.inkX1 = m.x0;
  m.inkY1 = m.y0;
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      const std::uint32_t p = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
      const int d = std::abs(int((p >> 16) & 255) - g.r) + std::abs(int((p >> 8) & 255) - g.g) +
                    std::abs(int(p & 255) - g.b);
      if (d < Rendered::kFaint) continue;
      m.ink[static_cast<size_t>(y * m.w + x)] = 1;
      m.inkX0 = std::min(m.inkX0, m.x0 + x);
      m.inkY0 = std::min(m.inkY0, m.y0 + y);
      m.inkX1 = std::max(m.inkX1, m.x0 + x + 1);
      m.inkY1 = std::max(m.inkY1, m.y0 + y + 1);
    }
  cairo_surface_destroy(surface);
  if (m.inkX1 <= m.inkX0) m.inkX0 = m.inkX1 = m.inkY0 = m.inkY1 = 0;
  return m;
}

// How far apart two inks are: the clean pixels between their nearest
// pixels (the distance between the pixels' centres less one: 0 for pixels
// side by side, -1 for a pixel both inks), capped at `reach`; and where the
// second ink comes nearest, in logical units.
struct Spacing {
  double gap = 0;
  float x = 0, y = 0;
};
inline Spacing Gap(const InkMask& a, const InkMask& b, int reach) {
  Spacing s{static_cast<double>(reach)};
  if (a.Empty() || b.Empty()) return s;
  const int r = reach + 1;
  // The part of b's ink within reach of a's ink box.
  const int bx0 = std::max(b.inkX0, a.inkX0 - r), bx1 = std::min(b.inkX1, a.inkX1 + r);
  const int by0 = std::max(b.inkY0, a.inkY0 - r), by1 = std::min(b.inkY1, a.inkY1 + r);
  if (bx1 <= bx0 || by1 <= by0) return s;
  // For each row of a near it, the distance across to a's nearest ink pixel
  // in that row (capped at r); then for each pixel of b the nearest of those
  // rows.
  const int wx0 = bx0 - r, wx1 = bx1 + r, wy0 = by0 - r, wy1 = by1 + r;
  const int ww = wx1 - wx0;
  std::vector<int> across(static_cast<size_t>(ww) * static_cast<size_t>(wy1 - wy0), r);
  for (int y = wy0; y < wy1; ++y) {
    int* row = &across[static_cast<size_t>((y - wy0) * ww)];
    int last = -1000000;
    for (int x = wx0; x < wx1; ++x) {
      if (a.At(x, y)) last = x;
      row[x - wx0] = std::min(r, x - last);
    }
    last = 1000000;
    for (int x = wx1 - 1; x >= wx0; --x) {
      if (a.At(x, y)) last = x;
      row[x - wx0] = std::min(row[x - wx0], std::min(r, last - x));
    }
  }
  long best = static_cast<long>(r) * r;
  for (int y = by0; y < by1 && best > 0; ++y)
    for (int x = bx0; x < bx1 && best > 0; ++x) {
      if (!b.At(x, y)) continue;
      for (int dy = -r; dy <= r; ++dy) {
        const long dd = static_cast<long>(dy) * dy;
        const long dx = across[static_cast<size_t>((y + dy - wy0) * ww + (x - wx0))];
        if (dx * dx + dd >= best) continue;
        best = dx * dx + dd;
        s.x = static_cast<float>(x / kPixelsPerUnit);
        s.y = static_cast<float>(y / kPixelsPerUnit);
      }
    }
  s.gap = best == 0 ? -1 : std::min<double>(reach, std::sqrt(static_cast<double>(best)) - 1);
  return s;
}

// ---------------------------------------------------------------------------
// What the screen shows, as items (a formula, a text drawn glyph by glyph, a
// box, or any other mark), and the findings about them.

enum class ItemKind { Formula, Text, Box, Mark };

inline const char* KindName(ItemKind k) {
  switch (k) {
    case ItemKind::Formula: return "formula";
    case ItemKind::Text: return "text";
    case ItemKind::Box: return "box";
    case ItemKind::Mark: return "mark";
  }
  return "?";
}

inline const char* OpName(OpKind k) {
  switch (k) {
    case OpKind::Line: return "line";
    case OpKind::Box: return "box outline";
    case OpKind::FilledBox: return "filled box";
    case OpKind::Circle: return "circle";
    case OpKind::Arc: return "arc";
    case OpKind::Disc: return "dot";
    case OpKind::Sector: return "sector";
    case OpKind::Polyline: return "polyline";
    case OpKind::Polygon: return "polygon";
    case OpKind::Text: return "glyph";
    case OpKind::Clear: return "clear";
  }
  return "?";
}

inline std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}
inline std::uint64_t FloatBits(float f) {
  std::uint32_t u;
  const float g = f == 0 ? 0.0f : f;
  std::memcpy(&u, &g, sizeof u);
  return u;
}
// What an operation paints, as a number: its geometry and colours.
inline std::uint64_t Fingerprint(const DrawOp& op) {
  std::uint64_t h = static_cast<std::uint64_t>(op.kind) + 1;
  for (float f : {op.x1, op.y1, op.x2, op.y2, op.r, op.start, op.end}) h = Mix(h, FloatBits(f));
  for (const Point& p : op.points) h = Mix(Mix(h, FloatBits(p.x)), FloatBits(p.y));
  h = Mix(h, static_cast<std::uint64_t>(op.penWidth) << 32 | static_cast<std::uint64_t>(op.colour) << 16 |
                 static_cast<std::uint64_t>(op.fill));
  if (op.kind == OpKind::Text) {
    h = Mix(h, std::hash<std::string>{}(op.text));
    h = Mix(h, std::hash<std::string>{}(op.font.face));
    h = Mix(h, FloatBits(op.font.size) << 2 | (op.font.bold ? 1u : 0u) | (op.font.italic ? 2u : 0u));
    h = Mix(h, static_cast<std::uint64_t>(op.hs) << 16 | static_cast<std::uint64_t>(op.vs));
  }
  return h;
}

// One side of a finding, as its message names it.
struct Side {
  ItemKind kind = ItemKind::Mark;
  std::string what;  // a text, or what the mark or box is
  float x = 0, y = 0;
  int colour = 0;
};
inline std::string Describe(const Side& s) {
  std::ostringstream out;
  out << KindName(s.kind) << " ";
  if (s.kind == ItemKind::Formula || s.kind == ItemKind::Text) out << "\"" << s.what << "\"";
  else out << s.what;
  out << " at (" << s.x << ", " << s.y << ") colour " << s.colour;
  return out.str();
}

// A text that comes too close to something else.
struct Finding {
  Side text, other;
  bool inBox = false;          // measured to the inside of the border of the box it stands in
  double gap = 0;              // clean pixels between them
  float nearX = 0, nearY = 0;  // where they come nearest
  std::string sides;           // in a box: the fill on each side
  std::string where;           // the walk and the wait
};
inline std::string Describe(const Finding& f) {
  std::ostringstream out;
  out << Describe(f.text) << (f.inBox ? " inside " : " and ") << Describe(f.other) << ": "
      << (f.gap < 0 ? std::string("their inks overlap") : std::to_string(static_cast<int>(f.gap)) + " px between")
      << " (" << (f.inBox ? "16 px of fill to the border wanted; " + f.sides : std::string("8 px wanted"))
      << "), nearest at (" << f.nearX << ", " << f.nearY << "); " << f.where;
  return out.str();
}

// Whether `text` is one of the alternatives of `pattern` ("a|b|c"), each
// matched whole: "#" stands for a run of digits, "*" for anything.
inline bool MatchesAt(const std::string& pattern, size_t p, size_t end, const std::string& text, size_t t) {
  if (p == end) return t == text.size();
  if (pattern[p] == '*') {
    for (size_t u = t; u <= text.size(); ++u)
      if (MatchesAt(pattern, p + 1, end, text, u)) return true;
    return false;
  }
  if (pattern[p] == '#') {
    size_t u = t;
    while (u < text.size() && text[u] >= '0' && text[u] <= '9') ++u;
    return u > t && MatchesAt(pattern, p + 1, end, text, u);
  }
  return t < text.size() && pattern[p] == text[t] && MatchesAt(pattern, p + 1, end, text, t + 1);
}
inline bool MatchesPattern(const std::string& pattern, const std::string& text) {
  for (size_t from = 0;;) {
    const size_t bar = pattern.find('|', from);
    const size_t end = bar == std::string::npos ? pattern.size() : bar;
    if (MatchesAt(pattern, from, end, text, 0)) return true;
    if (bar == std::string::npos) return false;
    from = bar + 1;
  }
}

// A pair of inks listed as touching: a text (its markup, or its glyphs drawn
// one by one, matched by the pattern `text`), the kind of what it touches and
// what that is (matched by `other`: a text, a mark's name such as "dot", or a
// box's "W x H ..."), and why.
struct Touching {
  const char* program;
  const char* text;
  ItemKind otherKind;
  const char* other;
  const char* reason;
};
inline bool Matches(const Touching& t, const std::string& program, const Finding& f) {
  return program == t.program && t.otherKind == f.other.kind && MatchesPattern(t.text, f.text.what) &&
         MatchesPattern(t.other, f.other.what);
}

// ---------------------------------------------------------------------------
// The backend that walks a program and measures at every wait.

class ClearanceBackend : public ScriptedBackend {
 public:
  explicit ClearanceBackend(const Walk& walk) : walk_(walk) {}

  // The findings, one for each pair of inks, from the first wait that showed it.
  const std::vector<Finding>& Findings() const { return findings_; }
  // What went wrong with the walk itself: a formula drawn unlike its
  // typesetting again (its operations would be taken for another's), a
  // drill whose wait could not be played.
  const std::vector<std::string>& Faults() const { return faults_; }
  long Waits() const { return static_cast<long>(typed_.size()); }
  bool WalkUsedUp() const { return next_ >= walk_.polls.size(); }

  // The walk's keys, and the examples it asks for more of.
  std::string PollKey() override {
    const std::string key = NextKey();
    AtWait(key);
    typed_.push_back(key);
    return key;
  }

  void Draw(const DrawOp& op) override {
    if (counting_) {
      predicted_.push_back(op);
      return;
    }
    const size_t index = Ops().size();
    ScriptedBackend::Draw(op);
    NotePrompts(op);
    if (expected_ < predicted_.size()) {
      const DrawOp& want = predicted_[expected_++];
      if (!SameGeometry(want, op) || want.colour != op.colour)
        faults_.push_back("formula \"" + groups_.back().text + "\" is drawn unlike its typesetting again");
    }
    const DisplayList::Change change = list_.Add(op);
    if (change.cleared) shown_.clear();
    if (!change.kept) return;
    if (change.removed) Realign();
    shown_.push_back(index);
  }

  // A formula handed to the typesetter: typesetting it again, from the same
  // records, pen and font and with nothing drawn, tells which operations of
  // the record are its own.
  void NoteFormula(const std::string& text, float x, float y, int colour) override {
    if (counting_) return;
    ScriptedBackend::NoteFormula(text, x, y, colour);
    if (y >= kPlaneHeight) return;
    const TextPenRecord pen = TextPen;
    const int width = FE_GETDRAWWIDTH();
    const FontState font = CurrentFont();
    counting_ = true;
    predicted_.clear();
    DrawMarkup();
    counting_ = false;
    TextPen = pen;
    FE_SETDRAWWIDTH(static_cast<float>(width));
    FE_SETFONTNAME(font.face);
    FE_SETFONTSIZE(font.size);
    FE_SETFONTBOLD(font.bold ? -1 : 0);
    FE_SETFONTITALIC(font.italic ? -1 : 0);
    const size_t first = Ops().size();
    groups_.push_back(Group{text, x, y, colour, first, first + predicted_.size()});
    expected_ = 0;
  }

 private:
  struct Group {
    std::string text;
    float x, y;
    int colour;
    size_t first, end;  // its operations in the record
  };
  // What the screen shows of one item at a wait.
  struct Item {
    ItemKind kind;
    std::vector<size_t> ops;     // its operations the screen shows, in order
    std::vector<size_t> covers;  // filled boxes drawn over it later
    Side side;
    Rect reach;                  // everything it may ink
    std::uint64_t print = 0;     // what it shows, as a number
  };

  // ----- Keys.

  static bool SameCorners(const DrawOp& op, float x1, float y1, float x2, float y2) {
    return op.kind == OpKind::FilledBox && op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2;
  }
  // Whether the bottom band shows a key wait or a next-step prompt: their
  // boxes are drawn, and erased in colour 15.
  void NotePrompts(const DrawOp& op) {
    if (op.kind != OpKind::FilledBox) return;
    const Rect area = FilledArea(op);
    const bool erase = op.fill == kBackgroundColour;
    if (SameCorners(op, 96, 657, 400, 693) && op.fill == 4) anyKeyShown_ = true;
    else if (erase && area.Contains(Rect{96, 657, 400, 693})) anyKeyShown_ = false;
    if (SameCorners(op, 96, 639, 400, 675) && op.fill == 12) nextStepShown_ = true;
    else if (erase && area.Contains(Rect{96, 639, 400, 675})) nextStepShown_ = false;
  }

  std::string NextKey() {
    if (!typing_.empty()) {
      const std::string key = typing_.front();
      typing_.pop_front();
      return key;
    }
    if (playing_) {
      if (nextStepShown_) {
        if (extraLeft_ > 0) return AnotherExample();
        playing_ = false;  // the walk's own 1 ends the drill now
        return WalkKey();
      }
      if (anyKeyShown_) return "k";
      faults_.push_back("an extra example waits for something other than a key or the next-step prompt");
      throw ScriptExhausted{};
    }
    if (walk_.extra > 0 && nextStepShown_ && next_ + 1 < walk_.polls.size() && walk_.polls[next_] == "1" &&
        walk_.polls[next_ + 1] == "\r") {
      // The walk leaves a drill: more examples of it first.
      playing_ = true;
      extraLeft_ = walk_.extra;
      return AnotherExample();
    }
    return WalkKey();
  }
  std::string AnotherExample() {
    --extraLeft_;
    typing_.push_back("\r");
    return "2";
  }
  std::string WalkKey() {
    if (next_ >= walk_.polls.size()) throw ScriptExhausted{};
    return walk_.polls[next_++];
  }

  // ----- What the screen shows.

  // The display list dropped operations: keep the indices of those it kept
  // (no two kept operations paint the same pixels, so each is found by its geometry).
  void Realign() {
    const auto& entries = list_.Entries();
    std::vector<size_t> kept;
    size_t j = 0;
    for (size_t index : shown_) {
      if (j + 1 >= entries.size()) break;  // the last entry is the new operation
      if (SameGeometry(Ops()[index], entries[j].op)) {
        kept.push_back(index);
        ++j;
      }
    }
    shown_ = std::move(kept);
  }

  // The formula an operation belongs to (-1 for none).
  long GroupOf(size_t index) const {
    auto it = std::upper_bound(groups_.begin(), groups_.end(), index,
                               [](size_t i, const Group& g) { return i < g.first; });
    if (it == groups_.begin()) return -1;
    --it;
    return index < it->end ? static_cast<long>(it - groups_.begin()) : -1;
  }

  static bool IsEraser(const DrawOp& op) {
    if (op.kind == OpKind::FilledBox || op.kind == OpKind::Disc || op.kind == OpKind::Sector ||
        op.kind == OpKind::Polygon)
      return op.colour == kBackgroundColour && op.fill == kBackgroundColour;
    return op.kind != OpKind::Text && op.colour == kBackgroundColour;
  }
  static bool IsBox(const DrawOp& op) { return op.kind == OpKind::FilledBox || op.kind == OpKind::Box; }
  static bool IsText(const Item& i) { return i.kind == ItemKind::Formula || i.kind == ItemKind::Text; }

  // The bounds of an operation's ink: all it may paint, and (for a glyph)
  // its outline's box.
  const Rect& Reach(size_t index) { return Cached(reach_, index, [&] { return InkBounds(Ops()[index]); }); }
  const Rect& TightInk(size_t index) {
    return Cached(tight_, index, [&] {
      const DrawOp& op = Ops()[index];
      return op.kind == OpKind::Text ? TextInkBounds(op) : InkBounds(op);
    });
  }
  template <typename Make>
  const Rect& Cached(std::vector<std::pair<bool, Rect>>& cache, size_t index, Make make) {
    if (cache.size() <= index) cache.resize(Ops().size());
    if (!cache[index].first) cache[index] = {true, make()};
    return cache[index].second;
  }

  // Whether a filled box drawn later hides the operation: one that takes in
  // all its ink but a unit's sliver (a glyph such as ① reaches a little out
  // of its cell, past an erase that starts at the line's top).
  bool Hidden(size_t index, const std::vector<size_t>& boxes) {
    const Rect ink = TightInk(index);
    for (auto it = std::upper_bound(boxes.begin(), boxes.end(), index); it != boxes.end(); ++it) {
      const Rect area = FilledArea(Ops()[*it]);
      if (Rect{area.x0 - 1, area.y0 - 1, area.x1 + 1, area.y1 + 1}.Contains(ink)) return true;
    }
    return false;
  }

  std::vector<Item> ShownItems() {
    std::vector<Item> items;
    std::map<long, size_t> formulas;  // group -> item
    std::vector<size_t> glyphs, boxes;
    for (size_t index : shown_)
      if (Ops()[index].kind == OpKind::FilledBox) boxes.push_back(index);
    for (size_t index : shown_) {
      const DrawOp& op = Ops()[index];
      if (IsEraser(op) || Hidden(index, boxes)) continue;
      const long group = GroupOf(index);
      if (group >= 0) {
        auto [it, fresh] = formulas.try_emplace(group, items.size());
        if (fresh) {
          const Group& g = groups_[static_cast<size_t>(group)];
          items.push_back(Item{ItemKind::Formula, {}, {}, Side{ItemKind::Formula, g.text, g.x, g.y, g.colour}, {}, 0});
        }
        items[it->second].ops.push_back(index);
      } else if (op.kind == OpKind::Text) {
        glyphs.push_back(index);
      } else if (IsBox(op)) {
        std::ostringstream what;
        what << op.x2 - op.x1 << " x " << op.y2 - op.y1 << (op.kind == OpKind::Box ? " outline" : "") << ", pen "
             << op.penWidth << ", fill " << op.fill;
        items.push_back(
            Item{ItemKind::Box, {index}, {}, Side{ItemKind::Box, what.str(), op.x1, op.y1, op.colour}, {}, 0});
      } else {
        items.push_back(
            Item{ItemKind::Mark, {index}, {}, Side{ItemKind::Mark, OpName(op.kind), op.x1, op.y1, op.colour}, {}, 0});
      }
    }
    // Glyphs drawn one by one: a run of them side by side on a line, of one colour and size.
    std::sort(glyphs.begin(), glyphs.end(), [&](size_t a, size_t b) {
      const DrawOp &p = Ops()[a], &q = Ops()[b];
      return p.y1 != q.y1 ? p.y1 < q.y1 : p.x1 != q.x1 ? p.x1 < q.x1 : a < b;
    });
    std::vector<size_t> runs;
    for (size_t index : glyphs) {
      const DrawOp& op = Ops()[index];
      Item* run = nullptr;
      for (size_t r : runs) {
        const DrawOp& last = Ops()[items[r].ops.back()];
        if (last.colour == op.colour && last.font.size == op.font.size && last.vs == op.vs &&
            std::fabs(last.y1 - op.y1) <= 12 && op.x1 > last.x1 && op.x1 - last.x1 <= 60) {
          run = &items[r];
          break;
        }
      }
      if (!run) {
        runs.push_back(items.size());
        items.push_back(Item{ItemKind::Text, {}, {}, Side{ItemKind::Text, "", op.x1, op.y1, op.colour}, {}, 0});
        run = &items.back();
      }
      run->ops.push_back(index);
      run->side.what += op.text;
    }
    for (Item& item : items) {
      std::sort(item.ops.begin(), item.ops.end());
      item.reach = Reach(item.ops.front());
      for (size_t index : item.ops) {
        item.reach = item.reach.Union(Reach(index));
        item.print = Mix(item.print, Fingerprint(Ops()[index]));
      }
      item.print = Mix(item.print, static_cast<std::uint64_t>(item.kind));
      // What later filled boxes paint over is not seen.
      for (size_t box : boxes)
        if (box > item.ops.front() && FilledArea(Ops()[box]).Intersects(item.reach)) {
          item.covers.push_back(box);
          item.print = Mix(item.print, Fingerprint(Ops()[box]) + 1);
        }
    }
    return items;
  }

  // ----- Measuring.

  // A filled box drawn later, as what it hides: its area in the ground
  // colour, a pixel wider all round for the anti-aliased edge of what it
  // covers (a fringe thinner than a pixel at 1440 x 720).
  DrawOp GroundBox(size_t box, int ground) const {
    const Rect area = FilledArea(Ops()[box]);
    const float edge = static_cast<float>(1 / kPixelsPerUnit);
    DrawOp op = Ops()[box];
    op.x1 = area.x0 - edge;
    op.y1 = area.y0 - edge;
    op.x2 = area.x1 + edge;
    op.y2 = area.y1 + edge;
    op.colour = op.fill = ground;
    return op;
  }
  // The pixels an item shows within `area`: its operations drawn in turn,
  // what filled boxes drawn later cover taken away again.
  InkMask Render(const Item& item, const Rect& area) const {
    const int ground = IsText(item) ? MeasuringGround(Ops()[item.ops.front()].colour) : kBackgroundColour;
    std::vector<DrawOp> ops;
    size_t c = 0;
    for (size_t index : item.ops) {
      for (; c < item.covers.size() && item.covers[c] < index; ++c) ops.push_back(GroundBox(item.covers[c], ground));
      ops.push_back(Ops()[index]);
    }
    for (; c < item.covers.size(); ++c) ops.push_back(GroundBox(item.covers[c], ground));
    return RenderInk(ops, area, ground);
  }
  const InkMask& MaskOf(const Item& item) {
    auto it = masks_.find(item.print);
    if (it != masks_.end()) return it->second;
    return masks_.emplace(item.print, Render(item, item.reach)).first->second;
  }

  // The clean pixels from a text to another item, and whether they were
  // measured to the inside of the other's border (with the fill on each side).
  std::pair<Spacing, std::string> Measure(const Item& text, const Item& other) {
    const InkMask& a = MaskOf(text);
    if (a.Empty()) return {Spacing{kBorderClearance}, ""};
    if (other.kind != ItemKind::Box) return {Gap(a, MaskOf(other), kTextClearance), ""};
    const DrawOp& box = Ops()[other.ops.front()];
    const Rect outer = FilledArea(box);
    const bool border = box.kind == OpKind::Box || box.colour != box.fill;
    const float pen = border ? static_cast<float>(box.penWidth) : 0;
    const int ix0 = ToPixel(outer.x0 + pen), ix1 = ToPixel(outer.x1 - pen);
    const int iy0 = ToPixel(outer.y0 + pen), iy1 = ToPixel(outer.y1 - pen);
    const int cx = (a.inkX0 + a.inkX1) / 2, cy = (a.inkY0 + a.inkY1) / 2;
    // A text stands in a filled box only when drawn after it.
    const bool onTop = box.kind == OpKind::Box || other.ops.front() < text.ops.front();
    if (onTop && cx >= ix0 && cx < ix1 && cy >= iy0 && cy < iy1) {
      const int left = a.inkX0 - ix0, right = ix1 - a.inkX1, top = a.inkY0 - iy0, bottom = iy1 - a.inkY1;
      const int gap = std::min({left, right, top, bottom});
      float x = box.x1, y = box.y1;
      if (gap == right) x = box.x2;
      if (gap == bottom) y = box.y2;
      return {Spacing{static_cast<double>(std::min(gap, kBorderClearance)), x, y},
              "left " + std::to_string(left) + ", right " + std::to_string(right) + ", top " + std::to_string(top) +
                  ", bottom " + std::to_string(bottom) + " px"};
    }
    // From outside, a box shows its border, or its fill inside an unseen one;
    // it may be as large as the screen, so only its part near the text is drawn.
    const float margin = 3;
    const Rect near{text.reach.x0 - margin, text.reach.y0 - margin, text.reach.x1 + margin, text.reach.y1 + margin};
    return {Gap(a, Render(other, near.Intersection(other.reach)), kTextClearance), ""};
  }

  void AtWait(const std::string& key) {
    const std::vector<Item> items = ShownItems();
    std::unordered_set<std::uint64_t> shownPrints;
    for (const Item& i : items) shownPrints.insert(i.print);
    // Only pairs with something new since the last wait can be new.
    for (size_t f = 0; f < items.size(); ++f) {
      if (previous_.count(items[f].print)) continue;
      for (size_t o = 0; o < items.size(); ++o) {
        if (o == f) continue;
        // Two new texts are measured once, from the first of them.
        const bool otherNew = !previous_.count(items[o].print);
        if (IsText(items[f]) && !(otherNew && IsText(items[o]) && o < f)) Check(items[f], items[o], key);
        if (IsText(items[o]) && !IsText(items[f])) Check(items[o], items[f], key);
      }
    }
    previous_ = std::move(shownPrints);
    // The inks of what left the screen are not needed again soon.
    for (auto it = masks_.begin(); it != masks_.end();)
      it = previous_.count(it->first) ? std::next(it) : masks_.erase(it);
  }

  void Check(const Item& text, const Item& other, const std::string& key) {
    const float margin = 3;
    const Rect near{text.reach.x0 - margin, text.reach.y0 - margin, text.reach.x1 + margin, text.reach.y1 + margin};
    if (!near.Intersects(other.reach)) return;
    const std::uint64_t pair = IsText(other) ? Mix(std::min(text.print, other.print), std::max(text.print, other.print))
                                             : Mix(text.print, other.print + 1);
    if (!measured_.insert(pair).second) return;
    const auto [spacing, sides] = Measure(text, other);
    const bool inBox = !sides.empty();
    if (spacing.gap >= (inBox ? kBorderClearance : kTextClearance)) return;
    findings_.push_back(Finding{text.side, other.side, inBox, spacing.gap, spacing.x, spacing.y, sides, Where(key)});
  }

  std::string Where(const std::string& next) const {
    return NameOf(walk_) + ", at the wait for key " + std::to_string(typed_.size() + 1) + " (" + Escaped({next}) +
           "), after the keys '" + Escaped(typed_) + "'";
  }

  const Walk& walk_;
  size_t next_ = 0;
  std::deque<std::string> typing_;
  int extraLeft_ = 0;
  bool playing_ = false;
  bool anyKeyShown_ = false, nextStepShown_ = false;
  std::vector<std::string> typed_;

  bool counting_ = false;
  std::vector<DrawOp> predicted_;
  size_t expected_ = 0;
  std::vector<Group> groups_;
  DisplayList list_;
  std::vector<size_t> shown_;
  std::vector<std::pair<bool, Rect>> reach_, tight_;

  std::unordered_set<std::uint64_t> previous_, measured_;
  std::unordered_map<std::uint64_t, InkMask> masks_;
  std::vector<Finding> findings_;
  std::vector<std::string> faults_;
};

// ---------------------------------------------------------------------------
// Running a walk and judging what it found.

struct WalkResult {
  std::vector<Finding> findings;
  std::vector<std::string> faults;
  long waits = 0;
  int status = -1;  // the program's, or -1 when the keys ran out first
  bool usedUp = false;
};

// Runs a program from its start-up through a walk, from fresh records.
inline WalkResult WalkThrough(int (*programMain)(), const Walk& walk) {
  ResetAllRecords();
  ClearanceBackend rt(walk);
  rt.SetClock(walk.clock);
  SetRuntime(&rt);
  WalkResult result;
  try {
    result.status = programMain();
  } catch (const ScriptExhausted&) {
  }
  SetRuntime(nullptr);
  result.findings = rt.Findings();
  result.faults = rt.Faults();
  result.waits = rt.Waits();
  result.usedUp = rt.WalkUsedUp();
  return result;
}

// Expects the walk to run to its end and every finding to be listed as
// touching, with its reason; and, for the first walk at its own clock (the
// one through every screen), every entry of the list to be found.
inline void ExpectOnlyListedTouchings(const std::string& program, const Walk& walk, const WalkResult& r,
                                      const std::vector<Touching>& intended) {
  const std::vector<Walk> all = WalksOf(program);
  const bool complete = walk.extra == 0 && !all.empty() && walk.line == all.front().line;
  SCOPED_TRACE(NameOf(walk));
  EXPECT_EQ(walk.error, "");
  EXPECT_EQ(r.status, 0) << "the program did not end on the walk's last key";
  EXPECT_TRUE(r.usedUp);
  EXPECT_GT(r.waits, 40);
  for (const std::string& fault : r.faults) ADD_FAILURE() << fault;
  std::vector<bool> usedIntended(intended.size());
  for (const Finding& f : r.findings) {
    bool listed = false;
    for (size_t i = 0; i < intended.size(); ++i)
      if (Matches(intended[i], program, f)) listed = usedIntended[i] = true;
    if (!listed) ADD_FAILURE() << Describe(f);
  }
  if (!complete) return;
  for (size_t i = 0; i < intended.size(); ++i)
    if (intended[i].program == program && !usedIntended[i])
      ADD_FAILURE() << "listed as meant to touch, but no longer touching: \"" << intended[i].text << "\" and "
                    << KindName(intended[i].otherKind) << " \"" << intended[i].other << "\"";
}

}  // namespace inktest
