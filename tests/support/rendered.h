// Drawing operations rendered with the Cairo renderer into an image of one
// logical area, at a fixed number of pixels a unit, for the tests that look
// at what the learner sees: which pixels are inked and where they lie.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "runtime/cairo_renderer.h"
#include "runtime/palette.h"
#include "runtime/plane.h"
#include "runtime/runtime.h"

class Rendered {
 public:
  // The operations from `first` on, on the background.
  Rendered(const std::vector<DrawOp>& ops, const Rect& area, double pixelsPerUnit = 8, size_t first = 0)
      : area_(area), scale_(pixelsPerUnit) {
    width_ = static_cast<int>((area.x1 - area.x0) * scale_);
    height_ = static_cast<int>((area.y1 - area.y0) * scale_);
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_);
    cairo_t* cr = cairo_create(surface_);
    PlaneTransform t;
    t.scale = scale_;
    t.offsetX = -area.x0 * scale_;
    t.offsetY = -area.y0 * scale_;
    t.width = width_;
    t.height = height_;
    PaintBackground(cr, t);
    for (size_t i = first; i < ops.size(); ++i) RenderOp(cr, t, ops[i]);
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
  }
  ~Rendered() { cairo_surface_destroy(surface_); }
  Rendered(const Rendered&) = delete;
  Rendered& operator=(const Rendered&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The logical point of a pixel's corner.
  float X(int px) const { return static_cast<float>(area_.x0 + px / scale_); }
  float Y(int py) const { return static_cast<float>(area_.y0 + py / scale_); }
  double Scale() const { return scale_; }

  // The distance of a pixel from a colour: the sum of the channels' differences.
  int DistanceTo(int px, int py, PaletteColour c) const {
    const std::uint32_t p = Pixel(px, py);
    return std::abs(int((p >> 16) & 255) - c.r) + std::abs(int((p >> 8) & 255) - c.g) + std::abs(int(p & 255) - c.b);
  }
  bool SameAs(const Rendered& other, int px, int py) const { return Pixel(px, py) == other.Pixel(px, py); }

  // The box around every pixel painted noticeably (a faint fringe of
  // anti-aliasing aside), in logical units; empty when nothing is painted.
  Rect InkBox() const {
    const PaletteColour bg = PaletteEntry(kBackgroundColour);
    int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        if (DistanceTo(x, y, bg) < kFaint) continue;
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
    if (x1 < 0) return Rect{};
    return Rect{X(x0), Y(y0), X(x1 + 1), Y(y1 + 1)};
  }

  // What counts as a faint fringe: a summed difference below this.
  static constexpr int kFaint = 48;

 private:
  std::uint32_t Pixel(int px, int py) const {
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    return *reinterpret_cast<const std::uint32_t*>(data + py * cairo_image_surface_get_stride(surface_) + px * 4);
  }

  Rect area_;
  double scale_;
  int width_ = 0, height_ = 0;
  cairo_surface_t* surface_ = nullptr;
};
