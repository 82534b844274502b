// A scripted backend that also draws into the window's picture cache, as
// the window does, and checks at each poll (where the window presents) that
// the cache holds exactly what rendering the whole list draws.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/cairo_renderer.h"
#include "runtime/picture_cache.h"
#include "runtime/scripted_backend.h"

namespace cachetest {

// Where the two pictures differ: "" when they are the same, pixel for pixel.
inline std::string Difference(cairo_surface_t* got, cairo_surface_t* want) {
  cairo_surface_flush(want);
  const int w = cairo_image_surface_get_width(want), h = cairo_image_surface_get_height(want);
  if (cairo_image_surface_get_width(got) != w || cairo_image_surface_get_height(got) != h) return "sizes differ";
  long n = 0;
  std::string first;
  for (int y = 0; y < h; ++y) {
    const auto* a = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(got) + y * cairo_image_surface_get_stride(got));
    const auto* b = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(want) + y * cairo_image_surface_get_stride(want));
    for (int x = 0; x < w; ++x)
      if ((a[x] & 0xFFFFFF) != (b[x] & 0xFFFFFF) && n++ == 0) first = " first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
  }
  return n == 0 ? "" : std::to_string(n) + " pixels differ," + first;
}

// A backend that draws into a picture cache as the window does; at each
// poll (where the window presents) the cache must be what the whole list
// renders.
class CachedBackend : public ScriptedBackend {
 public:
  CachedBackend(int width, int height) : width_(width), height_(height) { cache_.Fit(width, height); }
  void Draw(const DrawOp& op) override {
    ScriptedBackend::Draw(op);
    cache_.Draw(op);
  }
  std::string PollKey() override {
    Check();
    return ScriptedBackend::PollKey();
  }
  void Check() {
    cairo_surface_t* whole = RenderImage(cache_.List(), width_, height_);
    const std::string difference = Difference(cache_.Picture(), whole);
    cairo_surface_destroy(whole);
    if (!difference.empty()) faults_.push_back("at poll " + std::to_string(PollCount()) + ": " + difference);
  }
  const std::vector<std::string>& Faults() const { return faults_; }

 protected:
  PictureCache& Cache() { return cache_; }
  void Fault(const std::string& what) { faults_.push_back(what); }

 private:
  PictureCache cache_;
  int width_, height_;
  std::vector<std::string> faults_;
};

}  // namespace cachetest
