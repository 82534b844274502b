// The picture as a list of drawing operations, kept small.
//
// A window that re-renders its picture at device resolution keeps the
// operations that are still visible. Adding an operation compacts the list:
//  - a Clear empties it;
//  - an operation whose ink lies wholly outside the logical plane (the
//    measuring line at y 1800, say) is not kept;
//  - an operation identical in geometry to an earlier one (the entry cursor,
//    drawn and erased on every poll) replaces it, whatever the colours;
//  - a horizontal or vertical line replaces an earlier line of the same
//    colour and width that lies on it (an overline that grows glyph by glyph);
//  - a filled box replaces every earlier operation whose ink it covers.
// So nothing grows with the number of polls of a waiting program.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/runtime.h"

// The logical plane that the window shows.
constexpr float kPlaneWidth = 1440;
constexpr float kPlaneHeight = 720;

struct Rect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // left, top, right, bottom
  bool Intersects(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool Contains(const Rect& o) const { return x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1; }
  Rect Union(const Rect& o) const;
  Rect Intersection(const Rect& o) const;
};

constexpr Rect kPlaneRect{0, 0, kPlaneWidth, kPlaneHeight};

// How a face name is drawn. The Gothic faces ("ｺﾞｼｯｸ", "ゴシック") keep
// fixed cells with the em square s*hs across and s*vs down at size s. The
// serif faces are scaled by (scaleX, scaleY) on top of that, so that the
// typesetter's italic letters and script l, placed for a narrow face, keep
// to their advances; `baseline` (when above 0) puts their baseline that many
// of their ems below the cell's top instead of the font's own ascent, so
// that they sit on the Gothic digits' baseline.
struct FaceMetrics {
  bool gothic = false;
  float scaleX = 1, scaleY = 1;
  float baseline = 0;
};
FaceMetrics FaceMetricsFor(const std::string& face);

// A conservative box around everything an operation may paint, in logical
// units (pen width, round caps, glyph overhang and anti-aliasing included).
Rect InkBounds(const DrawOp& op);
// The area a filled box paints over completely (its corner rectangle).
Rect FilledArea(const DrawOp& op);

// True when two operations paint exactly the same pixels (colours aside).
bool SameGeometry(const DrawOp& a, const DrawOp& b);

class DisplayList {
 public:
  struct Entry {
    DrawOp op;
    Rect bounds;            // its ink bounds within the plane
    std::uint64_t key = 0;  // hash of the geometry
  };
  // What adding an operation did to the picture.
  struct Change {
    bool cleared = false;  // the whole picture went back to the background
    bool kept = false;     // the operation was appended
    bool removed = false;  // earlier operations were dropped in its favour
    Rect bounds;           // the ink bounds of the operation
  };

  Change Add(const DrawOp& op);
  void Clear() { entries_.clear(); }
  const std::vector<Entry>& Entries() const { return entries_; }
  size_t Size() const { return entries_.size(); }

 private:
  std::vector<Entry> entries_;
};
