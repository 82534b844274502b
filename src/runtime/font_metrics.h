// Fonts and ink: how a face name is drawn, which installed font answers a
// request, where the glyphs of a text lie, and the box around everything a
// drawing operation may paint. The display list keeps or drops operations by
// their ink; the renderer draws the glyphs laid out here. Both stand on this.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "runtime/plane.h"
#include "runtime/runtime.h"

// How a face name is drawn. The Gothic faces ("ｺﾞｼｯｸ", "ゴシック") keep
// fixed cells with the em square s*hs across and s*vs down at size s. The
// serif faces are scaled by (scaleX, scaleY) on top of that, so that the
// typesetter's italic letters and script l, placed for a narrow face, keep
// to their advances; `baseline` (when above 0) puts their baseline that many
// of their ems below the cell's top instead of the font's own ascent, so
// that they sit on the Gothic digits' baseline.
//
// A glyph's ink is kept inside its cell: one that reaches out of the cell
// is moved in, one wider than the cell is narrowed to its width, and one
// inside it stays where the font puts it. A single-byte character of the
// Gothic faces has its fixed cell (s*hs/2 across from where it starts: the
// face's Latin letters are proportional, and some reach out of it); their
// full-width glyphs are drawn on the em as designed. The serif faces'
// glyphs have the narrow cell that the typesetter sets them in: from
// `cellLeft` to `cellRight` times s*hs about their origin (none when both
// are 0).
struct FaceMetrics {
  bool gothic = false;
  float scaleX = 1, scaleY = 1;
  float baseline = 0;
  float cellLeft = 0, cellRight = 0;
};
FaceMetrics FaceMetricsFor(const std::string& face);

// Begins fontconfig's start (reading its configuration and caches, some
// milliseconds) on a thread of its own, so that it runs while the caller
// does other work; the first font request waits for it. Call it before
// starting other threads, from the thread that draws.
void StartFontconfig();
// Waits for a start begun by StartFontconfig (if any) to finish.
void AwaitFontconfig();

// What a font request stands for on this system.
struct ResolvedFont {
  std::string family;  // the installed family that answers the request
  std::string file;
  bool bold = false;    // the installed face is bold (else bold is synthetic)
  bool italic = false;  // the installed face is italic or oblique (else synthetic)
  bool fixedCells = false;
  bool scriptL = false;
  double ascent = 0.88;  // of the em
};
const ResolvedFont& ResolveFont(const FontState& font);

// The font options every text is laid out and drawn with (hinting off).
cairo_font_options_t* FontOptions();

// One glyph of a text, placed in logical units.
// The box of a glyph's outline about its origin, in logical units: exactly
// what it inks, anti-aliasing aside (the glyph metrics are not: a synthetic
// bold's corners reach past them). Empty for a blank glyph.
struct GlyphInk {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Empty() const { return !(x1 > x0) || !(y1 > y0); }
  double Width() const { return x1 - x0; }
};
struct PlacedGlyph {
  cairo_font_face_t* face = nullptr;
  cairo_matrix_t matrix;  // font matrix: the em square in logical units
  cairo_glyph_t glyph;    // index and origin (on the baseline)
  // The glyph's ink, when the layout traced it to keep it in its cell.
  bool inkKnown = false;
  GlyphInk ink;
};
// The glyphs of a text operation, laid out glyph by glyph.
std::vector<PlacedGlyph> LayOutText(const DrawOp& op);

// The box around the glyphs' ink of a text operation, in logical units
// (anti-aliasing aside); empty at the position when nothing is inked.
Rect TextInkBounds(const DrawOp& op);
// A conservative box around everything an operation may paint, in logical
// units (pen width, round caps, glyph overhang and anti-aliasing included).
Rect InkBounds(const DrawOp& op);
// The area a filled box paints over completely (its corner rectangle).
Rect FilledArea(const DrawOp& op);
