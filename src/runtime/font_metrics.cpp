// Font metrics, the glyph layout of texts and the ink of drawing operations.
#include "runtime/font_metrics.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <locale.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <system_error>
#include <thread>
#include <tuple>

#include "runtime/text.h"

namespace {

constexpr float kAntiAliasMargin = 1;
// Glyph extents are close, not exact (scaled metrics, synthetic bold): a
// little room for them and for the rasteriser.
constexpr float kTextMargin = 0.5f;
constexpr float kTextMarginPerEm = 0.03f;

Rect Around(float x0, float y0, float x1, float y1, float grow) {
  return Rect{std::min(x0, x1) - grow, std::min(y0, y1) - grow, std::max(x0, x1) + grow, std::max(y0, y1) + grow};
}

constexpr char32_t kScriptSmallL = 0x2113;
constexpr double kSyntheticSlant = 0.2;

// Narrow marks that the Japanese fixed-pitch faces set at the left of their
// cell, not in its middle: the typesetter gives a point or a prime only a
// few units before the next glyph, so a centred mark would run into it.
bool SitsLeftInCell(char32_t cp) { return cp == U'.' || cp == U',' || cp == U'\'' || cp == U'°'; }

// ---------------------------------------------------------------------------
// Fonts

struct LoadedFont {
  ResolvedFont info;
  cairo_font_face_t* face = nullptr;
  FcCharSet* charset = nullptr;
  bool slant = false;  // synthetic italic: the glyphs are sheared
};

struct FontKey {
  std::string face;
  bool bold;
  bool italic;
  bool operator<(const FontKey& o) const { return std::tie(face, bold, italic) < std::tie(o.face, o.bold, o.italic); }
};

// The fonts live as long as the program: faces are few and cairo keeps its
// glyph caches on them. The cache is never destroyed, so that nothing that
// still draws at exit finds it gone.
std::map<FontKey, LoadedFont>& FontCache() {
  static auto* cache = new std::map<FontKey, LoadedFont>;
  return *cache;
}

std::string FamilyFor(const std::string& face, bool& fixedCells, bool& scriptL) {
  fixedCells = false;
  scriptL = false;
  if (FaceMetricsFor(face).gothic) {
    fixedCells = true;
    return "IPAexGothic";
  }
  if (face == "Times New Roman") return "Liberation Serif";
  if (face == "MT Extra") {
    scriptL = true;
    return "Liberation Serif";
  }
  return face;
}

double AscentOf(cairo_font_face_t* face) {
  cairo_matrix_t fm, ctm;
  cairo_matrix_init_scale(&fm, 1000, 1000);
  cairo_matrix_init_identity(&ctm);
  cairo_scaled_font_t* sf = cairo_scaled_font_create(face, &fm, &ctm, FontOptions());
  cairo_font_extents_t ext;
  cairo_scaled_font_extents(sf, &ext);
  cairo_scaled_font_destroy(sf);
  double ascent = ext.ascent / 1000.0;
  return ascent > 0.3 && ascent < 1.5 ? ascent : 0.88;
}

// The thread that starts fontconfig early. It is never destroyed, so that
// an exit while it runs does not find a joinable thread object.
std::thread*& FontconfigStart() {
  static std::thread* start = nullptr;
  return start;
}

const LoadedFont& LoadFont(const std::string& face, bool bold, bool italic) {
  AwaitFontconfig();
  FontKey key{face, bold, italic};
  auto& cache = FontCache();
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;

  LoadedFont font;
  std::string family = FamilyFor(face, font.info.fixedCells, font.info.scriptL);
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);

  FcChar8* file = nullptr;
  FcChar8* matchedFamily = nullptr;
  int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
  FcCharSet* charset = nullptr;
  if (match) {
    FcPatternGetString(match, FC_FILE, 0, &file);
    FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily);
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match, FC_SLANT, 0, &slant);
    FcPatternGetCharSet(match, FC_CHARSET, 0, &charset);
    // The desktop's configuration may already have marked the match for
    // synthetic bold or slant (and set its weight or slant to what was
    // asked): then the face itself lacks the style.
    FcBool embolden = FcFalse;
    if (FcPatternGetBool(match, FC_EMBOLDEN, 0, &embolden) == FcResultMatch && embolden) weight = FC_WEIGHT_REGULAR;
    FcMatrix* matrix = nullptr;
    if (FcPatternGetMatrix(match, FC_MATRIX, 0, &matrix) == FcResultMatch && matrix && matrix->xy != 0) slant = FC_SLANT_ROMAN;
  }
  font.info.family = matchedFamily ? reinterpret_cast<const char*>(matchedFamily) : "";
  font.info.file = file ? reinterpret_cast<const char*>(file) : "";
  font.info.bold = weight >= FC_WEIGHT_DEMIBOLD;
  font.info.italic = slant != FC_SLANT_ROMAN;
  if (charset) font.charset = FcCharSetCopy(charset);

  if (file) {
    // A pattern naming the file alone, so that cairo takes exactly this face
    // and no rendering settings of the desktop.
    FcPattern* exact = FcPatternCreate();
    FcPatternAddString(exact, FC_FILE, file);
    FcPatternAddInteger(exact, FC_INDEX, index);
    // Synthetic bold; cairo keeps one face per file and set of options.
    FcPatternAddBool(exact, FC_EMBOLDEN, bold && !font.info.bold);
    font.face = cairo_ft_font_face_create_for_pattern(exact);
    FcPatternDestroy(exact);
  } else {
    font.face = cairo_toy_font_face_create(family.c_str(), italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  }
  if (match) FcPatternDestroy(match);
  font.slant = italic && !font.info.italic;
  font.info.ascent = AscentOf(font.face);
  return cache.emplace(key, std::move(font)).first->second;
}

bool HasChar(const LoadedFont& font, char32_t cp) { return font.charset && FcCharSetHasChar(font.charset, cp); }

cairo_scaled_font_t* ScaledFont(cairo_font_face_t* face, const cairo_matrix_t& matrix) {
  cairo_matrix_t ctm;
  cairo_matrix_init_identity(&ctm);
  return cairo_scaled_font_create(face, &matrix, &ctm, FontOptions());
}

}  // namespace

cairo_font_options_t* FontOptions() {
  static cairo_font_options_t* options = [] {
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    return o;
  }();
  return options;
}

void StartFontconfig() {
  if (FontconfigStart()) return;
  // The configuration is read with numbers in the caller's locale, whatever
  // another thread does to the process's locale meanwhile.
  locale_t own = duplocale(LC_GLOBAL_LOCALE);
  try {
    FontconfigStart() = new std::thread([own] {
      if (own) uselocale(own);
      FcInit();
      if (own) {
        uselocale(LC_GLOBAL_LOCALE);
        freelocale(own);
      }
    });
  } catch (const std::system_error&) {
    // No thread to be had: the first font starts fontconfig itself.
    if (own) freelocale(own);
  }
}

void AwaitFontconfig() {
  std::thread* start = FontconfigStart();
  if (start && start->joinable()) start->join();
}

FaceMetrics FaceMetricsFor(const std::string& face) {
  if (face == "ｺﾞｼｯｸ" || face == "ゴシック") return FaceMetrics{true, 1, 1};
  // The typesetter sets its italic letters 4 units into a cell of 27 at size
  // 8 stretched 10 on a line and of 32 stretched 12 in a fraction part: the
  // cell from s*hs/24 before the origin to 0.2875 s*hs after it lies in both.
  if (face == "Times New Roman") return FaceMetrics{false, 0.64f, 1.05f, 1.095f, -1.0f / 24, 0.2875f};
  // The script l: a cell of 32 from its origin at size 16 stretched 6.
  if (face == "MT Extra") return FaceMetrics{false, 0.57f, 1.0f, 0, 0, 1.0f / 3};
  return FaceMetrics{};
}

const ResolvedFont& ResolveFont(const FontState& font) { return LoadFont(font.face, font.bold, font.italic).info; }

namespace {

// The ink of a glyph at its font matrix.
GlyphInk InkOf(cairo_font_face_t* face, const cairo_matrix_t& matrix, unsigned long index) {
  // One context, kept for the life of the program, to trace the outlines.
  static cairo_t* cr = [] {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* c = cairo_create(surface);
    cairo_surface_destroy(surface);
    return c;
  }();
  cairo_scaled_font_t* sf = ScaledFont(face, matrix);
  cairo_set_scaled_font(cr, sf);
  cairo_scaled_font_destroy(sf);
  cairo_new_path(cr);
  cairo_glyph_t glyph = {index, 0, 0};
  cairo_glyph_path(cr, &glyph, 1);
  GlyphInk ink;
  cairo_path_extents(cr, &ink.x0, &ink.y0, &ink.x1, &ink.y1);
  cairo_new_path(cr);
  return ink;
}

}  // namespace

// Lays a text out glyph by glyph. With hinting off the layout in logical
// units does not depend on the device scale.
std::vector<PlacedGlyph> LayOutText(const DrawOp& op) {
  std::vector<PlacedGlyph> out;
  const LoadedFont& primary = LoadFont(op.font.face, op.font.bold, op.font.italic);
  const LoadedFont& fallback = LoadFont("ゴシック", op.font.bold, op.font.italic);
  FaceMetrics metrics = FaceMetricsFor(op.font.face);
  double emX = static_cast<double>(op.font.size) * op.hs * metrics.scaleX;
  double emY = static_cast<double>(op.font.size) * op.vs * metrics.scaleY;
  if (!(emX > 0) || !(emY > 0)) return out;
  // The serif faces' cells, about each glyph's origin.
  const double nominalEm = static_cast<double>(op.font.size) * op.hs;
  const bool serifCells = !primary.info.fixedCells && metrics.cellRight > metrics.cellLeft;

  double baseline = op.y1 + (metrics.baseline > 0 ? metrics.baseline : primary.info.ascent) * emY;
  double x = op.x1;
  for (const std::string& ch : SplitChars(op.text)) {
    char32_t cp = CodePointOf(ch);
    if (primary.info.scriptL && cp == U'l') cp = kScriptSmallL;
    const LoadedFont* font = &primary;
    if (!HasChar(primary, cp) && HasChar(fallback, cp)) font = &fallback;
    PlacedGlyph g;
    g.face = font->face;
    cairo_matrix_init_scale(&g.matrix, emX, emY);
    // A synthetic slant leans the glyphs by a fifth of their height.
    if (font->slant) g.matrix.xy = -kSyntheticSlant * emY;
    double cell = IsSingleByteChar(ch) ? emX / 2 : emX;

    cairo_scaled_font_t* sf = ScaledFont(font->face, g.matrix);
    std::string utf8 = CharOf(cp);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    bool ok = cairo_scaled_font_text_to_glyphs(sf, 0, 0, utf8.data(), static_cast<int>(utf8.size()), &glyphs, &count,
                                               nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
              count > 0;
    if (ok) {
      const unsigned long index = glyphs[0].index;
      cairo_glyph_t atOrigin = {index, 0, 0};
      cairo_text_extents_t ext;
      cairo_scaled_font_glyph_extents(sf, &atOrigin, 1, &ext);
      double advance = ext.x_advance;
      double offset = 0;
      double cellStart = x, cellEnd = x;  // the cell the ink keeps to
      if (primary.info.fixedCells) {
        // A fixed-pitch face: the glyph is centred in its cell (narrow marks
        // sit at its left), and one wider than the cell is narrowed to fit.
        if (advance > cell && advance > 0) {
          g.matrix.xx *= cell / advance;
          g.matrix.xy *= cell / advance;
          advance = cell;
        }
        offset = SitsLeftInCell(cp) ? 0 : (cell - advance) / 2;
        // The face's half-width letters are proportional and some reach out
        // of their cell; its full-width glyphs are drawn on the em as they
        // are designed (what a synthetic bold adds past it is alike for all).
        if (IsSingleByteChar(ch)) cellEnd = x + cell;
      } else {
        if (serifCells) {
          cellStart = x + metrics.cellLeft * nominalEm;
          cellEnd = x + metrics.cellRight * nominalEm;
        }
        cell = advance;
      }
      if (cellEnd > cellStart) {
        GlyphInk ink = InkOf(font->face, g.matrix, index);
        // Narrowed about its origin until its ink is as wide as the cell (a
        // synthetic bold does not narrow with the glyph: a few steps).
        for (int step = 0; step < 6 && !ink.Empty() && ink.Width() > cellEnd - cellStart; ++step) {
          const double narrowed = (cellEnd - cellStart) / ink.Width();
          g.matrix.xx *= narrowed;
          g.matrix.xy *= narrowed;
          ink = InkOf(font->face, g.matrix, index);
        }
        if (!ink.Empty()) {
          const double left = x + offset + ink.x0, right = x + offset + ink.x1;
          if (right > cellEnd) offset -= right - cellEnd;
          else if (left < cellStart) offset += cellStart - left;
        }
        g.inkKnown = true;
        g.ink = ink;
      }
      g.glyph.index = index;
      g.glyph.x = x + offset;
      g.glyph.y = baseline;
      out.push_back(g);
    }
    if (glyphs) cairo_glyph_free(glyphs);
    cairo_scaled_font_destroy(sf);
    x += cell;
  }
  return out;
}

Rect TextInkBounds(const DrawOp& op) {
  Rect r{op.x1, op.y1, op.x1, op.y1};
  bool any = false;
  for (PlacedGlyph& g : LayOutText(op)) {
    const GlyphInk ink = g.inkKnown ? g.ink : InkOf(g.face, g.matrix, g.glyph.index);
    if (ink.Empty()) continue;
    Rect box{static_cast<float>(g.glyph.x + ink.x0), static_cast<float>(g.glyph.y + ink.y0),
             static_cast<float>(g.glyph.x + ink.x1), static_cast<float>(g.glyph.y + ink.y1)};
    r = any ? r.Union(box) : box;
    any = true;
  }
  return r;
}

Rect InkBounds(const DrawOp& op) {
  float pen = static_cast<float>(op.penWidth);
  float half = pen / 2 + kAntiAliasMargin;
  switch (op.kind) {
    case OpKind::Line:
      return Around(op.x1, op.y1, op.x2, op.y2, half);
    case OpKind::Box:
    case OpKind::FilledBox: {
      // A border lies inside the corner rectangle unless the box is too
      // small for it; the rectangle's own edges need no margin.
      Rect area = FilledArea(op);
      bool border = op.kind == OpKind::Box || op.colour != op.fill;
      if (border && (area.x1 - area.x0 <= pen || area.y1 - area.y0 <= pen)) return Around(area.x0, area.y0, area.x1, area.y1, pen / 2);
      return area;
    }
    case OpKind::Circle:
    case OpKind::Arc:
    case OpKind::Disc:
    case OpKind::Sector:
      return Around(op.x1 - op.r, op.y1 - op.r, op.x1 + op.r, op.y1 + op.r, half);
    case OpKind::Polyline:
    case OpKind::Polygon: {
      if (op.points.empty()) return Rect{};
      Rect r{op.points[0].x, op.points[0].y, op.points[0].x, op.points[0].y};
      for (const Point& p : op.points) r = r.Union(Rect{p.x, p.y, p.x, p.y});
      return Around(r.x0, r.y0, r.x1, r.y1, half);
    }
    case OpKind::Text: {
      // A quick estimate first: the measuring line is far outside.
      FaceMetrics face = FaceMetricsFor(op.font.face);
      float emX = op.font.size * static_cast<float>(op.hs) * face.scaleX;
      float emY = op.font.size * static_cast<float>(op.vs) * face.scaleY;
      float width = emX * static_cast<float>(op.text.size() + 1);
      Rect rough{op.x1 - emX, op.y1 - emY, op.x1 + width, op.y1 + 2 * emY};
      if (!rough.Intersects(kPlaneRect)) return rough;
      Rect ink = TextInkBounds(op);
      return Around(ink.x0, ink.y0, ink.x1, ink.y1, kTextMargin + kTextMarginPerEm * std::max(emX, emY));
    }
    case OpKind::Clear:
      return Rect{-1e30f, -1e30f, 1e30f, 1e30f};
  }
  return Rect{};
}

Rect FilledArea(const DrawOp& op) {
  return Rect{std::min(op.x1, op.x2), std::min(op.y1, op.y2), std::max(op.x1, op.x2), std::max(op.y1, op.y2)};
}

