// The table walk of the drills.
#include "lessons/quorrel/table_walk.h"

#include "records/records.h"
#include "runtime/runtime.h"

void RefillWalk(WalkList list) {
  static constexpr float kEightPrimes[] = {2, 3, 5, 7, 11, 13, 17, 19};
  static constexpr float kMixedEight[] = {3, 5, 7, 2, 4, 8, 11, 13};
  const float* values = list == WalkList::MixedEight ? kMixedEight : kEightPrimes;
  const int count = list == WalkList::SevenPrimes ? 7 : 8;
  for (int i = 1; i <= count; ++i) NumberWork.FigX[i] = values[i - 1];
}

float PickFromWalk(int n) {
  DrillMemory.RandomPick = static_cast<float>(RandomInt(1, n));
  return NumberWork.FigX[DrillMemory.RandomPick];
}

void RemovePick(int shiftEnd) {
  float& i = DrillMemory.LoopIndex;
  i = DrillMemory.RandomPick;
  do {
    NumberWork.FigX[i] = NumberWork.FigX[i + 1];
    i += 1;
  } while (i <= static_cast<float>(shiftEnd));
}

float PickAndRemove(int n, int shiftEnd) {
  const float value = PickFromWalk(n);
  RemovePick(shiftEnd);
  return value;
}
