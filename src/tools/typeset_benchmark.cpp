// Benchmark of the formula typesetter: the time to typeset one screen of
// twelve lesson formulas against the scripted backend, and the time to render
// that screen into a 1920x1080 image.
//
//   typeset_benchmark [output.png] [screens] [renders]    (default: typeset_benchmark.png 2000 20)
//
// The picture goes to output.png, by default typeset_benchmark.png in the
// current folder; a path that cannot be written ends it with status 1
// before anything is timed.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <string>

#include <cairo.h>

#include "records/records.h"
#include "runtime/cairo_renderer.h"
#include "runtime/display_list.h"
#include "runtime/runtime.h"
#include "runtime/scripted_backend.h"
#include "typeset/typeset.h"

namespace {

// Twelve formulas of the kind the lessons draw: roots, fractions, tall
// roots, exponents, substituted signs and Japanese text.
const char* const kScreen[12] = {
    "(1)3!5ﾝ-ﾀ10/!5ﾝﾀ",
    "=(ﾀ15/5ﾀ-ﾀ1/5ﾀ)!5ﾝ",
    "!42ﾝ/!14ﾝ=#ﾀ42/14ﾀﾝ",
    "x=@#ﾀ3/7ﾀﾝ",
    "#      ﾝ＝ﾀ!6ﾝ/3ﾀ",
    "=(!5ﾝ)\\2-2*!5ﾝ*!3ﾝ+(!3ﾝ)\\2",
    "=3x^2-10x-8",
    "x=-3@!5ﾝのとき、x^2+6xの値",
    "!0.01ﾝ=0.1　!8ﾝ=2!2ﾝ",
    "ﾀ!2ﾝ/2ﾀ*ﾀ4/!6ﾝﾀ=ﾀ2!3ﾝ/3ﾀ",
    "面積が5cm^2の正方形の1辺は!5ﾝcm",
    "(2!3ﾝ+1)(2!3ﾝ-1)=12-1=11",
};

void TypesetScreen() {
  for (int i = 0; i < 12; ++i) {
    TextPen.InkColour = i % 3 == 0 ? 0 : i % 3 == 1 ? 5 : 3;
    TextPen.PenX = i < 6 ? 44 : 740;
    TextPen.PenY = 70 + (i % 6) * 100;
    TextPen.MarkupText = kScreen[i];
    DrawMarkup();
  }
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void Usage(std::FILE* to) {
  std::fprintf(to,
               "usage: typeset_benchmark [output.png] [screens] [renders]\n"
               "Times the typesetter on one screen of twelve lesson formulas (mean of `screens`, default 2000)\n"
               "and the rendering of that screen into a 1920x1080 picture (mean of `renders`, default 20),\n"
               "which it writes to output.png (default: typeset_benchmark.png in the current folder).\n"
               "The exit status is 0 when it ran, 1 when the picture cannot be written, 2 on bad arguments.\n");
}

// A count of at least 1, the whole argument a number.
bool Count(const char* text, int& n) {
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || v < 1 || v > 100000000) return false;
  n = static_cast<int>(v);
  return true;
}

// Writes the screen's picture; false, with a line saying why, when it cannot
// (the disk filled up since the path was found writable, say).
bool WritePicture(const ScriptedBackend& rt, const std::string& output) {
  try {
    rt.WritePng(output, 1920, 1080);
    return true;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "typeset_benchmark: %s\n", e.what());
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "-h" || a == "--help") {
      Usage(stdout);
      return 0;
    }
    // An option would otherwise be taken for the picture's name.
    if (a.size() > 1 && a[0] == '-') {
      std::fprintf(stderr, "typeset_benchmark: unknown option %s (--help tells the arguments)\n", a.c_str());
      return 2;
    }
  }
  if (argc > 4) {
    std::fprintf(stderr, "typeset_benchmark: three arguments at most: output.png, screens and renders\n");
    return 2;
  }
  const std::string output = argc > 1 ? argv[1] : "typeset_benchmark.png";
  int screens = 2000, renders = 20;
  const char* const names[] = {"screens", "renders"};
  int* const counts[] = {&screens, &renders};
  for (int i = 2; i < argc; ++i)
    if (!Count(argv[i], *counts[i - 2])) {
      std::fprintf(stderr, "typeset_benchmark: %s wants a whole number from 1 to 100000000, not %s\n", names[i - 2],
                   argv[i]);
      return 2;
    }

  // Refused before the timing, rather than found out at the first picture.
  if (!std::ofstream(output, std::ios::binary | std::ios::app)) {
    std::fprintf(stderr, "typeset_benchmark: cannot write %s: %s\n", output.c_str(), std::strerror(errno));
    return 1;
  }

  ScriptedBackend rt;
  SetRuntime(&rt);
  ResetAllRecords();
  size_t ops = 0;

  auto start = std::chrono::steady_clock::now();
  for (int n = 0; n < screens; ++n) {
    rt.ClearOps();
    rt.ClearFormulas();
    PsLINE(0, 0, 0, 1760, 1800, 15, 2, 15);
    TypesetScreen();
    ops = rt.Ops().size();
  }
  const double typeset = Seconds(std::chrono::steady_clock::now() - start) / screens;

  // The first picture loads the fonts.
  start = std::chrono::steady_clock::now();
  if (!WritePicture(rt, output)) return 1;
  const double firstRender = Seconds(std::chrono::steady_clock::now() - start);

  // The picture alone, without writing it out.
  start = std::chrono::steady_clock::now();
  for (int n = 0; n < renders; ++n) {
    DisplayList list;
    for (const DrawOp& op : rt.Ops()) list.Add(op);
    cairo_surface_destroy(RenderImage(list, 1920, 1080));
  }
  const double renderOnly = Seconds(std::chrono::steady_clock::now() - start) / renders;

  start = std::chrono::steady_clock::now();
  for (int n = 0; n < renders; ++n)
    if (!WritePicture(rt, output)) return 1;
  const double render = Seconds(std::chrono::steady_clock::now() - start) / renders;

  std::printf("typeset one screen of 12 formulas (%zu drawing operations, measurements included): %.1f us (mean of %d)\n",
              ops, typeset * 1e6, screens);
  std::printf("render that screen into a 1920x1080 image: %.1f ms (mean of %d)\n", renderOnly * 1e3, renders);
  std::printf("render it and write the PNG %s: %.1f ms (mean of %d; the first, fonts loaded cold, %.1f ms)\n",
              output.c_str(), render * 1e3, renders, firstRender * 1e3);
  SetRuntime(nullptr);
  return 0;
}
