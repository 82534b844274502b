// What the picture cache renders again and copies to the window when an
// operation replaces others: an erased page is one fill and shows only where
// ink was, an outline drawn over its twin renders its frame again, a dot
// drawn again on a dotted arc its own neighbourhood, not the arc. At every
// present the cache and the window hold exactly what the whole list draws,
// also at a window of odd width, whose plane ends within a pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "presented_backend.h"
#include "runtime/runtime.h"

namespace {

using cachetest::PresentedBackend;

// A page as the lessons fill one: a framed heading, a text, a number line
// and a dotted arc under it.
void DrawPage() {
  FE_SETDRAWWIDTH(3);
  PsLINE(94, 30, 1, 360, 48, 3, 2, 13);
  FE_SETFONTBOLD(-1);
  PsSYMBOL40(100, 32, 2, 3, 0, "課題Ａ");
  FE_SETFONTBOLD(0);
  PsSYMBOL40(100, 300, 2, 3, 0, "数直線では、");
  PsLINE(155, 270, 0, 605, 270, 0, 0);
  for (int x = 200; x <= 560; x += 45) PsLINE(static_cast<float>(x), 255, 0, static_cast<float>(x), 285, 0, 0);
}

// The dot at `degrees` of a dotted arc under the number line.
void Dot(int degrees, int colour) {
  FE_SETDRAWWIDTH(4);
  const float a = static_cast<float>(degrees) * 3.14159265f / 180;
  PsCIRCLE(443 - 63 * std::cos(a), 270 + 30 * std::sin(a), 0.5f, colour, 0, 0, 1, colour);
  FE_SETDRAWWIDTH(3);
}

void DottedArc(int colour) {
  for (int degrees = 0; degrees <= 180; ++degrees) Dot(degrees, colour);
}

struct Case {
  const char* name;
  void (*before)();  // drawn and shown first
  void (*change)();  // then this, shown at the second present
  // The most of the window that the change may render again, and copy.
  double repainted, copied;
};

const Case kCases[] = {
    {"an erased page",
     [] {
       DrawPage();
       DottedArc(7);
     },
     [] {
       PsLINE(0, 0, 1, 1320, 1500, 15, 2, 15);
       PsSYMBOL40(100, 300, 2, 3, 0, "右が大きく");
     },
     0.005, 0.2},
    {"a page with an outline erased",
     [] {
       PsLINE(44, 60, 0, 1188, 610, 0, 1);
       DrawPage();
     },
     [] { PsLINE(0, 0, 1, 1320, 1500, 15, 2, 15); }, 0.005, 0.3},
    {"an outline drawn over its twin",
     [] {
       PsLINE(44, 60, 0, 1188, 610, 0, 1);
       DrawPage();
     },
     [] { PsLINE(44, 60, 0, 1188, 610, 7, 1); }, 0.05, 0.05},
    {"a dot drawn again on a dotted arc",
     [] {
       DrawPage();
       DottedArc(7);
     },
     [] { Dot(90, 3); },
     0.001, 0.001},
};

TEST(PicturePresent, ReplacementsRenderAgainOnlyWhatTheyUncover) {
  struct Size {
    int w, h;
    bool costs;  // at an odd width the plane's edge falls within a pixel: exactness alone
  } sizes[] = {{1440, 720, true}, {1920, 1080, true}, {2560, 1440, true}, {1000, 800, true}, {1441, 721, false}};
  for (const Case& c : kCases)
    for (const Size& s : sizes) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(s.w) + "x" + std::to_string(s.h));
      PresentedBackend rt(s.w, s.h);
      SetRuntime(&rt);
      c.before();
      rt.Present();
      c.change();
      rt.Present();
      SetRuntime(nullptr);
      EXPECT_EQ(rt.Faults(), std::vector<std::string>{});
      ASSERT_EQ(rt.Costs().size(), 2u);
      if (!s.costs) continue;
      EXPECT_LE(rt.Costs()[1].repainted, c.repainted * static_cast<double>(rt.Pixels()));
      EXPECT_LE(rt.Costs()[1].copied, c.copied * static_cast<double>(rt.Pixels()));
      EXPECT_GT(rt.Costs()[1].copied, 0);
    }
}

}  // namespace
