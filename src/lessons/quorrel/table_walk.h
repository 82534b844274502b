// The table walk: how the drills of units 2, 4 and 5 draw two or three
// different small numbers for one example. The list is written into FigX(1)
// to FigX(k) at the start of every example; a pick with n candidates draws a
// position r from 1 to n (RandomPick) and takes FigX(r); a pick that must not
// come again is removed by moving the entries behind it one place to the
// front, up to the shift end B (LoopIndex counts the slots). Slot B + 1 is
// never changed, and the first move is always made, also when r > B.
#pragma once

enum class WalkList {
  EightPrimes,  // 2, 3, 5, 7, 11, 13, 17, 19
  SevenPrimes,  // 2, 3, 5, 7, 11, 13, 17 (slot 8 is left alone)
  MixedEight,   // 3, 5, 7, 2, 4, 8, 11, 13
};

// Writes the list into FigX from slot 1.
void RefillWalk(WalkList list);
// A pick among the first n entries: RandomPick := r, and FigX(r) is returned.
float PickFromWalk(int n);
// Removes the last pick (at RandomPick), moving the entries behind it up to
// the shift end towards the front.
void RemovePick(int shiftEnd);
// A pick that is removed at once.
float PickAndRemove(int n, int shiftEnd);
