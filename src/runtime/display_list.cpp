#include "runtime/display_list.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>

namespace {

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

std::uint64_t Bits(float f) { return std::bit_cast<std::uint32_t>(f == 0 ? 0.0f : f); }

std::uint64_t GeometryKey(const DrawOp& op) {
  std::uint64_t h = static_cast<std::uint64_t>(op.kind) + 1;
  for (float f : {op.x1, op.y1, op.x2, op.y2, op.r, op.start, op.end}) h = Mix(h, Bits(f));
  h = Mix(h, static_cast<std::uint64_t>(op.penWidth));
  for (const Point& p : op.points) h = Mix(Mix(h, Bits(p.x)), Bits(p.y));
  if (op.kind == OpKind::Text) {
    h = Mix(h, std::hash<std::string>{}(op.text));
    h = Mix(h, std::hash<std::string>{}(op.font.face));
    h = Mix(h, Bits(op.font.size));
    h = Mix(h, (op.font.bold ? 1u : 0u) | (op.font.italic ? 2u : 0u));
    h = Mix(h, static_cast<std::uint64_t>(op.hs) << 16 | static_cast<std::uint64_t>(op.vs));
  }
  return h;
}

}  // namespace

bool SameGeometry(const DrawOp& a, const DrawOp& b) {
  if (a.kind != b.kind || a.x1 != b.x1 || a.y1 != b.y1 || a.x2 != b.x2 || a.y2 != b.y2 || a.r != b.r ||
      a.start != b.start || a.end != b.end || a.penWidth != b.penWidth || a.points.size() != b.points.size())
    return false;
  for (size_t i = 0; i < a.points.size(); ++i)
    if (a.points[i].x != b.points[i].x || a.points[i].y != b.points[i].y) return false;
  if (a.kind == OpKind::Text)
    return a.text == b.text && a.font == b.font && a.hs == b.hs && a.vs == b.vs;
  return true;
}

namespace {

// True when `line` lies on `longer` (both horizontal or both vertical, same
// colour and pen width) and covers no more of it.
bool LiesOnLongerLine(const DrawOp& line, const DrawOp& longer) {
  if (line.kind != OpKind::Line || longer.kind != OpKind::Line) return false;
  if (line.colour != longer.colour || line.penWidth != longer.penWidth) return false;
  auto within = [](float a0, float a1, float b0, float b1) {
    return std::min(a0, a1) >= std::min(b0, b1) && std::max(a0, a1) <= std::max(b0, b1);
  };
  if (line.y1 == line.y2 && longer.y1 == longer.y2 && line.y1 == longer.y1) return within(line.x1, line.x2, longer.x1, longer.x2);
  if (line.x1 == line.x2 && longer.x1 == longer.x2 && line.x1 == longer.x1) return within(line.y1, line.y2, longer.y1, longer.y2);
  return false;
}

}  // namespace

DisplayList::Change DisplayList::Add(const DrawOp& op, const std::function<void(const Entry&)>& dropped) {
  Change change;
  if (op.kind == OpKind::Clear) {
    entries_.clear();
    change.cleared = true;
    change.bounds = kPlaneRect;
    return change;
  }
  Rect ink = InkBounds(op);
  change.bounds = ink;
  if (!ink.Intersects(kPlaneRect)) return change;
  // Only the part inside the plane can ever be seen.
  Entry entry{op, ink.Intersection(kPlaneRect), GeometryKey(op)};

  // What the operation itself allows is asked once, not for every entry:
  // the list is walked for every operation drawn.
  const bool straightLine = op.kind == OpKind::Line && (op.x1 == op.x2 || op.y1 == op.y2);
  const bool filledBox = op.kind == OpKind::FilledBox;
  const Rect filled = filledBox ? FilledArea(op) : Rect{};
  auto covered = [&](const Entry& e) {
    if (e.key == entry.key && SameGeometry(e.op, op)) return true;
    // A radical's overline is drawn again, longer, after every glyph: the
    // longer copy replaces the shorter, whose repeated anti-aliased edges
    // would otherwise make the line's start look thicker.
    if (straightLine && LiesOnLongerLine(e.op, op)) return true;
    return filledBox && filled.Contains(e.bounds);
  };
  size_t kept = 0;
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (covered(e)) {
      if (dropped) dropped(e);
      change.removed = true;
      continue;
    }
    if (kept != i) entries_[kept] = std::move(e);
    ++kept;
  }
  entries_.erase(entries_.begin() + static_cast<long>(kept), entries_.end());
  entries_.push_back(std::move(entry));
  change.kept = true;
  return change;
}
