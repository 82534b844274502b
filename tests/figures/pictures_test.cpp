// Pictures of each figure routine, for looking at by eye. Disabled in the
// normal run; run them with
//   test_figures --gtest_also_run_disabled_tests --gtest_filter='FigurePictures.*'
// and look at the PNGs written into the build directory.
#include <cmath>
#include <string>

#include "figures/figures.h"
#include "fixture.h"
#include "shell/lesson_script.h"
#include "typeset/typeset.h"

namespace {

using FigurePictures = PictureTest;

// A visible grid with its heavy fifth lines, and a square laid on an
// invisible frame over it.
TEST_F(FigurePictures, DISABLED_Grid) {
  GridFrameAt(40, 100, 17, 11, 40, 8);
  GridFrameAt(40, 100, 17, 11, 40, 15);
  FE_SETDRAWWIDTH(3);
  const float o = GridFrame.OriginX, b = GridFrame.OriginY, c = GridFrame.GridCell;
  PsCONNECT({{o + 2 * c, b - 3 * c}, {o + 5 * c, b - 2 * c}, {o + 6 * c, b - 5 * c}, {o + 3 * c, b - 6 * c},
             {o + 2 * c, b - 3 * c}},
            0, 1, 13);
  TextAt(7, 40, 40, "方眼 17*11");
  Write("figure-grid");
}

// Arcs as the lessons draw them: the product square (below and above) and the
// tilted square of the diagonal task.
TEST_F(FigurePictures, DISABLED_DottedArcs) {
  FE_SETDRAWWIDTH(5);
  FramedFormulaAt(748, 150, 352, 352, 0, 0, 13, "？");
  DottedArcOver(748, 502, 1100, 502, 1, 2, 3, 7, "!2ﾝ*!3ﾝcm", 0);
  DottedArcOver(748, 150, 1100, 150, -1, 2, 3, 7, "#ﾀ2/3ﾀﾝcm", 3);

  // The tilted square of the diagonal task.
  PsCONNECT({{192, 320}, {392, 120}, {592, 320}, {392, 520}, {192, 320}}, 3, 0, 0);
  PsLINE(292, 220, 0, 492, 420, 0, 1);
  DottedArcOver(192, 320, 392, 520, 1, 1, 5, 0, "!2ﾝcm", 5);

  Write("figure-dotted-arcs");
}

// The prism's dotted hidden edges and dimension arcs, a vertical side
// labelled from inside, and the distance arcs of a number line.
TEST_F(FigurePictures, DISABLED_DottedArcsOnEdges) {
  FE_SETDRAWWIDTH(5);
  // A prism-like box: hidden edges as flat arcs, dimension arcs outside.
  const float x1 = 880, y1 = 510;
  PsCONNECT({{x1, y1}, {x1 + 162.49f, y1 + 28.65f}, {x1 + 162.49f, y1 - 241.35f}, {x1, y1 - 270}, {x1, y1}}, 0, 1, 14);
  PsCONNECT({{x1 + 162.49f, y1 + 28.65f}, {x1 + 298.86f, y1 - 26.15f}, {x1 + 298.86f, y1 - 296.15f},
             {x1 + 162.49f, y1 - 241.35f}, {x1 + 162.49f, y1 + 28.65f}},
            0, 1, 10);
  PsCONNECT({{x1, y1 - 270}, {x1 + 162.49f, y1 - 241.35f}, {x1 + 298.86f, y1 - 296.15f},
             {x1 + 135.28f, y1 - 327.42f}, {x1, y1 - 270}},
            0, 1, 8);
  const float hx = x1 + 135.28f, hy = y1 - 57.42f;
  DottedArcOver(hx, hy, hx, hy - 270, 1, 0, 5, 0);
  DottedArcOver(hx, hy, x1 + 298.86f, y1 - 26.15f, 1, 0, 5, 0);
  DottedArcOver(hx, hy, x1, y1, 1, 0, 8, 0);
  DottedArcOver(x1, y1, x1 + 162.49f, y1 + 28.65f, 1, 20, 8, 3, "acm", 3);
  DottedArcOver(x1 + 162.49f, y1 + 28.65f, x1 + 298.86f, y1 - 26.15f, 1, 20, 8, 3, "acm", 3);
  DottedArcOver(x1, y1, x1, y1 - 270, -1, 20, 8, 3, "10cm", 3);

  // A side on the left edge of a square, the arc and label inside it.
  FE_SETDRAWWIDTH(3);
  PsLINE(140, 100, 0, 300, 260, 0, 1);
  DottedArcOver(140, 100, 140, 260, -1, -15, 10, 3, "1cm", 3);
  // The number-line arc of MarkPointWithDistance: step 1, 32 deep.
  FE_SETDRAWWIDTH(4);
  PsLINE(155, 450, 0, 605, 450, 0, 0);
  DottedArcOver(380, 450, 506, 450, 1, 2, 1, 9);
  DottedArcOver(380, 450, 254, 450, -1, 2, 1, 9);
  Write("figure-dotted-arcs-on-edges");
}

// The B5 sheet with its equal-length ticks, and one, two and three ticks.
TEST_F(FigurePictures, DISABLED_EqualLengthTicks) {
  const float top = 120, bottom = top + 352 * std::sqrt(2.0f), squareTop = bottom - 352;
  FE_SETDRAWWIDTH(5);
  PsLINE(88, top, 0, 440, bottom, 0, 1);
  PsLINE(88, squareTop, 0, 440, bottom, 3, 1);
  PsLINE(88, squareTop, 0, 440, bottom, 7, 0);
  PsLINE(440, top, 0, 440, bottom, 7, 0);
  auto ticks = [](float ax, float ay, float bx, float by, float offset, float count) {
    TicksAcross(ax, ay, bx, by, offset, 16, 25, count, 9);
  };
  ticks(88, squareTop, 440, bottom, -20, 2);
  ticks(440, top, 440, bottom, -60, 2);
  FE_SETDRAWWIDTH(3);
  for (int n = 1; n <= 3; ++n) {
    float y = 250.0f + 130 * n;
    PsLINE(700, y, 0, 1000, y - 80, 0, 0);
    ticks(700, y, 1000, y - 80, -8.0f * (n + 1), static_cast<float>(n));
  }
  Write("figure-ticks");
}

// Slope steps rising and falling, and arrows with the head at either end.
TEST_F(FigurePictures, DISABLED_Arrows) {
  FE_SETDRAWWIDTH(4);
  ArrowBetween(200, 400, 400, 400, 7);
  ArrowBetween(400, 400, 400, 250, 3);
  ArrowBetween(600, 250, 800, 250, 7);
  ArrowBetween(800, 250, 800, 400, 3);
  FE_SETDRAWWIDTH(2);
  for (int i = 0; i < 8; ++i) {
    double a = i * 3.14159265 / 4;
    float cx = 1200, cy = 330;
    ArrowBetween(cx + 40 * std::cos(a), cy + 40 * std::sin(a), cx + 160 * std::cos(a), cy + 160 * std::sin(a), 0);
  }
  FE_SETDRAWWIDTH(3);
  ArrowBetween(200, 600, 800, 600, 5, -1);
  ArrowBetween(200, 700, 800, 700, 9, 0);
  Write("figure-arrows");
}

}  // namespace
