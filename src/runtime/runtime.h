// The runtime layer: drawing, text output, keys, clock, random numbers and
// runtime errors, in logical units on one window.
//
// The programs call the free functions below (PsLINE, PfINKEY24, ...). They
// keep the program-wide pen and font settings and hand every drawing, as one
// DrawOp, to the current backend: the SDL window, or the scripted backend of
// the tests and the headless runner.
#pragma once

#include <cstdint>
#include <source_location>
#include <string>
#include <vector>

#include "runtime/plane.h"

// ---------------------------------------------------------------------------
// Control transfers. They do not derive from std::exception so that no lesson
// code can swallow them by accident.

// Raised by PsEND: the program ends with exit status 0.
struct ProgramEnd {};
// Raised by any wait when the user closed the window: exit status 0 at once.
struct WindowClosed {};
// Raised by the scripted backend when a wait polls and the key script is used up.
struct ScriptExhausted {};

// A runtime error (division by zero, subscript out of range, illegal argument).
// The start-up catches it and shows the error screen with `line` and `code`.
struct RuntimeError {
  int code = 0;
  int line = 0;
  std::string file;
  std::string function;
};

// Error codes, as the error screen shows them.
enum RuntimeErrorCode : int {
  kErrIllegalCall = 5,     // an argument outside what the operation accepts
  kErrOverflow = 6,        // a number that is not finite
  kErrSubscript = 9,       // an array index outside 0 to its bound
  kErrDivisionByZero = 11,
};

[[noreturn]] void RaiseRuntimeError(int code, std::source_location where = std::source_location::current());

// ---------------------------------------------------------------------------
// What the backends receive.

struct Point {
  float x = 0;
  float y = 0;
};

enum class OpKind {
  Line,       // from (x1, y1) to (x2, y2)
  Box,        // outline between the corners (x1, y1) and (x2, y2)
  FilledBox,  // filled with `fill`, border in `colour`
  Circle,     // whole circle outline, centre (x1, y1), radius r
  Arc,        // arc from `start` to `end` (fractions of a turn, clockwise from 3 o'clock)
  Disc,       // filled whole disc: fill `fill`, edge `colour`
  Sector,     // filled sector from `start` to `end`
  Polyline,   // open polyline through `points`
  Polygon,    // closed polygon through `points`, filled with `fill`, outline `colour`
  Text,       // `text` with its top-left at (x1, y1), stretched hs x vs
  Clear,      // the whole window to the background
};

struct FontState {
  std::string face = "ｺﾞｼｯｸ";
  float size = 16;
  bool bold = false;
  bool italic = false;
  bool operator==(const FontState&) const = default;
};

struct DrawOp {
  OpKind kind = OpKind::Line;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool stepForm = false;  // PsLINE was given a corner and an extent
  float r = 0, start = 0, end = 0;
  std::vector<Point> points;
  int colour = 0;
  int fill = 0;
  int penWidth = 3;
  FontState font;
  int hs = 1, vs = 1;
  std::string text;
};

// A backend: where the drawing goes and where the keys come from.
class Runtime {
 public:
  virtual ~Runtime() = default;

  virtual void Draw(const DrawOp& op) = 0;
  // One poll of the keyboard: the next key as a one-character text, "" if
  // none. What an input method commits at once is one key of all its
  // characters.
  // A window backend services the window here and sleeps briefly when no key
  // is waiting; it throws WindowClosed when the window was closed.
  virtual std::string PollKey() = 0;
  // The time of day as "hh:mm:ss".
  virtual std::string TimeOfDay() = 0;
  // Keeps the window alive while the program idles (the error screen).
  virtual void Idle() = 0;

  virtual void SetTitle(const std::string& title) {}
  virtual void SetMapMode(int mode) {}
  virtual void MaximizeWindow() {}

  // Random numbers: the default is the layer's own generator; the scripted
  // backend can hand out fixed values instead.
  virtual void Randomize(double seed);
  virtual float Rnd();

  // Every formula text that the typesetter is given, for logs.
  virtual void NoteFormula(const std::string& text, float x, float y, int colour) {}

  // Text input, on while an entry waits for typed text: keys then go through
  // the learner's input method, which may compose text before it commits it
  // as keys. `cursor` (logical units) is where the next character goes, so
  // that the input method opens its candidate window beside it; starting
  // again moves it. Off, every key arrives as itself and nothing composes.
  virtual void StartTextInput(const Rect& cursor) {}
  virtual void StopTextInput() {}
  // What the input method is composing now; "" when nothing.
  virtual std::string ComposedText() { return std::string(); }

 private:
  std::uint64_t rngState_ = 0x853c49e6748fea9bULL;
};

// The backend in use. SetRuntime also puts the pen and font back to their
// start-up values.
void SetRuntime(Runtime* backend);
Runtime& CurrentRuntime();
bool HasRuntime();

// ---------------------------------------------------------------------------
// Drawing and text (colours are palette numbers 0 to 15, rounded).

// kind 0 line, 1 box outline, 2 filled box. step 1 makes (x2, y2) an extent
// relative to (x1, y1). A filled box is filled with `fill` and bordered in
// `colour`; pass fill = colour for a plain filled box.
void PsLINE(float x1, float y1, int step, float x2, float y2, float colour, int kind, float fill = 0);
// start = end = 0: the whole circle; otherwise the arc from start to end in
// fractions of a turn, clockwise on the screen from 3 o'clock. filled 1 fills
// the disc or sector with `fill`, the edge drawn in `colour`.
void PsCIRCLE(float cx, float cy, float r, float colour, float start, float end, int filled, float fill);
// Joins the points in order; filled 1 closes and fills the polygon with `fill`.
void PsCONNECT(const std::vector<Point>& points, float colour, int filled, float fill);
// Text with its top-left at (x, y) in the current font, hs times across and vs down.
void PsSYMBOL40(float x, float y, float hs, float vs, float colour, const std::string& text);
void PsCLS();
[[noreturn]] void PsEND();

// ---------------------------------------------------------------------------
// Keys, clock, random numbers, window service.

std::string PfINKEY24();
std::string PfTIME24();
void PaRandomize(float seed);
float PaRnd();  // 0 <= r < 1
// A whole number from k to k + n - 1, drawn with PaRnd, never k + n.
int RandomInt(int k, int n);
void PbCheckAll();
// Text input at the entry's cursor, the area (x, y) w x h; see Runtime.
void StartTextInput(float x, float y, float w, float h);
void StopTextInput();  // does nothing without a backend
std::string ComposedText();

// ---------------------------------------------------------------------------
// Window, pen and font settings.

void FE_SETMAPMODE(int mode);
void FE_MAXIMIZEWINDOW();
void FE_SETDRAWWIDTH(float width);  // 1 to 5
int FE_GETDRAWWIDTH();
void FE_SETFONTNAME(const std::string& face);
void FE_SETFONTSIZE(float size);
void FE_SETFONTBOLD(int flag);    // -1 on, 0 off
void FE_SETFONTITALIC(int flag);  // -1 on, 0 off
const FontState& CurrentFont();

// Hands a formula text to the backend's log (the typesetter calls it).
void NoteFormula(const std::string& text, float x, float y, float colour);

// ---------------------------------------------------------------------------
// A drawing scale, for as long as the guard lives: whatever is drawn in the
// meantime reaches the backend `scale` times its size about (x0, y0), so that
// the typesetter (or any other drawer) can draw something smaller by its own
// layout, unchanged.
//
// Scaled: every operation's places (corners, ends, centres, points, a
// text's top-left), a circle's radius, a text's font size, and its pen width,
// rounded to a whole width and at least 1; and the place of a formula note.
// Left as they are: the arcs' angles, a text's stretch (hs, vs), colours, a
// clear (still the whole window), the text-input cursor, and every setting
// and record read back: FE_GETDRAWWIDTH, CurrentFont and the typesetter's pen
// (TextPen.PenX, PenY) keep the units the drawer works in. A text drawn on
// from the pen under the same guard therefore joins on where the last one
// ended; after the guard the scaled text ended at x0 + (PenX - x0) * scale.
// A measurement (the typesetter's drawing at y = 1800, below the window) is
// made outside the guard: under it, it would be drawn scaled towards
// (x0, y0).
//
// Guards nest: an inner guard's (x0, y0) are in the units of the drawing
// code, and what it scales is scaled again by the guards around it. A scale
// of 1 leaves every operation exactly as it is. The scale must be a finite
// number above 0, else a runtime error.
class ScaledDrawing {
 public:
  ScaledDrawing(float x0, float y0, float scale);
  ~ScaledDrawing();
  ScaledDrawing(const ScaledDrawing&) = delete;
  ScaledDrawing& operator=(const ScaledDrawing&) = delete;

  // `p` as it is drawn under this guard and those around it.
  Point Place(Point p) const;
  // The size of a length drawn under this guard and those around it, 1 being its own.
  float Factor() const;

 private:
  float x0_, y0_, scale_;
  const ScaledDrawing* outer_;
};
