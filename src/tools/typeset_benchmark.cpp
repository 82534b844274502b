// Benchmark of the formula typesetter: the time to typeset one screen of
// twelve lesson formulas against the scripted backend, and the time to render
// that screen into a 1920x1080 image.
//
//   typeset_benchmark [output.png] [screens] [renders]    (default: typeset_benchmark.png 2000 20)
#include <chrono>
#include <cstdio>
#include <cstdlib>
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
               "which it writes to output.png (default: typeset_benchmark.png).\n");
}

// A count of at least 1, the whole argument a number.
bool Count(const char* text, int& n) {
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || v < 1 || v > 100000000) return false;
  n = static_cast<int>(v);
  return true;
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
      std::fprintf(stderr, "typeset_benchmark: unknown option %s\n", a.c_str());
      Usage(stderr);
      return 2;
    }
  }
  const std::string output = argc > 1 ? argv[1] : "typeset_benchmark.png";
  int screens = 2000, renders = 20;
  if (argc > 4 || (argc > 2 && !Count(argv[2], screens)) || (argc > 3 && !Count(argv[3], renders))) {
    Usage(stderr);
    return 2;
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
  rt.WritePng(output, 1920, 1080);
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
  for (int n = 0; n < renders; ++n) rt.WritePng(output, 1920, 1080);
  const double render = Seconds(std::chrono::steady_clock::now() - start) / renders;

  std::printf("typeset one screen of 12 formulas (%zu drawing operations, measurements included): %.1f us (mean of %d)\n",
              ops, typeset * 1e6, screens);
  std::printf("render that screen into a 1920x1080 image: %.1f ms (mean of %d)\n", renderOnly * 1e3, renders);
  std::printf("render it and write the PNG %s: %.1f ms (mean of %d; the first, fonts loaded cold, %.1f ms)\n",
              output.c_str(), render * 1e3, renders, firstRender * 1e3);
  SetRuntime(nullptr);
  return 0;
}
