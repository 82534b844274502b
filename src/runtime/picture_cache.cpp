// The picture cache, its cursor tiles, and showing it in the window (see
// picture_cache.h).
#include "runtime/picture_cache.h"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstring>

void PictureCache::Drop() {
  if (cr_) cairo_destroy(cr_);
  if (cache_) {
    cairo_surface_finish(cache_);
    cairo_surface_destroy(cache_);
  }
  if (pixels_) munmap(pixels_, bytes_);
  cr_ = nullptr;
  cache_ = nullptr;
  pixels_ = nullptr;
  bytes_ = 0;
}

// (Re)creates the cache at the window's size and renders the list into it.
void PictureCache::Rebuild(int w, int h) {
  const bool smaller = cache_ && static_cast<long>(w) * h < static_cast<long>(transform_.width) * transform_.height;
  Drop();
  std::vector<Tile>().swap(tiles_);
  // What the renderer and the window system library took for the larger
  // size goes back to the system too.
  if (smaller) malloc_trim(0);
  transform_ = PlaneTransform::Fit(w, h);
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, w);
  bytes_ = static_cast<size_t>(stride) * static_cast<size_t>(h);
  pixels_ = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pixels_ == MAP_FAILED) {
    pixels_ = nullptr;
    bytes_ = 0;
    cache_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  } else {
    cache_ = cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels_), CAIRO_FORMAT_RGB24, w, h, stride);
  }
  cr_ = cairo_create(cache_);
  RenderList(cr_, transform_, list_);
  stale_.clear();
  dirty_ = DeviceRect{0, 0, w, h};
  whole_ = true;
}

namespace {

// Adds an area to disjoint ones, taking in those it touches: the result
// holds disjoint areas, at most `most` of them (past that, one).
void AddMerged(std::vector<DeviceRect>& areas, const DeviceRect& area, size_t most) {
  if (area.Empty()) return;
  DeviceRect merged = area;
  // Taking in one area may make the result touch another: look again.
  for (bool grown = true; grown;) {
    grown = false;
    for (size_t i = 0; i < areas.size();) {
      if (merged.Intersection(areas[i]).Empty()) {
        ++i;
        continue;
      }
      merged = merged.Union(areas[i]);
      areas.erase(areas.begin() + static_cast<long>(i));
      grown = true;
    }
  }
  if (areas.size() >= most) {
    for (const DeviceRect& r : areas) merged = merged.Union(r);
    areas.clear();
  }
  areas.push_back(merged);
}

}  // namespace

void PictureCache::MarkStale(const DeviceRect& area) { AddMerged(stale_, area, kMaxStale); }

bool PictureCache::TouchesStale(const DeviceRect& area) const {
  for (const DeviceRect& r : stale_)
    if (!r.Intersection(area).Empty()) return true;
  return false;
}

void PictureCache::RenderStale(size_t count) {
  if (stale_.empty()) return;
  // Each area is rendered as far as the operations it cuts reach; areas
  // that come to overlap so are rendered as one, not twice.
  std::vector<DeviceRect> areas = stale_;
  for (bool grown = true; grown;) {
    grown = false;
    std::vector<DeviceRect> next;
    for (const DeviceRect& r : areas) {
      const DeviceRect whole = RepaintArea(transform_, list_, r, count);
      grown = grown || whole.x != r.x || whole.y != r.y || whole.w != r.w || whole.h != r.h;
      AddMerged(next, whole, kMaxStale);
    }
    areas.swap(next);
  }
  for (const DeviceRect& r : areas) dirty_ = dirty_.Union(RenderRegion(cr_, transform_, list_, r, count));
  stale_.clear();
}

cairo_surface_t* PictureCache::Picture() {
  if (!cache_) return nullptr;
  RenderStale();
  cairo_surface_flush(cache_);
  return cache_;
}

void PictureCache::Fit(int w, int h) {
  if (!cache_ || w != transform_.width || h != transform_.height) Rebuild(w, h);
}

void PictureCache::CopyTile(const DeviceRect& r, std::vector<std::uint32_t>& pixels, bool toCache) {
  cairo_surface_flush(cache_);
  unsigned char* data = cairo_image_surface_get_data(cache_);
  int stride = cairo_image_surface_get_stride(cache_);
  if (!toCache) pixels.resize(static_cast<size_t>(r.w) * r.h);
  for (int y = 0; y < r.h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + (r.y + y) * stride) + r.x;
    std::uint32_t* saved = pixels.data() + static_cast<size_t>(y) * r.w;
    if (toCache) std::memcpy(row, saved, static_cast<size_t>(r.w) * 4);
    else std::memcpy(saved, row, static_cast<size_t>(r.w) * 4);
  }
  if (toCache) cairo_surface_mark_dirty_rectangle(cache_, r.x, r.y, r.w, r.h);
}

void PictureCache::Draw(const DrawOp& op) {
  bool toggle = list_.Size() > 0 && SameGeometry(list_.Entries().back().op, op);
  DisplayList::Change change = list_.Add(op);
  if (toggle && change.kept) {
    DeviceRect area = ToDevice(transform_, change.bounds);
    for (Tile& t : tiles_)
      if (t.colour == op.colour && t.fill == op.fill && t.rect.x == area.x && t.rect.y == area.y && t.rect.w == area.w &&
          t.rect.h == area.h) {
        CopyTile(area, t.pixels, true);
        dirty_ = dirty_.Union(area);
        return;
      }
    dirty_ = dirty_.Union(RenderRegion(cr_, transform_, list_, area));
    if (tiles_.size() >= 4) tiles_.erase(tiles_.begin());
    tiles_.push_back(Tile{op.colour, op.fill, area, {}});
    CopyTile(area, tiles_.back().pixels, false);
    return;
  }
  if (change.kept || change.cleared) tiles_.clear();
  if (change.cleared) {
    PaintBackground(cr_, transform_);
    stale_.clear();
    dirty_ = DeviceRect{0, 0, transform_.width, transform_.height};
  } else if (change.kept) {
    DeviceRect area = ToDevice(transform_, change.bounds);
    // What the operation replaced must not shine through its edges: its
    // area is rendered again, with all that lies there, before it is shown.
    // An operation drawn over a stale area waits for that area first (an
    // erased screen is rendered again before the next screen is drawn on
    // it, not after).
    if (change.removed) {
      MarkStale(area);
    } else {
      if (TouchesStale(area)) RenderStale(list_.Size() - 1);
      RenderOp(cr_, transform_, op);
    }
    dirty_ = dirty_.Union(area);
  }
}

void PictureCache::Present(SDL_Window* window, int width, int height, bool exposed) {
  Fit(width, height);
  RenderStale();
  // Without a surface there is nothing to show into; the next exposure
  // asks again (a wait must not find the window forever waiting to be shown).
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) {
    whole_ = false;
    return;
  }
  if (surface->w != transform_.width || surface->h != transform_.height) {
    Rebuild(width, height);
    surface = SDL_GetWindowSurface(window);
    if (!surface) {
      whole_ = false;
      return;
    }
  }
  const bool all = exposed || whole_;
  whole_ = false;
  DeviceRect r = all ? DeviceRect{0, 0, transform_.width, transform_.height} : dirty_;
  r = r.Intersection(DeviceRect{0, 0, std::min(surface->w, transform_.width), std::min(surface->h, transform_.height)});
  dirty_ = DeviceRect{};
  if (r.Empty()) return;
  cairo_surface_flush(cache_);
  const unsigned char* src = cairo_image_surface_get_data(cache_);
  int srcPitch = cairo_image_surface_get_stride(cache_);
  unsigned char* dst = static_cast<unsigned char*>(surface->pixels);
  // Cairo's RGB24 is SDL's RGB888 (0x00RRGGBB in native order); any other
  // window format is converted.
  bool sameFormat = surface->format->format == SDL_PIXELFORMAT_RGB888;
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  bool changed = all || !sameFormat;
  if (!changed) {
    for (int y = r.y; y < r.y + r.h && !changed; ++y)
      changed = std::memcmp(src + y * srcPitch + r.x * 4, dst + y * surface->pitch + r.x * 4, static_cast<size_t>(r.w) * 4) != 0;
  }
  if (changed) {
    if (sameFormat) {
      for (int y = r.y; y < r.y + r.h; ++y)
        std::memcpy(dst + y * surface->pitch + r.x * 4, src + y * srcPitch + r.x * 4, static_cast<size_t>(r.w) * 4);
    } else {
      SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_RGB888, src + r.y * srcPitch + r.x * 4, srcPitch,
                        surface->format->format, dst + r.y * surface->pitch + r.x * surface->format->BytesPerPixel,
                        surface->pitch);
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (changed) {
    SDL_Rect rect{r.x, r.y, r.w, r.h};
    if (all) SDL_UpdateWindowSurface(window);
    else SDL_UpdateWindowSurfaceRects(window, &rect, 1);
    ++presents_;
  }
}
