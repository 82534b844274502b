#include "runtime/cairo_renderer.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <numbers>
#include <tuple>
#include <vector>

#include "runtime/palette.h"
#include "runtime/text.h"

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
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

const LoadedFont& LoadFont(const std::string& face, bool bold, bool italic) {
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

std::string Encode(char32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (cp >> 18));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}

// ---------------------------------------------------------------------------
// Drawing

void SetColour(cairo_t* cr, int colour) {
  PaletteColour c = PaletteEntry(colour);
  cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

// One glyph of a text, placed in logical units.
struct PlacedGlyph {
  const LoadedFont* font = nullptr;
  cairo_matrix_t matrix;  // font matrix: the em square in logical units
  cairo_glyph_t glyph;    // index and origin (on the baseline)
};

cairo_scaled_font_t* ScaledFont(const LoadedFont& font, const cairo_matrix_t& matrix) {
  cairo_matrix_t ctm;
  cairo_matrix_init_identity(&ctm);
  return cairo_scaled_font_create(font.face, &matrix, &ctm, FontOptions());
}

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

  double baseline = op.y1 + (metrics.baseline > 0 ? metrics.baseline : primary.info.ascent) * emY;
  double x = op.x1;
  for (const std::string& ch : SplitChars(op.text)) {
    char32_t cp = CodePointOf(ch);
    if (primary.info.scriptL && cp == U'l') cp = kScriptSmallL;
    const LoadedFont* font = &primary;
    if (!HasChar(primary, cp) && HasChar(fallback, cp)) font = &fallback;
    PlacedGlyph g;
    g.font = font;
    cairo_matrix_init_scale(&g.matrix, emX, emY);
    // A synthetic slant leans the glyphs by a fifth of their height.
    if (font->slant) g.matrix.xy = -kSyntheticSlant * emY;
    double cell = IsSingleByteChar(ch) ? emX / 2 : emX;

    cairo_scaled_font_t* sf = ScaledFont(*font, g.matrix);
    std::string utf8 = Encode(cp);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    bool ok = cairo_scaled_font_text_to_glyphs(sf, 0, 0, utf8.data(), static_cast<int>(utf8.size()), &glyphs, &count,
                                               nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
              count > 0;
    if (ok) {
      cairo_text_extents_t ext;
      cairo_scaled_font_glyph_extents(sf, glyphs, 1, &ext);
      double advance = ext.x_advance;
      double offset = 0;
      if (primary.info.fixedCells) {
        // A fixed-pitch face: the glyph is centred in its cell (narrow marks
        // sit at its left), and one wider than the cell is narrowed to fit.
        if (advance > cell && advance > 0) {
          g.matrix.xx *= cell / advance;
          g.matrix.xy *= cell / advance;
          advance = cell;
        }
        offset = SitsLeftInCell(cp) ? 0 : (cell - advance) / 2;
      } else {
        cell = advance;
      }
      g.glyph.index = glyphs[0].index;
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

void DrawText(cairo_t* cr, const DrawOp& op) {
  cairo_set_font_options(cr, FontOptions());
  SetColour(cr, op.colour);
  for (PlacedGlyph& g : LayOutText(op)) {
    cairo_set_font_face(cr, g.font->face);
    cairo_set_font_matrix(cr, &g.matrix);
    cairo_show_glyphs(cr, &g.glyph, 1);
  }
}

void RectPath(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_rectangle(cr, std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0));
}

// A box outline that stays inside the corner rectangle.
void InsetOutline(cairo_t* cr, const DrawOp& op, double lw, int colour) {
  double x0 = std::min(op.x1, op.x2), x1 = std::max(op.x1, op.x2);
  double y0 = std::min(op.y1, op.y2), y1 = std::max(op.y1, op.y2);
  SetColour(cr, colour);
  if (x1 - x0 <= lw || y1 - y0 <= lw) {
    // Too small for a hole: the border fills it, at least one pen wide.
    double w = std::max(x1 - x0, lw), h = std::max(y1 - y0, lw);
    cairo_rectangle(cr, (x0 + x1 - w) / 2, (y0 + y1 - h) / 2, w, h);
    cairo_fill(cr);
    return;
  }
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_rectangle(cr, x0 + lw / 2, y0 + lw / 2, x1 - x0 - lw, y1 - y0 - lw);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
}

void CirclePath(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, kTurn);
  cairo_close_path(cr);
}

void DrawShape(cairo_t* cr, const PlaneTransform& t, const DrawOp& op) {
  double lw = std::max(static_cast<double>(op.penWidth), 1.0 / t.scale);
  cairo_set_line_width(cr, lw);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  switch (op.kind) {
    case OpKind::Line:
      SetColour(cr, op.colour);
      cairo_move_to(cr, op.x1, op.y1);
      cairo_line_to(cr, op.x2, op.y2);
      cairo_stroke(cr);
      break;
    case OpKind::Box:
      InsetOutline(cr, op, lw, op.colour);
      break;
    case OpKind::FilledBox:
      SetColour(cr, op.fill);
      RectPath(cr, op.x1, op.y1, op.x2, op.y2);
      cairo_fill(cr);
      if (op.colour != op.fill) InsetOutline(cr, op, lw, op.colour);
      break;
    case OpKind::Circle:
      SetColour(cr, op.colour);
      if (op.r <= lw / 2) {
        CirclePath(cr, op.x1, op.y1, op.r + lw / 2);
        cairo_fill(cr);
      } else {
        CirclePath(cr, op.x1, op.y1, op.r);
        cairo_stroke(cr);
      }
      break;
    case OpKind::Arc:
      SetColour(cr, op.colour);
      cairo_new_sub_path(cr);
      cairo_arc(cr, op.x1, op.y1, op.r, op.start * kTurn, op.end * kTurn);
      cairo_stroke(cr);
      break;
    case OpKind::Disc:
      // The edge is a stroke of the pen width, centred on the circle: the
      // disc's ink reaches r + w/2, its fill r - w/2. A tiny disc is a dot.
      SetColour(cr, op.colour);
      CirclePath(cr, op.x1, op.y1, op.r + lw / 2);
      cairo_fill(cr);
      if (op.fill != op.colour && op.r > lw / 2) {
        SetColour(cr, op.fill);
        CirclePath(cr, op.x1, op.y1, op.r - lw / 2);
        cairo_fill(cr);
      }
      break;
    case OpKind::Sector:
      cairo_move_to(cr, op.x1, op.y1);
      cairo_arc(cr, op.x1, op.y1, op.r, op.start * kTurn, op.end * kTurn);
      cairo_close_path(cr);
      SetColour(cr, op.fill);
      cairo_fill_preserve(cr);
      SetColour(cr, op.colour);
      cairo_stroke(cr);
      break;
    case OpKind::Polyline:
    case OpKind::Polygon: {
      if (op.points.empty()) break;
      cairo_move_to(cr, op.points[0].x, op.points[0].y);
      for (size_t i = 1; i < op.points.size(); ++i) cairo_line_to(cr, op.points[i].x, op.points[i].y);
      if (op.points.size() == 1) cairo_line_to(cr, op.points[0].x, op.points[0].y);
      if (op.kind == OpKind::Polygon) {
        cairo_close_path(cr);
        SetColour(cr, op.fill);
        cairo_fill_preserve(cr);
      }
      SetColour(cr, op.colour);
      cairo_stroke(cr);
      break;
    }
    case OpKind::Text:
      DrawText(cr, op);
      break;
    case OpKind::Clear:
      SetColour(cr, kBackgroundColour);
      cairo_paint(cr);
      break;
  }
}

}  // namespace

PlaneTransform PlaneTransform::Fit(int width, int height) {
  PlaneTransform t;
  t.width = std::max(width, 1);
  t.height = std::max(height, 1);
  t.scale = std::min(t.width / static_cast<double>(kPlaneWidth), t.height / static_cast<double>(kPlaneHeight));
  t.offsetX = std::floor((t.width - kPlaneWidth * t.scale) / 2);
  t.offsetY = std::floor((t.height - kPlaneHeight * t.scale) / 2);
  return t;
}

DeviceRect DeviceRect::Union(const DeviceRect& o) const {
  if (Empty()) return o;
  if (o.Empty()) return *this;
  int nx = std::min(x, o.x), ny = std::min(y, o.y);
  int ex = std::max(x + w, o.x + o.w), ey = std::max(y + h, o.y + o.h);
  return DeviceRect{nx, ny, ex - nx, ey - ny};
}

DeviceRect DeviceRect::Intersection(const DeviceRect& o) const {
  int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
  if (x1 <= x0 || y1 <= y0) return DeviceRect{};
  return DeviceRect{x0, y0, x1 - x0, y1 - y0};
}

DeviceRect ToDevice(const PlaneTransform& t, const Rect& r) {
  Rect c = r.Intersection(kPlaneRect);
  if (c.x1 <= c.x0 || c.y1 <= c.y0) return DeviceRect{};
  int x0 = std::max(0, static_cast<int>(std::floor(t.DeviceX(c.x0))) - 1);
  int y0 = std::max(0, static_cast<int>(std::floor(t.DeviceY(c.y0))) - 1);
  int x1 = std::min(t.width, static_cast<int>(std::ceil(t.DeviceX(c.x1))) + 1);
  int y1 = std::min(t.height, static_cast<int>(std::ceil(t.DeviceY(c.y1))) + 1);
  if (x1 <= x0 || y1 <= y0) return DeviceRect{};
  return DeviceRect{x0, y0, x1 - x0, y1 - y0};
}

Rect TextInkBounds(const DrawOp& op) {
  Rect r{op.x1, op.y1, op.x1, op.y1};
  bool any = false;
  for (PlacedGlyph& g : LayOutText(op)) {
    cairo_scaled_font_t* sf = ScaledFont(*g.font, g.matrix);
    cairo_glyph_t at = g.glyph;
    at.x = at.y = 0;
    cairo_text_extents_t ext;
    cairo_scaled_font_glyph_extents(sf, &at, 1, &ext);
    cairo_scaled_font_destroy(sf);
    if (ext.width <= 0 || ext.height <= 0) continue;
    Rect box{static_cast<float>(g.glyph.x + ext.x_bearing), static_cast<float>(g.glyph.y + ext.y_bearing),
             static_cast<float>(g.glyph.x + ext.x_bearing + ext.width),
             static_cast<float>(g.glyph.y + ext.y_bearing + ext.height)};
    r = any ? r.Union(box) : box;
    any = true;
  }
  return r;
}

const ResolvedFont& ResolveFont(const FontState& font) { return LoadFont(font.face, font.bold, font.italic).info; }

void PaintBackground(cairo_t* cr, const PlaneTransform&) {
  cairo_save(cr);
  SetColour(cr, kBackgroundColour);
  cairo_paint(cr);
  cairo_restore(cr);
}

void RenderOp(cairo_t* cr, const PlaneTransform& t, const DrawOp& op) {
  cairo_save(cr);
  cairo_translate(cr, t.offsetX, t.offsetY);
  cairo_scale(cr, t.scale, t.scale);
  cairo_rectangle(cr, 0, 0, kPlaneWidth, kPlaneHeight);
  cairo_clip(cr);
  cairo_new_path(cr);
  DrawShape(cr, t, op);
  cairo_restore(cr);
}

void RenderList(cairo_t* cr, const PlaneTransform& t, const DisplayList& list) {
  PaintBackground(cr, t);
  for (const DisplayList::Entry& e : list.Entries()) RenderOp(cr, t, e.op);
}

void RenderRegion(cairo_t* cr, const PlaneTransform& t, const DisplayList& list, const DeviceRect& region) {
  if (region.Empty()) return;
  cairo_save(cr);
  cairo_rectangle(cr, region.x, region.y, region.w, region.h);
  cairo_clip(cr);
  PaintBackground(cr, t);
  // The logical rectangle that the region shows (one pixel more all round).
  Rect logical{static_cast<float>((region.x - 1 - t.offsetX) / t.scale),
               static_cast<float>((region.y - 1 - t.offsetY) / t.scale),
               static_cast<float>((region.x + region.w + 1 - t.offsetX) / t.scale),
               static_cast<float>((region.y + region.h + 1 - t.offsetY) / t.scale)};
  for (const DisplayList::Entry& e : list.Entries())
    if (e.bounds.Intersects(logical)) RenderOp(cr, t, e.op);
  cairo_restore(cr);
}

cairo_surface_t* RenderImage(const DisplayList& list, int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(width, 1), std::max(height, 1));
  cairo_t* cr = cairo_create(surface);
  RenderList(cr, PlaneTransform::Fit(width, height), list);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}
