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
#include <functional>
#include <vector>

#include "runtime/font_metrics.h"
#include "runtime/plane.h"
#include "runtime/runtime.h"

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

  // Adds an operation; `dropped`, when given, sees each entry that the
  // operation replaces as it goes.
  Change Add(const DrawOp& op, const std::function<void(const Entry&)>& dropped = nullptr);
  void Clear() { entries_.clear(); }
  const std::vector<Entry>& Entries() const { return entries_; }
  size_t Size() const { return entries_.size(); }

 private:
  std::vector<Entry> entries_;
};
