// What the learner sees: lesson formulas rendered into pictures (written to
// the build tree at test time), radical signs meeting their overlines, bars
// spanning their fractions and glyphs inside their cells.
#include <cairo.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/cairo_renderer.h"
#include "runtime/palette.h"
#include "runtime/text.h"
#include "trace.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

// A PNG read back, asked whether a logical point is inked.
class Picture {
 public:
  explicit Picture(const std::string& path)
      : surface_(cairo_image_surface_create_from_png(path.c_str())), t_(PlaneTransform::Fit(kWidth, kHeight)) {}
  ~Picture() { cairo_surface_destroy(surface_); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool Ok() const {
    return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS && cairo_image_surface_get_width(surface_) == kWidth;
  }
  // Nearer the ink colour than the background.
  bool InkedAtDevice(int x, int y, int ink) const {
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const auto p = *reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(surface_) + x * 4);
    auto distance = [&](PaletteColour c) {
      int dr = int((p >> 16) & 255) - c.r, dg = int((p >> 8) & 255) - c.g, db = int(p & 255) - c.b;
      return dr * dr + dg * dg + db * db;
    };
    return distance(PaletteEntry(ink)) < distance(PaletteEntry(kBackgroundColour));
  }
  // How much ink a column of device pixels holds around logical (x, y), for
  // ink darker than the background: the sum of the pixels' darkening.
  int ColumnInk(float x, float y, float reach) const {
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int col = static_cast<int>(t_.DeviceX(x));
    int sum = 0;
    for (int row = static_cast<int>(t_.DeviceY(y - reach)); row <= static_cast<int>(t_.DeviceY(y + reach)); ++row) {
      const auto p = *reinterpret_cast<const std::uint32_t*>(data + row * cairo_image_surface_get_stride(surface_) + col * 4);
      sum += 3 * 255 - int((p >> 16) & 255) - int((p >> 8) & 255) - int(p & 255);
    }
    return sum;
  }
  // Every device pixel along the row of logical y from logical x0 to x1 is inked.
  bool RowInked(float x0, float x1, float y, int ink) const {
    const int row = static_cast<int>(t_.DeviceY(y));
    for (int x = static_cast<int>(t_.DeviceX(x0)) + 1; x < static_cast<int>(t_.DeviceX(x1)); ++x)
      if (!InkedAtDevice(x, row, ink)) return false;
    return true;
  }

 private:
  cairo_surface_t* surface_;
  PlaneTransform t_;
};

std::string PicturePath(const std::string& name) {
  std::filesystem::path dir = std::filesystem::path(SR_BINARY_DIR) / "typeset_pictures";
  std::filesystem::create_directories(dir);
  return (dir / (name + ".png")).string();
}

class TypesetPictureTest : public ScriptedTest {
 protected:
  // Draws the formulas one under the other, writes the picture and reads it back.
  void DrawScreen(const std::vector<std::string>& formulas, const std::string& name) {
    float y = 60;
    for (const std::string& f : formulas) {
      Typeset(f, 60, y, 0);
      y += 100;
    }
    path_ = PicturePath(name);
    rt.WritePng(path_, kWidth, kHeight);
  }

  // Every radical sign's top stroke runs without a gap into its overline, to
  // the overline's end.
  void ExpectSignsMeetOverlines(const Picture& picture) {
    const auto ops = Visible(Ops());
    const auto lines = lessontest::OpsOf(ops, OpKind::Line);
    for (const DrawOp& sign : lessontest::OpsOf(ops, OpKind::Polyline)) {
      const Point top = sign.points[0], corner = sign.points[1];
      const DrawOp* overline = nullptr;
      for (const DrawOp& line : lines)
        if (line.y1 == top.y && line.x1 >= corner.x && line.x1 <= top.x && (!overline || line.x2 > overline->x2))
          overline = &line;
      if (!overline) continue;  // an empty root closed at once
      EXPECT_TRUE(picture.RowInked(corner.x, overline->x2, top.y, 0))
          << "gap between the sign at x " << corner.x << " and its overline to " << overline->x2 << " at y " << top.y;
    }
  }

  // Every bar is drawn over the fraction's width, and the parts' glyphs stay
  // within the bar's span and off the bar.
  void ExpectBarsSpanFractions(const Picture& picture) {
    const auto ops = Visible(Ops());
    for (const DrawOp& bar : lessontest::OpsOf(ops, OpKind::Line)) {
      if (bar.penWidth != 4) continue;
      EXPECT_TRUE(picture.RowInked(bar.x1, bar.x2, bar.y1, 0)) << "bar at y " << bar.y1;
      for (const DrawOp& glyph : lessontest::OpsOf(ops, OpKind::Text)) {
        if (glyph.x1 < bar.x1 - 4 || glyph.x1 >= bar.x2 || glyph.y1 < bar.y1 - 45 || glyph.y1 > bar.y1 + 30) continue;
        const Rect ink = TextInkBounds(glyph);
        SCOPED_TRACE("glyph \"" + glyph.text + "\" of the fraction at x " + std::to_string(bar.x1));
        EXPECT_GE(ink.x0, bar.x1 - 1);
        EXPECT_LE(ink.x1, bar.x2 + 1);
        EXPECT_TRUE(ink.y1 < bar.y1 - 2 || ink.y0 > bar.y1 + 2) << "crosses the bar: " << ink.y0 << ".." << ink.y1;
      }
    }
  }

  std::string path_;
};

TEST_F(TypesetPictureTest, RootsAndFractions) {
  DrawScreen({"(1)3!5ﾝ-ﾀ10/!5ﾝﾀ", "=(ﾀ15/5ﾀ-ﾀ1/5ﾀ)!5ﾝ", "!42ﾝ/!14ﾝ=#ﾀ42/14ﾀﾝ", "@#ﾀ3/7ﾀﾝ"}, "roots_and_fractions");
  Picture picture(path_);
  ASSERT_TRUE(picture.Ok()) << path_;
  ExpectSignsMeetOverlines(picture);
  ExpectBarsSpanFractions(picture);
}

TEST_F(TypesetPictureTest, EmptyRootsSquaresAndDecimals) {
  DrawScreen({"#      ﾝ", "=(!5ﾝ)\\2-2*!5ﾝ*!3ﾝ+(!3ﾝ)\\2", "!2ﾝ=1.414　!0.01ﾝ=0.1", "=3x^2-10x-8"}, "squares_and_decimals");
  Picture picture(path_);
  ASSERT_TRUE(picture.Ok()) << path_;
  ExpectSignsMeetOverlines(picture);
  // The tall empty root: its overline runs over all six blanks, as thick
  // over the first blank (drawn again after each one) as over the last.
  EXPECT_TRUE(picture.RowInked(90, 254, 46, 0));
  const int first = picture.ColumnInk(105, 46, 6), last = picture.ColumnInk(240, 46, 6);
  EXPECT_NEAR(first, last, last / 10) << "overline thicker where it was drawn more often";
}

// Every character of the formulas that the programs draw (those of all the
// walks of scripts/drawing/walks.txt), with the digits and Latin letters
// besides; "*", "/" and "@" are drawn as "×", "÷" and "±".
const char kFormulaCharacters[] =
    " '()*+,-./0123456789:<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz{}°π…←→⇒≠①②③④⑤⑥⑦"
    "　、。あいうえおかがきぎくけこさしじすずせぜそただっつてでとどなにのはばふぶへべほまみむめもやよらりるれろわを"
    "アイウエオコトニピメュル・ー上下不中乗了今他付代以似位体使例係値入公共処分切初判利則加化反右号合同味商問因図基"
    "場変外大夫子字対導小工左差平底式形復循忘応意教数整文新方書最有本根横次正母比求決法注減点無然理環用直省短科積章"
    "符第等答算約紙素終絶続線練縦習考自表角解計読課調負距辺近返通部配長関限除離面項題類！（）－１２３４＜＞？ｌ｝ｱ";

bool IsDigitOrLetter(const std::string& ch) { return ch.size() == 1 && std::isalnum(static_cast<unsigned char>(ch[0])); }

// Each glyph's ink lies within the stretch of line its advance gives it, on
// the line, in fraction parts, as an exponent and raised small, so that
// neighbours never run into each other. The ink box is the box of the
// glyph's outline: no slack but the rounding of floats. "°", which no
// program text uses, reaches past its advance.
TEST_F(TypesetPictureTest, GlyphsSitInTheirCells) {
  constexpr float kRounding = 0.001f;
  struct Place {
    const char* mark;  // put before the character
    float fractionMode;
    const char* name;
  };
  const Place places[] = {
      {"", 0, "on the line"},          {"", 1, "in a fraction part"},
      {"^", 0, "as an exponent"},      {"^", 1, "as an exponent in a fraction part"},
      {"\\", 0, "raised small"},       {"\\", 1, "raised small in a fraction part"},
  };
  for (const std::string& ch : SplitChars(kFormulaCharacters)) {
    for (const Place& place : places) {
      if (place.mark[0] != 0 && !IsDigitOrLetter(ch)) continue;  // exponents are digits and letters
      SCOPED_TRACE("\"" + ch + "\" " + place.name);
      rt.ClearOps();
      TextPen.PenX = 100;
      TextPen.PenY = 200;
      TextPen.WorkText = place.mark + ch;
      TextPen.FractionMode = place.fractionMode;
      DrawGlyphs();
      TextPen.FractionMode = 0;
      const float advance = TextPen.PenX - 100;
      const float overhang = ch == "°" ? 4 : 0;
      for (const DrawOp& op : OpsOf(OpKind::Text)) {
        const Rect ink = TextInkBounds(op);
        EXPECT_GE(ink.x0, 100 - kRounding);
        EXPECT_LE(ink.x1, 100 + advance + overhang + kRounding);
        EXPECT_GE(ink.y0, 200 - 28);  // from a numerator's italic letter
        EXPECT_LE(ink.y1, 200 + 52);  // to a descender
      }
    }
  }
}

// The italic letters, kept inside their cells, still sit on the Gothic
// digits' baseline on the line.
TEST_F(TypesetPictureTest, ItalicLettersSitOnTheDigitsBaseline) {
  TextPen.PenX = 100;
  TextPen.PenY = 200;
  TextPen.WorkText = "1axc0";
  DrawGlyphs();
  const auto texts = OpsOf(OpKind::Text);
  ASSERT_EQ(texts.size(), 5u);
  const double digits = LayOutText(texts[0]).at(0).glyph.y;
  EXPECT_DOUBLE_EQ(LayOutText(texts[4]).at(0).glyph.y, digits);
  for (size_t i = 1; i < 4; ++i) EXPECT_NEAR(LayOutText(texts[i]).at(0).glyph.y, digits, 0.25) << texts[i].text;
}

}  // namespace
