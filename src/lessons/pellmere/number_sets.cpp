// The frame and the four set boxes of the number-set diagram.
#include "lessons/pellmere/number_sets.h"

#include <initializer_list>
#include <string>

#include "records/records.h"
#include "runtime/runtime.h"
#include "shell/lesson_script.h"
#include "typeset/typeset.h"

namespace {

auto& FigX = NumberWork.FigX;
auto& FigY = NumberWork.FigY;

// A line of text in a set box, offset from the box's top-left corner.
struct SetText {
  float dx, dy;
  std::string text;
};

// The box from (x1, y1) to (x2, y2) in `fill`, its name and its examples.
void DrawSetBox(float x1, float y1, float x2, float y2, float fill, const SetText& name,
                std::initializer_list<SetText> examples) {
  PsLINE(x1, y1, 0, x2, y2, 15, 2, fill);
  TextAt(13, x1 + name.dx, y1 + name.dy, name.text);
  for (const SetText& line : examples) TextAt(15, x1 + line.dx, y1 + line.dy, line.text);
}

}  // namespace

void DrawNumberSetFrame() {
  FigX[1] = 44;
  FigY[1] = 60;
  FigX[2] = FigX[1] + 792;
  FigY[2] = FigY[1] + 550;
  FigX[3] = FigX[2] + 352;
  FigX[4] = FigX[1] + 88;
  FigY[4] = FigY[1] + 200;
  FigX[5] = FigX[2] - 88;
  FigY[5] = FigY[2] - 22;
  FigX[6] = FigX[4] + 88;
  FigY[6] = FigY[4] + 150;
  FigX[7] = FigX[5] - 88;
  FigY[7] = FigY[5] - 22;

  PsLINE(FigX[1], FigY[1], 0, FigX[3], FigY[2], 0, 1);
  // The title box straddles the frame's top edge. It is 69 high about the
  // title's line (from 18 to 87): "数" reaches 49 below the line's top, and
  // keeps 2 units of the black fill inside a border of up to 5.
  FramedFormulaCentredAt(FigX[2] - 88, FigY[1] - 30, 132, 69, 13, 15, 0, "数");
}

void DrawIrrationalBox() {
  DrawSetBox(FigX[2], FigY[1], FigX[3], FigY[2], 2, {110, 20, "無理数"}, {{44, 100, "-!2ﾝ,!5ﾝ"}, {44, 160, "πなど"}});
}

void DrawRationalBox() {
  DrawSetBox(FigX[1], FigY[1], FigX[2], FigY[2], 10, {330, 20, "有理数"}, {{44, 80, "…,-ﾀ1/2ﾀ,-0.3,0.2,ﾀ1/3ﾀ…"}});
}

void DrawIntegerBox() {
  DrawSetBox(FigX[4], FigY[4], FigX[5], FigY[5], 6, {264, 20, "整数"}, {{22, 80, "…,-3,-2,-1,0"}});
}

void DrawNaturalBox() {
  DrawSetBox(FigX[6], FigY[6], FigX[7], FigY[7], 8, {154, 20, "自然数"}, {{44, 80, "1,2,3,…"}});
}
