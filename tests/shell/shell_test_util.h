// Small look-ups over the recorded drawing of the shell tests.
#pragma once

#include <string>
#include <vector>

#include "runtime/runtime.h"

// The filled boxes with exactly these absolute corners.
inline int CountFilledBoxes(const std::vector<DrawOp>& ops, float x1, float y1, float x2, float y2, int colour, int fill) {
  int n = 0;
  for (const DrawOp& op : ops)
    if (op.kind == OpKind::FilledBox && op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2 && op.colour == colour &&
        op.fill == fill)
      ++n;
  return n;
}

// Index of the first operation at or after `from` that is that filled box, or -1.
inline int FindFilledBox(const std::vector<DrawOp>& ops, float x1, float y1, float x2, float y2, int colour, int fill,
                         size_t from = 0) {
  for (size_t i = from; i < ops.size(); ++i) {
    const DrawOp& op = ops[i];
    if (op.kind == OpKind::FilledBox && op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2 && op.colour == colour &&
        op.fill == fill)
      return static_cast<int>(i);
  }
  return -1;
}

// A run of plain text: the glyphs drawn from (x, y) on, one 16-unit cell
// after the other, each in `colour`. Empty if no glyph starts there.
inline std::string PlainRunAt(const std::vector<DrawOp>& ops, float x, float y, int colour) {
  std::string run;
  float next = x;
  bool started = false;
  for (const DrawOp& op : ops) {
    if (op.kind != OpKind::Text) continue;
    if (op.y1 == y && op.x1 == next && op.colour == colour) {
      run += op.text;
      next += 16;
      started = true;
    } else if (started) {
      break;
    }
  }
  return run;
}

// The texts drawn at y, in order.
inline std::vector<const DrawOp*> TextsAtY(const std::vector<DrawOp>& ops, float y) {
  std::vector<const DrawOp*> out;
  for (const DrawOp& op : ops)
    if (op.kind == OpKind::Text && op.y1 == y) out.push_back(&op);
  return out;
}
