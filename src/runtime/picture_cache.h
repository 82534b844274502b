// The picture: the display list (see display_list.h) rendered at device
// resolution into a cached surface, one operation at a time as it is drawn,
// and the changed pixels shown in the window.
//
// The cache is told the window's size in pixels; a new size renders the
// list again, so the picture stays crisp. A window that got smaller gives
// the memory of the larger picture back to the system at once.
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

  const DisplayList& List() const { return list_; }
  long Presents() const { return presents_; }

 private:
  struct Tile {
    int colour = 0, fill = 0;
    DeviceRect rect;
    std::vector<std::uint32_t> pixels;
  };

  void Rebuild(int width, int height);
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
  bool whole_ = false;  // rendered afresh: the window needs every pixel
  std::vector<Tile> tiles_;
  long presents_ = 0;
};
