// Renders drawing operations with Cairo.
//
// The logical plane (0, 0)-(1440, 720) is scaled uniformly to fit the device
// surface and centred; the margins show the background colour. Everything
// outside the plane is clipped. Pen width w is a stroke w logical units wide
// (never thinner than one device pixel), so lines grow with the window.
//
// Texts: the position is the top-left of the first glyph cell. At font size s
// and stretches hs, vs the em square is s*hs units across and s*vs down, so
// a full-width glyph at size 16, stretch 1 is 16 units wide; the baseline
// lies the font's ascent below the top. The Gothic faces keep fixed cells (a
// half-width character takes half an em, every other character one em, the
// glyph centred in its cell, the narrow marks . , ' ° at its left); the
// serif faces use their own advances.
// Font names: "ｺﾞｼｯｸ" and "ゴシック" are IPAexGothic, "Times New Roman" is
// Liberation Serif, "MT Extra" is Liberation Serif with "l" drawn as "ℓ".
// A character that the face lacks is taken from IPAexGothic. Bold and
// italic use the installed styles, else synthetic ones.
#pragma once

#include <cairo.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/display_list.h"
#include "runtime/font_metrics.h"
#include "runtime/runtime.h"

// Where the logical plane lies on a device surface of width x height pixels.
struct PlaneTransform {
  double scale = 1;
  double offsetX = 0, offsetY = 0;
  int width = 0, height = 0;

  static PlaneTransform Fit(int width, int height);
  double DeviceX(double x) const { return offsetX + x * scale; }
  double DeviceY(double y) const { return offsetY + y * scale; }
};

// A rectangle of device pixels.
struct DeviceRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Empty() const { return w <= 0 || h <= 0; }
  DeviceRect Union(const DeviceRect& o) const;
  DeviceRect Intersection(const DeviceRect& o) const;
};
// The parts of `area` outside `hole`: up to four bands, above, below, left
// and right of it (the others empty).
std::array<DeviceRect, 4> Outside(const DeviceRect& area, const DeviceRect& hole);
// The device pixels that a logical rectangle touches, cut to the surface.
DeviceRect ToDevice(const PlaneTransform& t, const Rect& r);

// Paints the whole surface in the background colour.
void PaintBackground(cairo_t* cr, const PlaneTransform& t);
// Draws one operation (a Clear paints the plane in the background colour).
// `cr` must be in device space (identity matrix).
void RenderOp(cairo_t* cr, const PlaneTransform& t, const DrawOp& op);
// The whole picture: background, then every operation in order.
void RenderList(cairo_t* cr, const PlaneTransform& t, const DisplayList& list);
// Repaints `region` (cut to the surface) from the list's first `count`
// operations (those after them are drawn later), exactly as RenderList
// would; returns the rectangle repainted, and leaves every pixel outside it
// as it was. Cairo draws a curve, a slanted line or a glyph cut by a clip a
// little differently (a bold glyph without rows of its edge), so each such
// operation that the region touches is drawn whole, and what it paints
// beyond the region is put back. Boxes and horizontal or vertical lines
// come out the same however they are cut, unless they reach an edge of the
// plane that falls within a pixel. `cr` must draw into an image surface,
// in device space.
DeviceRect RenderRegion(cairo_t* cr, const PlaneTransform& t, const DisplayList& list, const DeviceRect& region,
                        size_t count = SIZE_MAX);
// The picture as a new image surface (the caller destroys it).
cairo_surface_t* RenderImage(const DisplayList& list, int width, int height);
