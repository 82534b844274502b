#include "runtime/cairo_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "runtime/font_metrics.h"
#include "runtime/palette.h"

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// ---------------------------------------------------------------------------
// Drawing

void SetColour(cairo_t* cr, int colour) {
  PaletteColour c = PaletteEntry(colour);
  cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

void DrawText(cairo_t* cr, const DrawOp& op) {
  cairo_set_font_options(cr, FontOptions());
  SetColour(cr, op.colour);
  for (PlacedGlyph& g : LayOutText(op)) {
    cairo_set_font_face(cr, g.face);
    cairo_set_font_matrix(cr, &g.matrix);
    cairo_show_glyphs(cr, &g.glyph, 1);
  }
}

void RectPath(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_rectangle(cr, std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0));
}

// A box outline that stays inside the corner rectangle.
void InsetOutline(cairo_t* cr, const DrawOp& op, double lw, int colour) {
  double x0 = std::min(op.x1, op.x2), x1 = std::max(op.x1, op.x2);
  double y0 = std::min(op.y1, op.y2), y1 = std::max(op.y1, op.y2);
  SetColour(cr, colour);
  if (x1 - x0 <= lw || y1 - y0 <= lw) {
    // Too small for a hole: the border fills it, at least one pen wide.
    double w = std::max(x1 - x0, lw), h = std::max(y1 - y0, lw);
    cairo_rectangle(cr, (x0 + x1 - w) / 2, (y0 + y1 - h) / 2, w, h);
    cairo_fill(cr);
    return;
  }
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_rectangle(cr, x0 + lw / 2, y0 + lw / 2, x1 - x0 - lw, y1 - y0 - lw);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
}

void CirclePath(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, kTurn);
  cairo_close_path(cr);
}

void DrawShape(cairo_t* cr, const PlaneTransform& t, const DrawOp& op) {
  double lw = std::max(static_cast<double>(op.penWidth), 1.0 / t.scale);
  cairo_set_line_width(cr, lw);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  switch (op.kind) {
    case OpKind::Line:
      SetColour(cr, op.colour);
      cairo_move_to(cr, op.x1, op.y1);
      cairo_line_to(cr, op.x2, op.y2);
      cairo_stroke(cr);
      break;
    case OpKind::Box:
      InsetOutline(cr, op, lw, op.colour);
      break;
    case OpKind::FilledBox:
      SetColour(cr, op.fill);
      RectPath(cr, op.x1, op.y1, op.x2, op.y2);
      cairo_fill(cr);
      if (op.colour != op.fill) InsetOutline(cr, op, lw, op.colour);
      break;
    case OpKind::Circle:
      SetColour(cr, op.colour);
      if (op.r <= lw / 2) {
        CirclePath(cr, op.x1, op.y1, op.r + lw / 2);
        cairo_fill(cr);
      } else {
        CirclePath(cr, op.x1, op.y1, op.r);
        cairo_stroke(cr);
      }
      break;
    case OpKind::Arc:
      SetColour(cr, op.colour);
      cairo_new_sub_path(cr);
      cairo_arc(cr, op.x1, op.y1, op.r, op.start * kTurn, op.end * kTurn);
      cairo_stroke(cr);
      break;
    case OpKind::Disc:
      // The edge is a stroke of the pen width, centred on the circle: the
      // disc's ink reaches r + w/2, its fill r - w/2. A tiny disc is a dot.
      SetColour(cr, op.colour);
      CirclePath(cr, op.x1, op.y1, op.r + lw / 2);
      cairo_fill(cr);
      if (op.fill != op.colour && op.r > lw / 2) {
        SetColour(cr, op.fill);
        CirclePath(cr, op.x1, op.y1, op.r - lw / 2);
        cairo_fill(cr);
      }
      break;
    case OpKind::Sector:
      cairo_move_to(cr, op.x1, op.y1);
      cairo_arc(cr, op.x1, op.y1, op.r, op.start * kTurn, op.end * kTurn);
      cairo_close_path(cr);
      SetColour(cr, op.fill);
      cairo_fill_preserve(cr);
      SetColour(cr, op.colour);
      cairo_stroke(cr);
      break;
    case OpKind::Polyline:
    case OpKind::Polygon: {
      if (op.points.empty()) break;
      cairo_move_to(cr, op.points[0].x, op.points[0].y);
      for (size_t i = 1; i < op.points.size(); ++i) cairo_line_to(cr, op.points[i].x, op.points[i].y);
      if (op.points.size() == 1) cairo_line_to(cr, op.points[0].x, op.points[0].y);
      if (op.kind == OpKind::Polygon) {
        cairo_close_path(cr);
        SetColour(cr, op.fill);
        cairo_fill_preserve(cr);
      }
      SetColour(cr, op.colour);
      cairo_stroke(cr);
      break;
    }
    case OpKind::Text:
      DrawText(cr, op);
      break;
    case OpKind::Clear:
      SetColour(cr, kBackgroundColour);
      cairo_paint(cr);
      break;
  }
}

}  // namespace

PlaneTransform PlaneTransform::Fit(int width, int height) {
  PlaneTransform t;
  t.width = std::max(width, 1);
  t.height = std::max(height, 1);
  t.scale = std::min(t.width / static_cast<double>(kPlaneWidth), t.height / static_cast<double>(kPlaneHeight));
  t.offsetX = std::floor((t.width - kPlaneWidth * t.scale) / 2);
  t.offsetY = std::floor((t.height - kPlaneHeight * t.scale) / 2);
  return t;
}

DeviceRect DeviceRect::Union(const DeviceRect& o) const {
  if (Empty()) return o;
  if (o.Empty()) return *this;
  int nx = std::min(x, o.x), ny = std::min(y, o.y);
  int ex = std::max(x + w, o.x + o.w), ey = std::max(y + h, o.y + o.h);
  return DeviceRect{nx, ny, ex - nx, ey - ny};
}

DeviceRect DeviceRect::Intersection(const DeviceRect& o) const {
  int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
  if (x1 <= x0 || y1 <= y0) return DeviceRect{};
  return DeviceRect{x0, y0, x1 - x0, y1 - y0};
}

std::array<DeviceRect, 4> Outside(const DeviceRect& area, const DeviceRect& hole) {
  const DeviceRect k = hole.Intersection(area);
  if (k.Empty()) return {area, DeviceRect{}, DeviceRect{}, DeviceRect{}};
  return {DeviceRect{area.x, area.y, area.w, k.y - area.y},
          DeviceRect{area.x, k.y + k.h, area.w, area.y + area.h - k.y - k.h},
          DeviceRect{area.x, k.y, k.x - area.x, k.h},
          DeviceRect{k.x + k.w, k.y, area.x + area.w - k.x - k.w, k.h}};
}

DeviceRect ToDevice(const PlaneTransform& t, const Rect& r) {
  Rect c = r.Intersection(kPlaneRect);
  if (c.x1 <= c.x0 || c.y1 <= c.y0) return DeviceRect{};
  int x0 = std::max(0, static_cast<int>(std::floor(t.DeviceX(c.x0))) - 1);
  int y0 = std::max(0, static_cast<int>(std::floor(t.DeviceY(c.y0))) - 1);
  int x1 = std::min(t.width, static_cast<int>(std::ceil(t.DeviceX(c.x1))) + 1);
  int y1 = std::min(t.height, static_cast<int>(std::ceil(t.DeviceY(c.y1))) + 1);
  if (x1 <= x0 || y1 <= y0) return DeviceRect{};
  return DeviceRect{x0, y0, x1 - x0, y1 - y0};
}

void PaintBackground(cairo_t* cr, const PlaneTransform&) {
  cairo_save(cr);
  SetColour(cr, kBackgroundColour);
  cairo_paint(cr);
  cairo_restore(cr);
}

void RenderOp(cairo_t* cr, const PlaneTransform& t, const DrawOp& op) {
  cairo_save(cr);
  cairo_translate(cr, t.offsetX, t.offsetY);
  cairo_scale(cr, t.scale, t.scale);
  cairo_rectangle(cr, 0, 0, kPlaneWidth, kPlaneHeight);
  cairo_clip(cr);
  cairo_new_path(cr);
  DrawShape(cr, t, op);
  cairo_restore(cr);
}

void RenderList(cairo_t* cr, const PlaneTransform& t, const DisplayList& list) {
  PaintBackground(cr, t);
  for (const DisplayList::Entry& e : list.Entries()) RenderOp(cr, t, e.op);
}

namespace {

// The logical rectangle that a device region shows (one pixel more all round).
Rect LogicalArea(const PlaneTransform& t, const DeviceRect& region) {
  return Rect{static_cast<float>((region.x - 1 - t.offsetX) / t.scale), static_cast<float>((region.y - 1 - t.offsetY) / t.scale),
              static_cast<float>((region.x + region.w + 1 - t.offsetX) / t.scale),
              static_cast<float>((region.y + region.h + 1 - t.offsetY) / t.scale)};
}

// Whether a clip that cuts the operation leaves its pixels inside the clip
// as they are without it: so for boxes and horizontal or vertical lines.
// Cairo rasterises a curve, a slanted edge or a glyph cut by a clip
// differently (a few levels at an anti-aliased edge, whole rows of a bold
// glyph's edge). Nor is any operation that reaches an edge of the plane
// falling within a pixel (a window of odd width): Cairo draws what that
// clip cuts with other edges than what a clip of whole pixels cuts.
bool ExactWhenCut(const PlaneTransform& t, const DisplayList::Entry& e) {
  auto withinPixel = [](double edge) { return std::fabs(edge - std::round(edge)) > 1e-6; };
  if ((e.bounds.x0 <= 0 && withinPixel(t.DeviceX(0))) || (e.bounds.y0 <= 0 && withinPixel(t.DeviceY(0))) ||
      (e.bounds.x1 >= kPlaneWidth && withinPixel(t.DeviceX(kPlaneWidth))) ||
      (e.bounds.y1 >= kPlaneHeight && withinPixel(t.DeviceY(kPlaneHeight))))
    return false;
  switch (e.op.kind) {
    case OpKind::Box:
    case OpKind::FilledBox:
    case OpKind::Clear: return true;
    case OpKind::Line: return e.op.x1 == e.op.x2 || e.op.y1 == e.op.y2;
    default: return false;
  }
}

// The pixels of `area` that lie outside `keep`, copied out of an image
// surface and back.
class PixelsAround {
 public:
  PixelsAround(cairo_surface_t* surface, const DeviceRect& area, const DeviceRect& keep)
      : surface_(surface), bands_(Outside(area, keep)) {
    size_t n = 0;
    for (const DeviceRect& b : bands_)
      if (!b.Empty()) n += static_cast<size_t>(b.w) * static_cast<size_t>(b.h);
    pixels_.resize(n);
    Copy(false);
  }
  void PutBack() { Copy(true); }

 private:
  void Copy(bool back) {
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    std::uint32_t* saved = pixels_.data();
    for (const DeviceRect& b : bands_) {
      if (b.Empty()) continue;
      for (int y = b.y; y < b.y + b.h; ++y, saved += b.w) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<long>(y) * stride) + b.x;
        if (back) std::copy(saved, saved + b.w, row);
        else std::copy(row, row + b.w, saved);
      }
      if (back) cairo_surface_mark_dirty_rectangle(surface_, b.x, b.y, b.w, b.h);
    }
  }

  cairo_surface_t* surface_;
  std::array<DeviceRect, 4> bands_;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace

DeviceRect RenderRegion(cairo_t* cr, const PlaneTransform& t, const DisplayList& list, const DeviceRect& region,
                        size_t count) {
  const DeviceRect area = region.Intersection(DeviceRect{0, 0, t.width, t.height});
  if (area.Empty()) return area;
  const Rect logical = LogicalArea(t, area);
  const size_t n = std::min(count, list.Size());
  // The clip takes in whole every operation that a cut would change.
  DeviceRect clip = area;
  for (size_t i = 0; i < n; ++i) {
    const DisplayList::Entry& e = list.Entries()[i];
    if (e.bounds.Intersects(logical) && !ExactWhenCut(t, e)) clip = clip.Union(ToDevice(t, e.bounds));
  }
  // Beyond the region, only the operations that touch it are drawn: what
  // they leave there is wrong, and the pixels are put back.
  PixelsAround around(cairo_get_target(cr), clip, area);
  cairo_save(cr);
  cairo_rectangle(cr, clip.x, clip.y, clip.w, clip.h);
  cairo_clip(cr);
  PaintBackground(cr, t);
  for (size_t i = 0; i < n; ++i)
    if (list.Entries()[i].bounds.Intersects(logical)) RenderOp(cr, t, list.Entries()[i].op);
  cairo_restore(cr);
  around.PutBack();
  return area;
}

cairo_surface_t* RenderImage(const DisplayList& list, int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(width, 1), std::max(height, 1));
  cairo_t* cr = cairo_create(surface);
  RenderList(cr, PlaneTransform::Fit(width, height), list);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}
