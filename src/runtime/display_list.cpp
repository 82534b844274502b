#include "runtime/display_list.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>

#include "runtime/cairo_renderer.h"
#include "runtime/text.h"

namespace {

constexpr float kAntiAliasMargin = 1;
// Glyph extents are close, not exact (scaled metrics, synthetic bold): a
// little room for them and for the rasteriser.
constexpr float kTextMargin = 0.5f;
constexpr float kTextMarginPerEm = 0.03f;

Rect Around(float x0, float y0, float x1, float y1, float grow) {
  return Rect{std::min(x0, x1) - grow, std::min(y0, y1) - grow, std::max(x0, x1) + grow, std::max(y0, y1) + grow};
}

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

Rect Rect::Union(const Rect& o) const {
  return Rect{std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

Rect Rect::Intersection(const Rect& o) const {
  return Rect{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

FaceMetrics FaceMetricsFor(const std::string& face) {
  if (face == "ｺﾞｼｯｸ" || face == "ゴシック") return FaceMetrics{true, 1, 1};
  if (face == "Times New Roman") return FaceMetrics{false, 0.64f, 1.05f, 1.095f};
  if (face == "MT Extra") return FaceMetrics{false, 0.57f, 1.0f};
  return FaceMetrics{};
}

Rect InkBounds(const DrawOp& op) {
  float pen = static_cast<float>(op.penWidth);
  float half = pen / 2 + kAntiAliasMargin;
  switch (op.kind) {
    case OpKind::Line:
      return Around(op.x1, op.y1, op.x2, op.y2, half);
    case OpKind::Box:
    case OpKind::FilledBox: {
      // A border lies inside the corner rectangle unless the box is too
      // small for it; the rectangle's own edges need no margin.
      Rect area = FilledArea(op);
      bool border = op.kind == OpKind::Box || op.colour != op.fill;
      if (border && (area.x1 - area.x0 <= pen || area.y1 - area.y0 <= pen)) return Around(area.x0, area.y0, area.x1, area.y1, pen / 2);
      return area;
    }
    case OpKind::Circle:
    case OpKind::Arc:
    case OpKind::Disc:
    case OpKind::Sector:
      return Around(op.x1 - op.r, op.y1 - op.r, op.x1 + op.r, op.y1 + op.r, half);
    case OpKind::Polyline:
    case OpKind::Polygon: {
      if (op.points.empty()) return Rect{};
      Rect r{op.points[0].x, op.points[0].y, op.points[0].x, op.points[0].y};
      for (const Point& p : op.points) r = r.Union(Rect{p.x, p.y, p.x, p.y});
      return Around(r.x0, r.y0, r.x1, r.y1, half);
    }
    case OpKind::Text: {
      // A quick estimate first: the measuring line is far outside.
      FaceMetrics face = FaceMetricsFor(op.font.face);
      float emX = op.font.size * static_cast<float>(op.hs) * face.scaleX;
      float emY = op.font.size * static_cast<float>(op.vs) * face.scaleY;
      float width = emX * static_cast<float>(op.text.size() + 1);
      Rect rough{op.x1 - emX, op.y1 - emY, op.x1 + width, op.y1 + 2 * emY};
      if (!rough.Intersects(kPlaneRect)) return rough;
      Rect ink = TextInkBounds(op);
      return Around(ink.x0, ink.y0, ink.x1, ink.y1, kTextMargin + kTextMarginPerEm * std::max(emX, emY));
    }
    case OpKind::Clear:
      return Rect{-1e30f, -1e30f, 1e30f, 1e30f};
  }
  return Rect{};
}

Rect FilledArea(const DrawOp& op) {
  return Rect{std::min(op.x1, op.x2), std::min(op.y1, op.y2), std::max(op.x1, op.x2), std::max(op.y1, op.y2)};
}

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

DisplayList::Change DisplayList::Add(const DrawOp& op) {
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

  auto covered = [&](const Entry& e) {
    if (e.key == entry.key && SameGeometry(e.op, op)) return true;
    // A radical's overline is drawn again, longer, after every glyph: the
    // longer copy replaces the shorter, whose repeated anti-aliased edges
    // would otherwise make the line's start look thicker.
    if (LiesOnLongerLine(e.op, op)) return true;
    return op.kind == OpKind::FilledBox && FilledArea(op).Contains(e.bounds);
  };
  auto end = std::remove_if(entries_.begin(), entries_.end(), covered);
  change.removed = end != entries_.end();
  entries_.erase(end, entries_.end());
  entries_.push_back(std::move(entry));
  change.kept = true;
  return change;
}
