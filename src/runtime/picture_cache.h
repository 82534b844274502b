// The picture: the display list (see display_list.h) rendered at device
// resolution into a cached surface, one operation at a time as it is drawn,
// and the changed pixels shown in the window.
//
// The cache is told the window's size in pixels; a new size renders the
// list again, so the picture stays crisp. A window that got smaller gives
// the memory of the larger picture back to the system at once.
//
// An operation that replaces earlier ones (one of the same shape, a longer
// line over a shorter, a box over what it covers) leaves their ink in the
// cache: the areas of a pass's replacements are gathered and rendered again
// from the list once, what lies under them included, at the next present or
// before an operation is drawn over them. A pass that redraws a dotted arc
// over an earlier one of the same dots costs one rendering of the arc's
// area, not one for every dot. The cache then holds exactly what rendering
// the whole list gives.
//
// The entry cursor is drawn and erased on every poll: each time the newest
// operation is replaced by one of the same geometry in another colour. The
// pixels of its area are kept for each colour (a few tiles), so that the
// toggling costs a copy. Any other drawing makes them stale.
#pragma once

#include <SDL.h>
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/cairo_renderer.h"
#include "runtime/display_list.h"
#include "runtime/runtime.h"

class PictureCache {
 public:
  PictureCache() = default;
  ~PictureCache() { Drop(); }
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // Makes the cache fit a window of width x height pixels: (re)creates it
  // and renders the list into it when it does not.
  void Fit(int width, int height);
  // Adds an operation to the list and renders what it changed (the cache
  // must fit the window).
  void Draw(const DrawOp& op);
  // Copies the changed pixels to the window (of width x height pixels),
  // when they differ from what it shows; every pixel when the window was
  // `exposed` or the picture was rendered afresh.
  void Present(SDL_Window* window, int width, int height, bool exposed);
  // Gives the surface and its pixels back.
  void Drop();
  // The picture as the window is to show it, every stale area rendered
  // again (for tests; null before the first Fit).
  cairo_surface_t* Picture();

  const DisplayList& List() const { return list_; }
  long Presents() const { return presents_; }

 private:
  struct Tile {
    int colour = 0, fill = 0;
    DeviceRect rect;
    std::vector<std::uint32_t> pixels;
  };

  void Rebuild(int width, int height);
  // Marks an area whose pixels are no longer those of the list.
  void MarkStale(const DeviceRect& area);
  bool TouchesStale(const DeviceRect& area) const;
  // Renders the stale areas again from the list (from its first `count`
  // operations, when the others are yet to be drawn).
  void RenderStale(size_t count = SIZE_MAX);
  void CopyTile(const DeviceRect& r, std::vector<std::uint32_t>& pixels, bool toCache);

  DisplayList list_;
  PlaneTransform transform_;
  cairo_surface_t* cache_ = nullptr;  // the picture at device resolution
  cairo_t* cr_ = nullptr;
  // The cache's pixels, mapped for it alone, so that a smaller window gives
  // the memory of a larger one back to the system at once.
  void* pixels_ = nullptr;
  size_t bytes_ = 0;
  DeviceRect dirty_;    // changed since the last present
  // Disjoint areas to be rendered again from the list (few: a new area takes
  // in those it touches, and past kMaxStale they become one).
  std::vector<DeviceRect> stale_;
  static constexpr size_t kMaxStale = 8;
  bool whole_ = false;  // rendered afresh: the window needs every pixel
  std::vector<Tile> tiles_;
  long presents_ = 0;
};
