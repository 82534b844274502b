// A cached backend (cached_backend.h) that, at each poll, also copies what
// changed into a surface as the window's, as the window presents: both the
// cache and the surface must then be what rendering the whole list draws,
// pixel for pixel. It notes what each present cost: the pixels copied to the
// surface and the pixels rendered again from the list since the present
// before (as operations were drawn, and for the present itself).
#pragma once

#include <SDL.h>
#include <cairo.h>

#include <string>
#include <vector>

#include "cached_backend.h"
#include "runtime/cairo_renderer.h"
#include "runtime/picture_cache.h"

namespace cachetest {

struct PresentCost {
  long copied = 0;     // pixels copied to the window's surface
  long repainted = 0;  // pixels rendered again from the list
};

class PresentedBackend : public CachedBackend {
 public:
  PresentedBackend(int width, int height)
      : CachedBackend(width, height),
        width_(width),
        height_(height),
        surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)) {}
  ~PresentedBackend() override { SDL_FreeSurface(surface_); }
  PresentedBackend(const PresentedBackend&) = delete;
  PresentedBackend& operator=(const PresentedBackend&) = delete;

  std::string PollKey() override {
    Present();
    return ScriptedBackend::PollKey();
  }
  // What the window does at a wait: shows what changed; then both pictures
  // are checked.
  void Present() {
    Cache().CopyChanged(surface_, first_);
    first_ = false;
    const PresentCost since{Cache().CopiedPixels(), Cache().RepaintedPixels()};
    costs_.push_back(PresentCost{since.copied - last_.copied, since.repainted - last_.repainted});
    last_ = since;
    Check();
    cairo_surface_t* whole = RenderImage(Cache().List(), width_, height_);
    cairo_surface_t* shown = cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface_->pixels),
                                                                 CAIRO_FORMAT_RGB24, width_, height_, surface_->pitch);
    if (std::string d = Difference(shown, whole); !d.empty())
      Fault("at present " + std::to_string(costs_.size()) + ", the window: " + d);
    cairo_surface_destroy(shown);
    cairo_surface_destroy(whole);
  }

  // One a present, in order.
  const std::vector<PresentCost>& Costs() const { return costs_; }
  long Pixels() const { return static_cast<long>(width_) * height_; }

 private:
  int width_, height_;
  SDL_Surface* surface_;
  bool first_ = true;  // the window shows nothing yet
  PresentCost last_;   // the counts at the last present
  std::vector<PresentCost> costs_;
};

}  // namespace cachetest
