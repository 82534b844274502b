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
// area, not one for every dot. A box needs no more than the edges where
// what it replaced reaches beyond the pixels it paints over wholly (an
// erased page is one fill), an outline over its twin no more than its
// frame. The cache then holds exactly what rendering the whole list gives.
//
// What changed since the last present is kept as a few rectangles; an
// erase in the background colour changes only the pixels that held ink.
// The window is given those rectangles, each cut to the rows that differ
// from what it shows.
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
  // What Present does to the window's surface (of the cache's size): copies
  // the rectangles that changed, each cut to the rows that differ from what
  // the surface holds, or every pixel when `all`; returns the rectangles
  // copied, for the window to show.
  std::vector<SDL_Rect> CopyChanged(SDL_Surface* surface, bool all);
  // Gives the surface and its pixels back.
  void Drop();
  // The picture as the window is to show it, every stale area rendered
  // again (for tests; null before the first Fit).
  cairo_surface_t* Picture();

  const DisplayList& List() const { return list_; }
  long Presents() const { return presents_; }
  // Pixels copied to the window, and pixels rendered again from the list
  // (stale areas, the cursor's first tiles), since the cache was made.
  long CopiedPixels() const { return copied_; }
  long RepaintedPixels() const { return repainted_; }

 private:
  struct Tile {
    int colour = 0, fill = 0;
    DeviceRect rect;
    std::vector<std::uint32_t> pixels;
  };

  void Rebuild(int width, int height);
  // Marks an area whose pixels are no longer those of the list.
  void MarkStale(const DeviceRect& area);
  void MarkChanged(const DeviceRect& area);
  bool TouchesStale(const DeviceRect& area) const;
  // Drops the stale areas whose pixels of the plane lie within `covered`.
  void DropStaleWithin(const DeviceRect& covered);
  // The pixels that show the plane (in part, at its edges).
  DeviceRect PlanePixels() const;
  // The pixels that a filled box paints over wholly, its colours alone
  // showing there, whatever lay under them (none for other operations).
  DeviceRect CoveredPixels(const DrawOp& op) const;
  // The pixels of the plane that an entry's ink may reach.
  DeviceRect Footprint(const DisplayList::Entry& e) const;
  // The pixels inside an outline box that its border leaves alone (none
  // for other operations).
  DeviceRect OutlineHole(const DrawOp& op) const;
  // Adds where an entry (of that footprint) holds ink: none for an erase,
  // the frame of an outline.
  void NoteInk(const DisplayList::Entry& e, const DeviceRect& footprint, std::vector<DeviceRect>& inked) const;
  // Renders the stale areas again from the list (from its first `count`
  // operations, when the others are yet to be drawn).
  void RenderStale(size_t count = SIZE_MAX);
  // Renders a region again from the list's first `count` operations.
  DeviceRect Repaint(const DeviceRect& region, size_t count = SIZE_MAX);
  void CopyTile(const DeviceRect& r, std::vector<std::uint32_t>& pixels, bool toCache);

  DisplayList list_;
  PlaneTransform transform_;
  cairo_surface_t* cache_ = nullptr;  // the picture at device resolution
  cairo_t* cr_ = nullptr;
  // The cache's pixels, mapped for it alone, so that a smaller window gives
  // the memory of a larger one back to the system at once.
  void* pixels_ = nullptr;
  size_t bytes_ = 0;
  // Disjoint areas changed since the last present, and areas to be
  // rendered again from the list (few: a new area takes in those it
  // overlaps, and past the most the two closest become one).
  std::vector<DeviceRect> dirty_;
  std::vector<DeviceRect> stale_;
  static constexpr size_t kMaxChanged = 32;
  static constexpr size_t kMaxStale = 16;
  bool whole_ = false;  // rendered afresh: the window needs every pixel
  std::vector<Tile> tiles_;
  long presents_ = 0;
  long copied_ = 0, repainted_ = 0;
};
