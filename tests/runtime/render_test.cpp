// The Cairo renderer and the display list: what lands on which pixels.
#include <gtest/gtest.h>

#include <cairo.h>

#include <array>
#include <cmath>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/cairo_renderer.h"
#include "runtime/display_list.h"
#include "runtime/font_metrics.h"
#include "runtime/palette.h"
#include "runtime/runtime.h"
#include "runtime/scripted_backend.h"
#include "runtime/text.h"

namespace {

// A rendered picture and the questions the tests ask of it.
class Picture {
 public:
  Picture(const std::vector<DrawOp>& ops, int width = 1440, int height = 720) : t_(PlaneTransform::Fit(width, height)) {
    DisplayList list;
    for (const DrawOp& op : ops) list.Add(op);
    surface_ = RenderImage(list, width, height);
  }
  explicit Picture(const std::string& png) {
    surface_ = cairo_image_surface_create_from_png(png.c_str());
    t_ = PlaneTransform::Fit(Width(), Height());
  }
  ~Picture() { cairo_surface_destroy(surface_); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  int Width() const { return cairo_image_surface_get_width(surface_); }
  int Height() const { return cairo_image_surface_get_height(surface_); }
  std::uint32_t Pixel(int x, int y) const {
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    return *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4) & 0xFFFFFF;
  }
  static std::uint32_t Rgb(int colour) {
    PaletteColour c = PaletteEntry(colour);
    return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
  }
  bool IsBackground(int x, int y) const { return Pixel(x, y) == Rgb(kBackgroundColour); }

  // The device box of every pixel that is not background; empty if none.
  DeviceRect Ink() const {
    int x0 = Width(), y0 = Height(), x1 = -1, y1 = -1;
    for (int y = 0; y < Height(); ++y)
      for (int x = 0; x < Width(); ++x)
        if (!IsBackground(x, y)) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    if (x1 < 0) return DeviceRect{};
    return DeviceRect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  }
  int InkCount() const {
    int n = 0;
    for (int y = 0; y < Height(); ++y)
      for (int x = 0; x < Width(); ++x) n += !IsBackground(x, y);
    return n;
  }
  const PlaneTransform& Transform() const { return t_; }

 private:
  PlaneTransform t_;
  cairo_surface_t* surface_ = nullptr;
};

// Records what the program-level calls produce.
class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override { SetRuntime(&rt); }
  void TearDown() override { SetRuntime(nullptr); }
  ScriptedBackend rt;
};

TEST(PlaneTransformTest, FitsUniformlyAndCentres) {
  PlaneTransform wide = PlaneTransform::Fit(1920, 720);
  EXPECT_DOUBLE_EQ(wide.scale, 1.0);
  EXPECT_DOUBLE_EQ(wide.offsetX, 240);
  EXPECT_DOUBLE_EQ(wide.offsetY, 0);
  PlaneTransform tall = PlaneTransform::Fit(720, 1000);
  EXPECT_DOUBLE_EQ(tall.scale, 0.5);
  EXPECT_DOUBLE_EQ(tall.offsetY, 320);
}

TEST(Fonts, NamesMapToTheInstalledFaces) {
  struct Case {
    const char* face;
    bool bold, italic;
    const char* family;
  } cases[] = {
      {"ｺﾞｼｯｸ", false, false, "IPAexGothic"},     {"ゴシック", true, false, "IPAexGothic"},
      {"Times New Roman", true, true, "Liberation Serif"}, {"MT Extra", true, false, "Liberation Serif"},
  };
  for (const Case& c : cases) {
    FontState font{c.face, 16, c.bold, c.italic};
    const ResolvedFont& r = ResolveFont(font);
    EXPECT_EQ(r.family, c.family) << c.face;
  }
  // The serif face has real bold italic; the Gothic face is emboldened.
  EXPECT_TRUE(ResolveFont(FontState{"Times New Roman", 8, true, true}).italic);
  EXPECT_TRUE(ResolveFont(FontState{"Times New Roman", 8, true, true}).bold);
  EXPECT_TRUE(ResolveFont(FontState{"MT Extra", 16, false, false}).scriptL);
  EXPECT_TRUE(ResolveFont(FontState{"ｺﾞｼｯｸ", 16, false, false}).fixedCells);
}

TEST_F(RenderTest, FullWidthGlyphFillsItsStretchedCell) {
  // "■" nearly fills the em square: at size 16 its ink lies within the cell
  // of 16 * hs by 16 * vs units whose top-left is the text position.
  struct Case {
    int hs, vs;
  } cases[] = {{1, 1}, {2, 3}, {3, 2}};
  for (const Case& c : cases) {
    rt.ClearOps();
    PsSYMBOL40(200, 300, c.hs, c.vs, 0, "■");
    Picture p(rt.Ops());
    DeviceRect ink = p.Ink();
    float w = 16.0f * c.hs, h = 16.0f * c.vs;
    EXPECT_GE(ink.x, 200);
    EXPECT_GE(ink.y, 300);
    EXPECT_LE(ink.x + ink.w, 200 + w + 1);
    EXPECT_LE(ink.y + ink.h, 300 + h + 1);
    EXPECT_GE(ink.w, w * 0.75) << c.hs << "x" << c.vs;
    EXPECT_GE(ink.h, h * 0.75) << c.hs << "x" << c.vs;
  }
}

TEST_F(RenderTest, GothicTextKeepsFixedCells) {
  // Two half-width characters take one full-width cell: the full-width
  // glyph after them starts 16 units on.
  PsSYMBOL40(100, 100, 1, 1, 0, "1.");
  PsSYMBOL40(100, 200, 1, 1, 0, "1.■");
  Picture p(rt.Ops());
  int firstInk = -1;
  for (int x = 100; x < 160 && firstInk < 0; ++x)
    for (int y = 200; y < 216; ++y)
      if (!p.IsBackground(x, y) && x >= 116) {
        firstInk = x;
        break;
      }
  EXPECT_GE(firstInk, 116);
  EXPECT_LE(firstInk, 118);
}

TEST_F(RenderTest, BoldAndItalicChangeTheGlyphs) {
  PsSYMBOL40(100, 100, 3, 3, 0, "3");
  int plain = Picture(rt.Ops()).InkCount();
  rt.ClearOps();
  FE_SETFONTBOLD(-1);
  PsSYMBOL40(100, 100, 3, 3, 0, "3");
  int bold = Picture(rt.Ops()).InkCount();
  EXPECT_GT(bold, plain * 1.15);

  // A synthetic slant moves the top of an upright stroke to the right.
  auto topAndBottomX = [&](bool italic) {
    rt.ClearOps();
    FE_SETFONTBOLD(0);
    FE_SETFONTITALIC(italic ? -1 : 0);
    PsSYMBOL40(100, 100, 3, 3, 0, "|");
    Picture p(rt.Ops());
    DeviceRect ink = p.Ink();
    auto leftmost = [&](int y) {
      for (int x = 0; x < p.Width(); ++x)
        if (!p.IsBackground(x, y)) return x;
      return -1;
    };
    return leftmost(ink.y + 2) - leftmost(ink.y + ink.h - 3);
  };
  EXPECT_LE(std::abs(topAndBottomX(false)), 1);
  EXPECT_GT(topAndBottomX(true), 4);
}

TEST_F(RenderTest, TextInkStaysWithinItsBounds) {
  // The display list relies on InkBounds to drop covered operations.
  const char* faces[] = {"ｺﾞｼｯｸ", "Times New Roman", "MT Extra"};
  const char* texts[] = {"gjpqy|ÅÉ", "√×÷±°あ漢ﾝﾀ", "l(x)", "W@"};
  for (const char* face : faces)
    for (int style = 0; style < 4; ++style)
      for (const char* text : texts) {
        rt.ClearOps();
        FE_SETFONTNAME(face);
        FE_SETFONTSIZE(8);
        FE_SETFONTBOLD(style & 1 ? -1 : 0);
        FE_SETFONTITALIC(style & 2 ? -1 : 0);
        PsSYMBOL40(300, 200, 10, 7, 0, text);
        Picture p(rt.Ops());
        DeviceRect ink = p.Ink();
        Rect b = InkBounds(rt.Ops().back());
        // At scale 1 a device pixel is a unit: the ink may only touch the
        // pixels that the bounds reach into.
        EXPECT_GE(ink.x, std::floor(b.x0)) << face << " " << style << " " << text;
        EXPECT_GE(ink.y, std::floor(b.y0)) << face << " " << style << " " << text;
        EXPECT_LE(ink.x + ink.w, std::ceil(b.x1)) << face << " " << style << " " << text;
        EXPECT_LE(ink.y + ink.h, std::ceil(b.y1)) << face << " " << style << " " << text;
      }
}

TEST_F(RenderTest, TextInkBoundsAreTheGlyphOutlines) {
  // The box of each glyph's outline, as the typesetter's cells are checked
  // against it: drawn at twice the plane's size, the glyph paints up to it
  // and no further than the rasteriser's rounding (a partly covered pixel,
  // and half a pixel where the glyph's image is put on whole pixels). A
  // synthetic bold's sharp corners reach past the glyph metrics.
  struct Case {
    const char* face;
    float size;
    bool bold, italic;
    int hs, vs;
    const char* text;
  } cases[] = {
      {"ゴシック", 16, true, false, 3, 3, "kAwyL4"},     {"ゴシック", 16, true, false, 4, 2, "kAwyvf"},
      {"ゴシック", 8, true, false, 6, 3, "kxy2"},       {"ゴシック", 16, true, false, 2, 3, "ぎば線①"},
      {"ゴシック", 16, false, true, 3, 3, "kA"},        {"Times New Roman", 8, true, true, 10, 7, "axc"},
      {"Times New Roman", 8, true, true, 12, 5, "ax"}, {"MT Extra", 16, true, false, 6, 3, "l"},
  };
  constexpr int kScale = 2;
  constexpr float kRounding = 1.5f / kScale;
  std::vector<DrawOp> glyphs;  // in two columns of four rows, far apart
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    float x = i < 4 ? 20 : 740;
    const float y = 20 + 150.0f * (i % 4);
    for (const std::string& ch : SplitChars(c.text)) {
      DrawOp op;
      op.kind = OpKind::Text;
      op.x1 = x;
      op.y1 = y;
      op.font = FontState{c.face, c.size, c.bold, c.italic};
      op.hs = c.hs;
      op.vs = c.vs;
      op.text = ch;
      glyphs.push_back(op);
      x += 100;
    }
  }
  Picture p(glyphs, 1440 * kScale, 720 * kScale);
  for (const DrawOp& op : glyphs) {
    SCOPED_TRACE(op.font.face + " " + op.text + " stretched " + std::to_string(op.hs) + "x" + std::to_string(op.vs));
    int x0 = p.Width(), y0 = p.Height(), x1 = -1, y1 = -1;
    for (int py = static_cast<int>(op.y1 - 20) * kScale; py < static_cast<int>(op.y1 + 120) * kScale; ++py)
      for (int px = static_cast<int>(op.x1 - 20) * kScale; px < static_cast<int>(op.x1 + 80) * kScale; ++px)
        if (!p.IsBackground(px, py)) x0 = std::min(x0, px), y0 = std::min(y0, py), x1 = std::max(x1, px + 1), y1 = std::max(y1, py + 1);
    ASSERT_GE(x1, 0);
    const Rect box = TextInkBounds(op);
    EXPECT_NEAR(static_cast<float>(x0) / kScale, box.x0, kRounding);
    EXPECT_NEAR(static_cast<float>(x1) / kScale, box.x1, kRounding);
    EXPECT_NEAR(static_cast<float>(y0) / kScale, box.y0, kRounding);
    EXPECT_NEAR(static_cast<float>(y1) / kScale, box.y1, kRounding);
  }
}

TEST_F(RenderTest, ScriptLIsDrawnForMtExtra) {
  FE_SETFONTNAME("MT Extra");
  PsSYMBOL40(100, 100, 6, 3, 0, "l");
  FE_SETFONTNAME("Times New Roman");
  PsSYMBOL40(400, 100, 6, 3, 0, "l");
  Picture p(rt.Ops());
  // The script l has a loop: some row of its ink crosses it twice.
  auto maxRuns = [&](int x0, int x1) {
    int best = 0;
    for (int y = 80; y < 200; ++y) {
      int runs = 0;
      bool in = false;
      for (int x = x0; x < x1; ++x) {
        bool ink = !p.IsBackground(x, y);
        if (ink && !in) ++runs;
        in = ink;
      }
      best = std::max(best, runs);
    }
    return best;
  };
  EXPECT_GE(maxRuns(90, 300), 2);
  EXPECT_EQ(maxRuns(390, 600), 1);
}

TEST_F(RenderTest, TinyDiscAtPenWidthFiveIsADot) {
  FE_SETDRAWWIDTH(5);
  PsCIRCLE(300, 300, 0.5f, 0, 0, 0, 1, 0);
  Picture p(rt.Ops());
  DeviceRect ink = p.Ink();
  EXPECT_GE(ink.w, 5);
  EXPECT_LE(ink.w, 8);
  EXPECT_EQ(p.Pixel(300, 300), Picture::Rgb(0));
}

TEST_F(RenderTest, PenWidthsScaleWithTheWindow) {
  auto lineThickness = [&](int width, int height, int pen) {
    rt.ClearOps();
    FE_SETDRAWWIDTH(pen);
    PsLINE(100, 300.5f, 0, 600, 300.5f, 0, 0);
    Picture p(rt.Ops(), width, height);
    int n = 0;
    int x = static_cast<int>(p.Transform().DeviceX(350));
    for (int y = 0; y < p.Height(); ++y) n += p.Pixel(x, y) == Picture::Rgb(0);
    return n;
  };
  EXPECT_EQ(lineThickness(1440, 720, 1), 1);
  EXPECT_EQ(lineThickness(1440, 720, 5), 5);
  EXPECT_GE(lineThickness(2880, 1440, 5), 9);
  EXPECT_GT(lineThickness(1440, 720, 3), lineThickness(1440, 720, 2));
}

TEST_F(RenderTest, ArcsRunClockwiseFromThreeOClock) {
  // A quarter from 0 to 0.25 lies between 3 and 6 o'clock: right and below.
  PsCIRCLE(400, 300, 100, 0, 0, 0.25f, 0, 0);
  Picture p(rt.Ops());
  DeviceRect ink = p.Ink();
  EXPECT_GE(ink.x, 395);
  EXPECT_GE(ink.y, 295);
  EXPECT_LE(ink.x + ink.w, 505);
  EXPECT_LE(ink.y + ink.h, 405);
  EXPECT_FALSE(p.IsBackground(500, 300));
  EXPECT_FALSE(p.IsBackground(400, 400));

  // A sector from 0.5 to 0.75 fills the upper-left quarter.
  rt.ClearOps();
  PsCIRCLE(400, 300, 100, 0, 0.5f, 0.75f, 1, 11);
  Picture q(rt.Ops());
  EXPECT_EQ(q.Pixel(350, 250), Picture::Rgb(11));
  EXPECT_TRUE(q.IsBackground(450, 350));
  EXPECT_TRUE(q.IsBackground(450, 250));
}

TEST_F(RenderTest, ShapesFillAndStroke) {
  PsLINE(100, 100, 1, 100, 50, 13, 2, 4);  // filled box, border 13
  PsCIRCLE(400, 125, 40, 0, 0, 0, 1, 11);  // disc
  PsCONNECT({{600, 100}, {700, 100}, {650, 180}}, 6, 1, 12);
  Picture p(rt.Ops());
  EXPECT_EQ(p.Pixel(150, 125), Picture::Rgb(4));
  EXPECT_EQ(p.Pixel(100, 125), Picture::Rgb(13));  // the border lies inside the corners
  EXPECT_TRUE(p.IsBackground(98, 125));
  EXPECT_EQ(p.Pixel(400, 125), Picture::Rgb(11));
  EXPECT_EQ(p.Pixel(400, 85), Picture::Rgb(0));
  EXPECT_EQ(p.Pixel(650, 120), Picture::Rgb(12));
}

TEST_F(RenderTest, ErasingABoxLeavesNoTrace) {
  FE_SETDRAWWIDTH(3);
  PsLINE(96, 657, 0, 400, 693, 13, 2, 4);
  PsSYMBOL40(128, 666, 1, 1, 9, "何かキーを押して下さい。");
  PsLINE(0, 657, 0, 400, 693, 15, 2, 15);
  Picture p(rt.Ops());
  EXPECT_EQ(p.InkCount(), 0);
}

TEST_F(RenderTest, DrawingOutsideThePlaneIsClipped) {
  PsSYMBOL40(0, 1800, 1, 1, 0, "measuring");
  PsLINE(1500, 100, 0, 1700, 100, 0, 0);
  PsLINE(-300, -300, 0, -10, -10, 0, 0);
  PsCIRCLE(2000, 2000, 50, 0, 0, 0, 1, 0);
  PsLINE(1400, 360, 0, 1600, 360, 0, 0);  // crosses the right edge
  PsLINE(700, 700, 0, 700, 900, 0, 0);    // crosses the bottom edge
  // A window wider than the plane: the margins stay background.
  Picture p(rt.Ops(), 1760, 900);
  const PlaneTransform& t = p.Transform();
  DeviceRect ink = p.Ink();
  EXPECT_GE(ink.x, t.DeviceX(0));
  EXPECT_LE(ink.x + ink.w, t.DeviceX(1440) + 1);
  EXPECT_LE(ink.y + ink.h, t.DeviceY(720) + 1);
  EXPECT_FALSE(p.IsBackground(static_cast<int>(t.DeviceX(1420)), static_cast<int>(t.DeviceY(360))));

  DisplayList list;
  for (const DrawOp& op : rt.Ops()) list.Add(op);
  EXPECT_EQ(list.Size(), 2u);  // only the two lines that reach into the plane
}

TEST_F(RenderTest, PngStartsAfterTheLastClear) {
  std::string path = (std::filesystem::temp_directory_path() / "sr_render_test.png").string();
  PsLINE(100, 100, 1, 100, 100, 0, 2, 0);
  PsCLS();
  PsLINE(700, 300, 1, 50, 50, 5, 2, 5);
  rt.WritePng(path, 720, 360);
  Picture p(path);
  EXPECT_EQ(p.Width(), 720);
  EXPECT_EQ(p.Height(), 360);
  DeviceRect ink = p.Ink();
  EXPECT_EQ(ink.x, 350);
  EXPECT_EQ(ink.y, 150);
  EXPECT_EQ(ink.w, 25);
  EXPECT_EQ(p.Pixel(360, 160), Picture::Rgb(5));
  std::filesystem::remove(path);
  EXPECT_THROW(rt.WritePng("/nonexistent-dir/x.png"), std::runtime_error);
}

TEST(DisplayListTest, StaysFlatWhileTheCursorBlinks) {
  ScopedScriptedBackend rt;
  PsSYMBOL40(1008, 648, 1, 1, 0, "入力");
  for (int i = 0; i < 10000; ++i) {
    PsCIRCLE(1064, 656, 4, 5, 0, 0, 1, 5);
    PsCIRCLE(1064, 656, 4, 15, 0, 0, 1, 15);
  }
  DisplayList list;
  for (const DrawOp& op : rt->Ops()) list.Add(op);
  ASSERT_EQ(list.Size(), 2u);
  EXPECT_EQ(list.Entries().back().op.colour, 15);
}

TEST(DisplayListTest, FilledBoxRemovesWhatItCovers) {
  ScopedScriptedBackend rt;
  PsSYMBOL40(1056, 648, 1, 1, 5, "１２");
  PsLINE(100, 100, 0, 200, 100, 0, 0);
  PsLINE(1056, 640, 1, 192, 30, 15, 2, 15);  // the entry's area
  DisplayList list;
  for (const DrawOp& op : rt->Ops()) list.Add(op);
  ASSERT_EQ(list.Size(), 2u);
  EXPECT_EQ(list.Entries()[0].op.kind, OpKind::Line);
  // A whole-screen erase, larger than the plane, removes everything.
  EXPECT_TRUE(list.Add(rt->Ops().back()).kept);
  DrawOp clear;
  clear.kind = OpKind::FilledBox;
  clear.x2 = 1760;
  clear.y2 = 1800;
  clear.colour = clear.fill = 15;
  DisplayList::Change change = list.Add(clear);
  EXPECT_TRUE(change.removed);
  EXPECT_EQ(list.Size(), 1u);
}

TEST(PaletteTest, TextsReadOnTheirSurfaces) {
  struct Pair {
    int ink, surface;
  } pairs[] = {
      {0, 15}, {3, 15}, {5, 15}, {6, 15}, {7, 15}, {8, 15}, {9, 15}, {13, 15},  // texts on the background
      {13, 10}, {15, 10},                                                       // menu items on the panel
      {9, 4},  {9, 12},                                                         // prompts in their boxes
      {0, 11}, {5, 11}, {0, 13}, {5, 13},                                       // box ink on box fills
      {13, 3},                                                                  // problem numbers in their boxes
      {13, 2}, {13, 6}, {13, 8}, {15, 2}, {15, 6}, {15, 8},                     // the number sets' names and examples
  };
  for (const Pair& p : pairs) EXPECT_GE(ContrastRatio(p.ink, p.surface), 3.0) << p.ink << " on " << p.surface;
  EXPECT_NEAR(ContrastRatio(0, 15), 21.0, 1e-9);
  EXPECT_DOUBLE_EQ(ContrastRatio(4, 4), 1.0);
}

// A palette colour in CIELAB (D65): lightness, then the red-green and the
// yellow-blue axes.
std::array<double, 3> Lab(int colour) {
  const PaletteColour c = PaletteEntry(colour);
  auto linear = [](std::uint8_t v) {
    const double x = v / 255.0;
    return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
  };
  const double r = linear(c.r), g = linear(c.g), b = linear(c.b);
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// Surfaces that adjoin and must part at a glance although a luminance ratio
// cannot tell them apart (they are alike in lightness): the rational numbers'
// box (10) and the irrational numbers' box (2) of the number-set diagram.
// Their colour difference (CIE 1976 ΔE) is large and their hues lie at least
// a quarter turn apart.
TEST(PaletteTest, AdjoiningSetBoxesDifferInHue) {
  const auto a = Lab(2), b = Lab(10);
  const double deltaE = std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
  EXPECT_GE(deltaE, 40);
  const double hueA = std::atan2(a[2], a[1]), hueB = std::atan2(b[2], b[1]);
  double apart = std::fabs(hueA - hueB) * 180 / std::acos(-1.0);
  if (apart > 180) apart = 360 - apart;
  EXPECT_GE(apart, 90);
}

}  // namespace
