// The picture cache, its cursor tiles, and showing it in the window (see
// picture_cache.h).
#include "runtime/picture_cache.h"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "runtime/palette.h"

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
  dirty_.assign(1, DeviceRect{0, 0, w, h});
  whole_ = true;
}

namespace {

long Area(const DeviceRect& r) { return r.Empty() ? 0 : static_cast<long>(r.w) * r.h; }

// Takes into `merged` every area that it overlaps, until it overlaps none.
void TakeIn(std::vector<DeviceRect>& areas, DeviceRect& merged) {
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
}

// Adds an area to disjoint ones, at most `most` of them. An area that
// overlaps one is joined to it when the union takes in little besides the
// two (the dots of an arc become one area, whose operations are rendered
// once), or when there are `most` already; else only its parts beside it
// are added (the bands of a frame stay bands, not the rectangle around
// them). Past `most`, the new area joins the one whose union with it takes
// in least besides them.
void AddMerged(std::vector<DeviceRect>& areas, const DeviceRect& area, size_t most) {
  constexpr long kLittle = 128 * 128;  // pixels
  if (area.Empty()) return;
  for (size_t i = 0; i < areas.size(); ++i) {
    if (areas[i].Intersection(area).Empty()) continue;
    const DeviceRect both = areas[i].Union(area);
    if (areas.size() >= most || Area(both) <= Area(areas[i]) + Area(area) + kLittle) {
      areas.erase(areas.begin() + static_cast<long>(i));
      AddMerged(areas, both, most);
    } else {
      const DeviceRect there = areas[i];
      for (const DeviceRect& part : Outside(area, there)) AddMerged(areas, part, most);
    }
    return;
  }
  if (areas.size() < most) {
    areas.push_back(area);
    return;
  }
  size_t closest = 0;
  long least = -1;
  for (size_t i = 0; i < areas.size(); ++i) {
    const long waste = Area(areas[i].Union(area)) - Area(areas[i]) - Area(area);
    if (least < 0 || waste < least) least = waste, closest = i;
  }
  DeviceRect merged = area.Union(areas[closest]);
  areas.erase(areas.begin() + static_cast<long>(closest));
  TakeIn(areas, merged);
  areas.push_back(merged);
}

// The pixel border that an edge at `x` (device space) may come to, rounded
// towards `side` (+1 up, -1 down): Cairo places edges at 1/256 of a pixel,
// so one within a hair of a border lies on it, and any other may move by
// half a step either way.
int Border(double x, int side) {
  const double n = std::round(x);
  if (std::fabs(x - n) < 1e-6) return static_cast<int>(n);
  return static_cast<int>(side > 0 ? std::ceil(x + 1.0 / 512) : std::floor(x - 1.0 / 512));
}

// A box all in the background colour: it paints no ink.
bool Erases(const DrawOp& op) {
  return op.kind == OpKind::FilledBox && op.fill == kBackgroundColour && op.colour == kBackgroundColour;
}

bool Inside(const DeviceRect& outer, const DeviceRect& inner) {
  return inner.Empty() || (inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
                           inner.y + inner.h <= outer.y + outer.h);
}

}  // namespace

void PictureCache::MarkStale(const DeviceRect& area) {
  AddMerged(stale_, area, kMaxStale);
  MarkChanged(area);
}

void PictureCache::MarkChanged(const DeviceRect& area) { AddMerged(dirty_, area, kMaxChanged); }

DeviceRect PictureCache::PlanePixels() const {
  const int x0 = static_cast<int>(std::floor(transform_.DeviceX(0))), y0 = static_cast<int>(std::floor(transform_.DeviceY(0)));
  const int x1 = static_cast<int>(std::ceil(transform_.DeviceX(kPlaneWidth)));
  const int y1 = static_cast<int>(std::ceil(transform_.DeviceY(kPlaneHeight)));
  return DeviceRect{x0, y0, x1 - x0, y1 - y0}.Intersection(DeviceRect{0, 0, transform_.width, transform_.height});
}

DeviceRect PictureCache::CoveredPixels(const DrawOp& op) const {
  if (op.kind != OpKind::FilledBox) return DeviceRect{};
  const Rect r = FilledArea(op).Intersection(kPlaneRect);
  const int x0 = Border(transform_.DeviceX(r.x0), 1), y0 = Border(transform_.DeviceY(r.y0), 1);
  const int x1 = Border(transform_.DeviceX(r.x1), -1), y1 = Border(transform_.DeviceY(r.y1), -1);
  if (x1 <= x0 || y1 <= y0) return DeviceRect{};
  return DeviceRect{x0, y0, x1 - x0, y1 - y0}.Intersection(DeviceRect{0, 0, transform_.width, transform_.height});
}

// The ink of a box filled without a border ends at its edges; any other
// (a border is a stroke, whose anti-aliasing may reach a hair beyond them)
// keeps the pixel of margin that it is given everywhere here.
DeviceRect PictureCache::Footprint(const DisplayList::Entry& e) const {
  DeviceRect r;
  if (e.op.kind == OpKind::FilledBox && e.op.colour == e.op.fill) {
    const int x0 = Border(transform_.DeviceX(e.bounds.x0), -1), y0 = Border(transform_.DeviceY(e.bounds.y0), -1);
    const int x1 = Border(transform_.DeviceX(e.bounds.x1), 1), y1 = Border(transform_.DeviceY(e.bounds.y1), 1);
    r = DeviceRect{x0, y0, x1 - x0, y1 - y0};
  } else {
    r = ToDevice(transform_, e.bounds);
  }
  return r.Intersection(PlanePixels());
}

DeviceRect PictureCache::OutlineHole(const DrawOp& op) const {
  if (op.kind != OpKind::Box) return DeviceRect{};
  // The border is a pen wide inside the corner rectangle (never thinner
  // than a pixel), a pixel more for the edge of its anti-aliasing.
  const double pen = std::max(static_cast<double>(op.penWidth), 1.0 / transform_.scale) + 1.0 / transform_.scale;
  const Rect r = FilledArea(op);
  const int x0 = Border(transform_.DeviceX(r.x0 + pen), 1), y0 = Border(transform_.DeviceY(r.y0 + pen), 1);
  const int x1 = Border(transform_.DeviceX(r.x1 - pen), -1), y1 = Border(transform_.DeviceY(r.y1 - pen), -1);
  if (x1 <= x0 || y1 <= y0) return DeviceRect{};
  return DeviceRect{x0, y0, x1 - x0, y1 - y0};
}

void PictureCache::NoteInk(const DisplayList::Entry& e, const DeviceRect& footprint, std::vector<DeviceRect>& inked) const {
  if (Erases(e.op)) return;
  for (const DeviceRect& band : Outside(footprint, OutlineHole(e.op)))
    if (!band.Empty()) inked.push_back(band);
}

void PictureCache::DropStaleWithin(const DeviceRect& covered) {
  if (covered.Empty()) return;
  const DeviceRect plane = PlanePixels();
  std::erase_if(stale_, [&](const DeviceRect& r) { return Inside(covered, r.Intersection(plane)); });
}

bool PictureCache::TouchesStale(const DeviceRect& area) const {
  for (const DeviceRect& r : stale_)
    if (!r.Intersection(area).Empty()) return true;
  return false;
}

DeviceRect PictureCache::Repaint(const DeviceRect& region, size_t count) {
  const DeviceRect area = RenderRegion(cr_, transform_, list_, region, count);
  repainted_ += Area(area);
  return area;
}

void PictureCache::RenderStale(size_t count) {
  for (const DeviceRect& r : stale_) Repaint(r, count);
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
  // Where the ink of what the operation replaces lay: around all of it,
  // and for an erase, piece by piece.
  struct {
    DeviceRect covered;
    bool erase = false;
    DeviceRect replaced;
    std::vector<DeviceRect> inked;
  } box;
  box.covered = CoveredPixels(op);
  box.erase = Erases(op);
  DisplayList::Change change = list_.Add(op, [this, &box](const DisplayList::Entry& e) {
    const DeviceRect ink = Footprint(e);
    box.replaced = box.replaced.Union(ink);
    if (box.erase) NoteInk(e, ink, box.inked);
  });
  if (toggle && change.kept && box.covered.Empty()) {
    DeviceRect area = ToDevice(transform_, change.bounds);
    for (Tile& t : tiles_)
      if (t.colour == op.colour && t.fill == op.fill && t.rect.x == area.x && t.rect.y == area.y && t.rect.w == area.w &&
          t.rect.h == area.h) {
        CopyTile(area, t.pixels, true);
        MarkChanged(area);
        return;
      }
    MarkChanged(Repaint(area));
    if (tiles_.size() >= 4) tiles_.erase(tiles_.begin());
    tiles_.push_back(Tile{op.colour, op.fill, area, {}});
    CopyTile(area, tiles_.back().pixels, false);
    return;
  }
  if (change.kept || change.cleared) tiles_.clear();
  if (change.cleared) {
    PaintBackground(cr_, transform_);
    stale_.clear();
    dirty_.assign(1, DeviceRect{0, 0, transform_.width, transform_.height});
    return;
  }
  if (!change.kept) return;
  const DeviceRect area = ToDevice(transform_, change.bounds);
  // What the operation replaced must not shine through its edges: its
  // area is rendered again, with all that lies there, before it is shown.
  // An operation drawn over a stale area waits for that area first (an
  // erased screen is rendered again before the next screen is drawn on
  // it, not after).
  if (change.removed && box.covered.Empty()) {
    // An outline replaces its twin: the ink of both lies in its frame.
    for (const DeviceRect& band : Outside(area, OutlineHole(op))) MarkStale(band);
    return;
  }
  // A box paints over what lay under the pixels it covers wholly: those
  // are right at once, whatever they held, and stale areas there are moot.
  // Only where what it replaced reaches beyond them is it rendered again.
  DropStaleWithin(box.covered);
  if (TouchesStale(area)) RenderStale(list_.Size() - 1);
  RenderOp(cr_, transform_, op);
  for (const DeviceRect& band : Outside(box.replaced, box.covered)) MarkStale(band);
  if (!box.erase) {
    MarkChanged(area);
    return;
  }
  // Background on background changes nothing: what changed is where ink
  // was, of what the box replaced and of what it only partly covers
  // (stale areas are marked changed already; an erase left no ink).
  for (size_t i = 0; i + 1 < list_.Size(); ++i)
    if (const DeviceRect ink = Footprint(list_.Entries()[i]); !ink.Intersection(area).Empty())
      NoteInk(list_.Entries()[i], ink, box.inked);
  for (const DeviceRect& ink : box.inked) MarkChanged(ink.Intersection(area));
}

std::vector<SDL_Rect> PictureCache::CopyChanged(SDL_Surface* surface, bool all) {
  RenderStale();
  std::vector<DeviceRect> areas;
  if (all) areas.push_back(DeviceRect{0, 0, transform_.width, transform_.height});
  else areas.swap(dirty_);
  dirty_.clear();
  const DeviceRect bounds{0, 0, std::min(surface->w, transform_.width), std::min(surface->h, transform_.height)};
  cairo_surface_flush(cache_);
  const unsigned char* src = cairo_image_surface_get_data(cache_);
  const int srcPitch = cairo_image_surface_get_stride(cache_);
  // Cairo's RGB24 is SDL's RGB888 (0x00RRGGBB in native order); any other
  // window format is converted.
  const bool sameFormat = surface->format->format == SDL_PIXELFORMAT_RGB888;
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  unsigned char* dst = static_cast<unsigned char*>(surface->pixels);
  auto rowDiffers = [&](const DeviceRect& r, int y) {
    return std::memcmp(src + y * srcPitch + r.x * 4, dst + y * surface->pitch + r.x * 4, static_cast<size_t>(r.w) * 4) != 0;
  };
  std::vector<SDL_Rect> shown;
  for (DeviceRect r : areas) {
    r = r.Intersection(bounds);
    if (r.Empty()) continue;
    if (!all && sameFormat) {
      // Only the rows from the first to the last that the window shows
      // otherwise; none when it shows them all already.
      int top = r.y, bottom = r.y + r.h - 1;
      while (top <= bottom && !rowDiffers(r, top)) ++top;
      if (top > bottom) continue;
      while (!rowDiffers(r, bottom)) --bottom;
      r = DeviceRect{r.x, top, r.w, bottom - top + 1};
    }
    if (sameFormat) {
      for (int y = r.y; y < r.y + r.h; ++y)
        std::memcpy(dst + y * surface->pitch + r.x * 4, src + y * srcPitch + r.x * 4, static_cast<size_t>(r.w) * 4);
    } else {
      SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_RGB888, src + r.y * srcPitch + r.x * 4, srcPitch, surface->format->format,
                        dst + r.y * surface->pitch + r.x * surface->format->BytesPerPixel, surface->pitch);
    }
    copied_ += Area(r);
    shown.push_back(SDL_Rect{r.x, r.y, r.w, r.h});
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return shown;
}

void PictureCache::Present(SDL_Window* window, int width, int height, bool exposed) {
  Fit(width, height);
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
  const std::vector<SDL_Rect> shown = CopyChanged(surface, all);
  if (shown.empty()) return;
  if (all) SDL_UpdateWindowSurface(window);
  else SDL_UpdateWindowSurfaceRects(window, shown.data(), static_cast<int>(shown.size()));
  ++presents_;
}
