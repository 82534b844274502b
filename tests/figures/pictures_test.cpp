// Pictures of each figure routine, for looking at by eye. Disabled in the
// normal run; run them with
//   test_figures --gtest_also_run_disabled_tests --gtest_filter='FigurePictures.*'
// and look at the PNGs written into the build directory.
#include <cmath>
#include <string>

#include "arc_setup.h"
#include "figures/figures.h"
#include "fixture.h"
#include "typeset/typeset.h"

namespace {

using figuretest::SetArc;

class FigurePictures : public PictureTest {
 protected:
  static void Text(float colour, float x, float y, const std::string& text) {
    TextPen.InkColour = colour;
    TextPen.PenX = x;
    TextPen.PenY = y;
    TextPen.MarkupText = text;
    DrawMarkup();
  }
  static void Arc(float sx, float sy, float ex, float ey, float side, float bulge, float step, float dots, float ink,
                  const std::string& label) {
    SetArc(sx, sy, ex, ey, side, bulge, step, label);
    FramedBox.LineColour = dots;
    TextPen.InkColour = ink;
    DottedArc();
  }
  static void Square(float x, float y, float side, float border, float fill, const std::string& text) {
    TextPen.PenX = x;
    TextPen.PenY = y;
    FramedBox.BoxWidth = side;
    FramedBox.BoxHeight = side;
    FramedBox.LineColour = border;
    FramedBox.FillColour = fill;
    TextPen.InkColour = 0;
    TextPen.WorkText = text;
    FramedFormula();
  }
  static void Arrow(float ax, float ay, float bx, float by, float reverse, float colour) {
    FigureMarks.SegStartX = ax;
    FigureMarks.SegStartY = ay;
    FigureMarks.ArrowFromX = bx;
    FigureMarks.ArrowFromY = by;
    FigureMarks.ArrowReverse = reverse;
    FigureMarks.MarkSize = 16;
    FramedBox.LineColour = colour;
    DrawArrow();
  }
};

// A visible grid with its heavy fifth lines, and a square laid on an
// invisible frame over it.
TEST_F(FigurePictures, DISABLED_Grid) {
  GridFrame.GridX0 = 40;
  GridFrame.GridY0 = 100;
  GridFrame.GridColumns = 17;
  FramedBox.BoxHeight = 11;
  GridFrame.GridCell = 40;
  FramedBox.LineColour = 8;
  DrawGrid();
  FramedBox.LineColour = 15;
  DrawGrid();
  FE_SETDRAWWIDTH(3);
  const float o = GridFrame.OriginX, b = GridFrame.OriginY, c = GridFrame.GridCell;
  PsCONNECT({{o + 2 * c, b - 3 * c}, {o + 5 * c, b - 2 * c}, {o + 6 * c, b - 5 * c}, {o + 3 * c, b - 6 * c},
             {o + 2 * c, b - 3 * c}},
            0, 1, 13);
  Text(7, 40, 40, "方眼 17*11");
  Write("figure-grid");
}

// Arcs as the lessons draw them: the product square (below and above) and the
// tilted square of the diagonal task.
TEST_F(FigurePictures, DISABLED_DottedArcs) {
  FE_SETDRAWWIDTH(5);
  Square(748, 150, 352, 0, 13, "？");
  Arc(748, 502, 1100, 502, 1, 2, 3, 7, 0, "!2ﾝ*!3ﾝcm");
  Arc(748, 150, 1100, 150, -1, 2, 3, 7, 3, "#ﾀ2/3ﾀﾝcm");

  // The tilted square of the diagonal task.
  PsCONNECT({{192, 320}, {392, 120}, {592, 320}, {392, 520}, {192, 320}}, 3, 0, 0);
  PsLINE(292, 220, 0, 492, 420, 0, 1);
  Arc(192, 320, 392, 520, 1, 1, 5, 0, 5, "!2ﾝcm");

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
  Arc(hx, hy, hx, hy - 270, 1, 0, 5, 0, 0, "");
  Arc(hx, hy, x1 + 298.86f, y1 - 26.15f, 1, 0, 5, 0, 0, "");
  Arc(hx, hy, x1, y1, 1, 0, 8, 0, 0, "");
  Arc(x1, y1, x1 + 162.49f, y1 + 28.65f, 1, 20, 8, 3, 3, "acm");
  Arc(x1 + 162.49f, y1 + 28.65f, x1 + 298.86f, y1 - 26.15f, 1, 20, 8, 3, 3, "acm");
  Arc(x1, y1, x1, y1 - 270, -1, 20, 8, 3, 3, "10cm");

  // A side on the left edge of a square, the arc and label inside it.
  FE_SETDRAWWIDTH(3);
  PsLINE(140, 100, 0, 300, 260, 0, 1);
  Arc(140, 100, 140, 260, -1, -15, 10, 3, 3, "1cm");
  // The number-line arc of MarkPointWithDistance: step 1, 32 deep.
  FE_SETDRAWWIDTH(4);
  PsLINE(155, 450, 0, 605, 450, 0, 0);
  Arc(380, 450, 506, 450, 1, 2, 1, 9, 9, "");
  Arc(380, 450, 254, 450, -1, 2, 1, 9, 9, "");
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
    FigureMarks.TickStartX = ax;
    FigureMarks.TickStartY = ay;
    FigureMarks.TickEndX = bx;
    FigureMarks.TickEndY = by;
    FigureMarks.TickOffset = offset;
    FigureMarks.TickSpacing = 16;
    FigureMarks.TickHalfLength = 25;
    FigureMarks.TickCount = count;
    FramedBox.LineColour = 9;
    EqualLengthTicks();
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
  Arrow(200, 400, 400, 400, 1, 7);
  Arrow(400, 400, 400, 250, 1, 3);
  Arrow(600, 250, 800, 250, 1, 7);
  Arrow(800, 250, 800, 400, 1, 3);
  FE_SETDRAWWIDTH(2);
  for (int i = 0; i < 8; ++i) {
    double a = i * 3.14159265 / 4;
    float cx = 1200, cy = 330;
    Arrow(cx + 40 * std::cos(a), cy + 40 * std::sin(a), cx + 160 * std::cos(a), cy + 160 * std::sin(a), 1, 0);
  }
  FE_SETDRAWWIDTH(3);
  Arrow(200, 600, 800, 600, -1, 5);
  Arrow(200, 700, 800, 700, 0, 9);
  Write("figure-arrows");
}

}  // namespace
