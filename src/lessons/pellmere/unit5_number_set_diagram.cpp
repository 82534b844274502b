// Unit 5, item ④ (数分類): the diagram of the number sets, built one set a
// key press from the natural numbers outwards, the irrational numbers last.
#include "lessons/pellmere/number_sets.h"
#include "lessons/pellmere/unit5.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

// Outermost first: each step draws a newly revealed set and then the sets
// inside it again over its fill, and the frame on top of them all.
void (*const kSetBoxes[])() = {DrawIrrationalBox, DrawRationalBox, DrawIntegerBox, DrawNaturalBox};
constexpr int kSets = 4;

}  // namespace

void ShowNumberSetDiagram() {
  EraseLessonPage();
  DrawNumberSetFrame();
  for (int shown = 1; shown <= kSets; ++shown) {
    WaitAnyKey();
    for (int box = kSets - shown; box < kSets; ++box) kSetBoxes[box]();
    DrawNumberSetFrame();
  }
}
