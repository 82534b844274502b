#include "runtime/runtime.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

Runtime* g_backend = nullptr;
int g_penWidth = 3;
FontState g_font;
// The innermost drawing scale in force, none when nullptr.
const ScaledDrawing* g_scale = nullptr;

int Colour(float c, std::source_location where = std::source_location::current()) {
  if (!std::isfinite(c)) RaiseRuntimeError(kErrOverflow, where);
  long v = std::lround(c);
  if (v < 0 || v > 15) RaiseRuntimeError(kErrIllegalCall, where);
  return static_cast<int>(v);
}

void CheckFinite(std::initializer_list<float> values, std::source_location where = std::source_location::current()) {
  for (float v : values)
    if (!std::isfinite(v)) RaiseRuntimeError(kErrOverflow, where);
}

DrawOp NewOp(OpKind kind) {
  DrawOp op;
  op.kind = kind;
  op.penWidth = g_penWidth;
  op.font = g_font;
  return op;
}

// What reaches the backend of an operation drawn under the drawing scales in force.
void ApplyScale(DrawOp& op) {
  if (!g_scale) return;
  auto place = [](float& x, float& y) {
    const Point p = g_scale->Place({x, y});
    x = p.x;
    y = p.y;
  };
  const float factor = g_scale->Factor();
  switch (op.kind) {
    case OpKind::Line:
    case OpKind::Box:
    case OpKind::FilledBox:
      place(op.x1, op.y1);
      place(op.x2, op.y2);
      break;
    case OpKind::Circle:
    case OpKind::Arc:
    case OpKind::Disc:
    case OpKind::Sector:
      place(op.x1, op.y1);
      op.r *= factor;
      break;
    case OpKind::Polyline:
    case OpKind::Polygon:
      for (Point& p : op.points) place(p.x, p.y);
      break;
    case OpKind::Text:
      place(op.x1, op.y1);
      op.font.size *= factor;
      break;
    case OpKind::Clear:
      return;
  }
  // A pen is a whole width: a thin stroke stays visible however small.
  op.penWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(op.penWidth) * factor)));
}

void Submit(DrawOp& op) {
  ApplyScale(op);
  CurrentRuntime().Draw(op);
}

}  // namespace

[[noreturn]] void RaiseRuntimeError(int code, std::source_location where) {
  RuntimeError e;
  e.code = code;
  e.line = static_cast<int>(where.line());
  e.file = where.file_name();
  e.function = where.function_name();
  throw e;
}

// splitmix64: small, fast, and the same sequence for the same seed everywhere.
void Runtime::Randomize(double seed) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &seed, sizeof bits);
  rngState_ = bits ^ 0x9e3779b97f4a7c15ULL;
}

float Runtime::Rnd() {
  std::uint64_t z = (rngState_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  z ^= z >> 31;
  // 24 bits: exactly representable in a float, so the result is below 1.
  return static_cast<float>(z >> 40) / 16777216.0f;
}

void SetRuntime(Runtime* backend) {
  g_backend = backend;
  g_penWidth = 3;
  g_font = FontState{};
}

bool HasRuntime() { return g_backend != nullptr; }

Runtime& CurrentRuntime() {
  if (!g_backend) RaiseRuntimeError(kErrIllegalCall);
  return *g_backend;
}

void PsLINE(float x1, float y1, int step, float x2, float y2, float colour, int kind, float fill) {
  CheckFinite({x1, y1, x2, y2});
  if (kind < 0 || kind > 2) RaiseRuntimeError(kErrIllegalCall);
  DrawOp op = NewOp(kind == 0 ? OpKind::Line : kind == 1 ? OpKind::Box : OpKind::FilledBox);
  op.x1 = x1;
  op.y1 = y1;
  op.stepForm = step == 1;
  op.x2 = op.stepForm ? x1 + x2 : x2;
  op.y2 = op.stepForm ? y1 + y2 : y2;
  op.colour = Colour(colour);
  op.fill = kind == 2 ? Colour(fill) : 0;
  Submit(op);
}

void PsCIRCLE(float cx, float cy, float r, float colour, float start, float end, int filled, float fill) {
  CheckFinite({cx, cy, r, start, end});
  bool whole = start == 0 && end == 0;
  DrawOp op = NewOp(filled == 1 ? (whole ? OpKind::Disc : OpKind::Sector) : (whole ? OpKind::Circle : OpKind::Arc));
  op.x1 = cx;
  op.y1 = cy;
  op.r = std::fabs(r);
  op.start = start;
  op.end = end;
  op.colour = Colour(colour);
  op.fill = filled == 1 ? Colour(fill) : 0;
  Submit(op);
}

void PsCONNECT(const std::vector<Point>& points, float colour, int filled, float fill) {
  for (const Point& p : points) CheckFinite({p.x, p.y});
  DrawOp op = NewOp(filled == 1 ? OpKind::Polygon : OpKind::Polyline);
  op.points = points;
  op.colour = Colour(colour);
  op.fill = filled == 1 ? Colour(fill) : 0;
  Submit(op);
}

void PsSYMBOL40(float x, float y, float hs, float vs, float colour, const std::string& text) {
  CheckFinite({x, y, hs, vs});
  DrawOp op = NewOp(OpKind::Text);
  op.x1 = x;
  op.y1 = y;
  op.hs = static_cast<int>(std::lround(hs));
  op.vs = static_cast<int>(std::lround(vs));
  if (op.hs < 1 || op.vs < 1 || op.hs > 64 || op.vs > 64) RaiseRuntimeError(kErrIllegalCall);
  op.colour = Colour(colour);
  op.text = text;
  Submit(op);
}

void PsCLS() { CurrentRuntime().Draw(NewOp(OpKind::Clear)); }

[[noreturn]] void PsEND() { throw ProgramEnd{}; }

std::string PfINKEY24() { return CurrentRuntime().PollKey(); }

std::string PfTIME24() { return CurrentRuntime().TimeOfDay(); }

void PaRandomize(float seed) { CurrentRuntime().Randomize(seed); }

float PaRnd() { return CurrentRuntime().Rnd(); }

int RandomInt(int k, int n) {
  if (n <= 0) return k;
  double v = std::floor(static_cast<double>(PaRnd()) * n);
  if (v > n - 1) v = n - 1;
  if (v < 0) v = 0;
  return k + static_cast<int>(v);
}

void PbCheckAll() { CurrentRuntime().Idle(); }

void StartTextInput(float x, float y, float w, float h) {
  CheckFinite({x, y, w, h});
  CurrentRuntime().StartTextInput(Rect{x, y, x + w, y + h});
}

void StopTextInput() {
  if (g_backend) g_backend->StopTextInput();
}

std::string ComposedText() { return CurrentRuntime().ComposedText(); }

void FE_SETMAPMODE(int mode) { CurrentRuntime().SetMapMode(mode); }

void FE_MAXIMIZEWINDOW() { CurrentRuntime().MaximizeWindow(); }

void FE_SETDRAWWIDTH(float width) {
  if (!std::isfinite(width)) RaiseRuntimeError(kErrOverflow);
  long w = std::lround(width);
  if (w < 1 || w > 5) RaiseRuntimeError(kErrIllegalCall);
  g_penWidth = static_cast<int>(w);
}

int FE_GETDRAWWIDTH() { return g_penWidth; }

void FE_SETFONTNAME(const std::string& face) { g_font.face = face; }

void FE_SETFONTSIZE(float size) {
  if (!std::isfinite(size) || size <= 0) RaiseRuntimeError(kErrIllegalCall);
  g_font.size = size;
}

void FE_SETFONTBOLD(int flag) { g_font.bold = flag != 0; }

void FE_SETFONTITALIC(int flag) { g_font.italic = flag != 0; }

const FontState& CurrentFont() { return g_font; }

void NoteFormula(const std::string& text, float x, float y, float colour) {
  if (!g_backend) return;
  const Point at = g_scale ? g_scale->Place({x, y}) : Point{x, y};
  g_backend->NoteFormula(text, at.x, at.y, static_cast<int>(std::lround(std::isfinite(colour) ? colour : 0)));
}

ScaledDrawing::ScaledDrawing(float x0, float y0, float scale) : x0_(x0), y0_(y0), scale_(scale), outer_(g_scale) {
  CheckFinite({x0, y0, scale});
  if (scale <= 0) RaiseRuntimeError(kErrIllegalCall);
  g_scale = this;
}

ScaledDrawing::~ScaledDrawing() { g_scale = outer_; }

Point ScaledDrawing::Place(Point p) const {
  // Left alone at 1, so that an unscaled drawing keeps every place to the bit.
  if (scale_ != 1) p = {x0_ + (p.x - x0_) * scale_, y0_ + (p.y - y0_) * scale_};
  return outer_ ? outer_->Place(p) : p;
}

float ScaledDrawing::Factor() const { return outer_ ? scale_ * outer_->Factor() : scale_; }

#if defined(__SANITIZE_ADDRESS__)
// Built with AddressSanitizer: the libraries under the window and the fonts
// keep memory (parsed configuration, caches) that they never free. Leaks are
// looked for in this program's own code. Weak, so that a program may
// give its own list.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libX11.so\n"
         "leak:libSDL2\n"
         "leak:libdbus-1.so\n";
}
#endif
