// The window's picture cache holds exactly what rendering its whole list
// draws, pixel for pixel, after any sequence of drawings: operations that
// replace earlier ones (a dotted arc redrawn over the same dots, an erased
// screen, an overline that grows), the entry cursor's tiles, at several
// window sizes. And a repainted region is exactly what the whole picture
// shows there, whatever it cuts through.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/cairo_renderer.h"
#include "runtime/display_list.h"
#include "runtime/picture_cache.h"
#include "runtime/runtime.h"
#include "runtime/scripted_backend.h"
#include "cached_backend.h"

namespace {

using cachetest::CachedBackend;
using cachetest::Difference;

// Passes of drawing, each ended by a poll, as the lessons draw them.
void DottedArcRedrawn() {
  FE_SETDRAWWIDTH(3);
  PsLINE(155, 270, 0, 605, 270, 0, 0);
  for (int x = 200; x <= 560; x += 45) PsLINE(static_cast<float>(x), 255, 0, static_cast<float>(x), 285, 0, 0);
  FE_SETFONTBOLD(-1);
  PsSYMBOL40(488, 200, 2, 3, 3, "√2");
  FE_SETFONTBOLD(0);
  auto arc = [](int colour) {
    FE_SETDRAWWIDTH(4);
    for (int i = 0; i <= 180; ++i) {
      const float a = static_cast<float>(i) * 3.14159265f / 180;
      PsCIRCLE(443 - 63 * std::cos(a), 270 + 30 * std::sin(a), 0.5f, colour, 0, 0, 1, colour);
    }
    FE_SETDRAWWIDTH(3);
  };
  arc(7);
  PfINKEY24();
  PsCIRCLE(506, 270, 10, 3, 0, 0, 1, 3);
  arc(7);  // the same dots again: each replaces its twin
  PfINKEY24();
  arc(12);
  PfINKEY24();
}

void ScreenErasedAndDrawnAgain() {
  FE_SETFONTBOLD(-1);
  PsLINE(94, 30, 1, 360, 48, 3, 2, 13);
  PsSYMBOL40(100, 32, 2, 3, 0, "課題Ａ");
  FE_SETFONTBOLD(0);
  PsSYMBOL40(100, 300, 2, 3, 0, "数直線では、");
  PsCONNECT({{600, 300}, {700, 420}, {800, 310}}, 5, 0, 0);
  PfINKEY24();
  PsLINE(0, 0, 1, 1320, 720, 15, 2, 15);  // the work area erased
  FE_SETFONTBOLD(-1);
  PsSYMBOL40(227, 32, 2, 3, 0, "題");
  FE_SETFONTBOLD(0);
  PsCIRCLE(380, 400, 40, 9, 0.1f, 0.6f, 0, 0);
  PfINKEY24();
  PsLINE(0, 657, 1, 400, 36, 15, 2, 15);  // the bottom band erased under a text
  PsSYMBOL40(128, 666, 1, 1, 9, "何かキーを押して下さい。");
  PfINKEY24();
}

void OverlineGrowsAndCursorBlinks() {
  FE_SETDRAWWIDTH(3);
  float x = 804;
  for (const char* digit : {"1", "2", "3", "4"}) {
    PsSYMBOL40(x, 80, 2, 3, 0, digit);
    x += 27;
    PsLINE(804, 76, 0, x, 76, 0, 0);  // each longer line replaces the shorter
  }
  PfINKEY24();
  for (int i = 0; i < 6; ++i) {
    PsCIRCLE(1064, 656, 4, 5, 0, 0, 1, 5);
    PfINKEY24();
    PsCIRCLE(1064, 656, 4, 15, 0, 0, 1, 15);
  }
  PsSYMBOL40(1056, 648, 1, 1, 5, "7");
  PsCIRCLE(1080, 656, 4, 5, 0, 0, 1, 5);
  PfINKEY24();
}

struct Sequence {
  const char* name;
  void (*draw)();
};

TEST(PictureCacheTest, HoldsWhatTheWholeListDraws) {
  const Sequence sequences[] = {{"a dotted arc redrawn", DottedArcRedrawn},
                                {"a screen erased and drawn again", ScreenErasedAndDrawnAgain},
                                {"an overline that grows, a blinking cursor", OverlineGrowsAndCursorBlinks}};
  for (const Sequence& s : sequences)
    for (auto [w, h] : {std::pair{1440, 720}, {1000, 800}, {1920, 1080}}) {
      SCOPED_TRACE(std::string(s.name) + " at " + std::to_string(w) + "x" + std::to_string(h));
      CachedBackend rt(w, h);
      for (int i = 0; i < 20; ++i) rt.PushPoll(i % 3 == 0 ? "" : "k");
      SetRuntime(&rt);
      s.draw();
      SetRuntime(nullptr);
      rt.Check();
      EXPECT_EQ(rt.Faults(), std::vector<std::string>{});
    }
}

// Repainting a region, on a picture that is right, changes nothing: not
// where it cuts a bold glyph, a disc, an arc or a slanted line.
TEST(PictureCacheTest, ARepaintedRegionIsWhatTheWholePictureShows) {
  ScopedScriptedBackend rt;
  FE_SETFONTBOLD(-1);
  PsSYMBOL40(227, 32, 2, 3, 0, "課題");
  FE_SETFONTBOLD(0);
  PsSYMBOL40(100, 300, 2, 3, 5, "√2");
  PsCIRCLE(1020, 480, 10, 9, 0, 0, 1, 9);
  PsCIRCLE(700, 400, 60, 7, 0.1f, 0.45f, 0, 0);
  PsCONNECT({{995, 465}, {1030, 500}, {1045, 470}}, 0, 0, 0);
  PsLINE(600, 100, 0, 900, 260, 3, 0);
  PsLINE(40, 600, 1, 1300, 700, 13, 2, 4);
  DisplayList list;
  for (const DrawOp& op : rt->Ops()) list.Add(op);
  for (auto [w, h] : {std::pair{1440, 720}, {1000, 800}}) {
    const PlaneTransform t = PlaneTransform::Fit(w, h);
    cairo_surface_t* whole = RenderImage(list, w, h);
    std::srand(7);
    for (int i = 0; i < 60; ++i) {
      const DeviceRect region{std::rand() % w, std::rand() % h, 1 + std::rand() % 200, 1 + std::rand() % 120};
      cairo_surface_t* repainted = RenderImage(list, w, h);
      cairo_t* cr = cairo_create(repainted);
      const DeviceRect area = RenderRegion(cr, t, list, region);
      cairo_destroy(cr);
      EXPECT_EQ(Difference(repainted, whole), "") << "region (" << region.x << ", " << region.y << ") " << region.w << "x"
                                                   << region.h << ", repainted (" << area.x << ", " << area.y << ") "
                                                   << area.w << "x" << area.h << " at " << w << "x" << h;
      cairo_surface_destroy(repainted);
    }
    cairo_surface_destroy(whole);
  }
}

}  // namespace
