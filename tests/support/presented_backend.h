// A scripted backend that draws into a picture cache and, at each poll
// (where the window presents), copies what changed into a surface as the
// window's: both must then be what rendering the whole list draws, pixel
// for pixel. It notes what each present cost: the pixels copied to the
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
#include "runtime/scripted_backend.h"

namespace cachetest {

struct PresentCost {
  long copied = 0;      // pixels copied to the window's surface
  long repainted = 0;   // pixels rendered again from the list
};

class PresentedBackend : public ScriptedBackend {
 public:
  PresentedBackend(int width, int height)
      : width_(width), height_(height), surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)) {
    cache_.Fit(width, height);
  }
  ~PresentedBackend() override { SDL_FreeSurface(surface_); }
  PresentedBackend(const PresentedBackend&) = delete;
  PresentedBackend& operator=(const PresentedBackend&) = delete;

  void Draw(const DrawOp& op) override {
    ScriptedBackend::Draw(op);
    cache_.Draw(op);
  }
  std::string PollKey() override {
    Present();
    return ScriptedBackend::PollKey();
  }
  // What the window does at a wait: shows what changed, and checks it.
  void Present() {
    cache_.CopyChanged(surface_, first_);
    first_ = false;
    const PresentCost since{cache_.CopiedPixels(), cache_.RepaintedPixels()};
    costs_.push_back(PresentCost{since.copied - last_.copied, since.repainted - last_.repainted});
    last_ = since;
    cairo_surface_t* whole = RenderImage(cache_.List(), width_, height_);
    cairo_surface_t* shown = cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface_->pixels),
                                                                 CAIRO_FORMAT_RGB24, width_, height_, surface_->pitch);
    const std::string at = "at present " + std::to_string(costs_.size()) + ": ";
    if (std::string d = Difference(cache_.Picture(), whole); !d.empty()) faults_.push_back(at + "the cache: " + d);
    if (std::string d = Difference(shown, whole); !d.empty()) faults_.push_back(at + "the window: " + d);
    cairo_surface_destroy(shown);
    cairo_surface_destroy(whole);
  }

  // One a present, in order.
  const std::vector<PresentCost>& Costs() const { return costs_; }
  const std::vector<std::string>& Faults() const { return faults_; }
  long Pixels() const { return static_cast<long>(width_) * height_; }

 private:
  PictureCache cache_;
  int width_, height_;
  SDL_Surface* surface_;
  bool first_ = true;  // the window shows nothing yet
  PresentCost last_;   // the counts at the last present
  std::vector<PresentCost> costs_;
  std::vector<std::string> faults_;
};

}  // namespace cachetest
