// The real programs in their windows under a private X server: the main
// menu is shown, a number out of range redraws it, the last item ends the
// program, and closing the window at the menu ends it too, both with status 0.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/cairo_renderer.h"
#include "runtime/palette.h"
#include "xvfb.h"

namespace {

using namespace xtest;

std::uint32_t Rgb(int colour) {
  PaletteColour c = PaletteEntry(colour);
  return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

// Pixels of exactly `colour` in the logical rectangle (x0, y0)-(x1, y1).
int CountInk(const Screenshot& s, int colour, double x0, double y0, double x1, double y1) {
  PlaneTransform t = PlaneTransform::Fit(s.width, s.height);
  const std::uint32_t rgb = Rgb(colour);
  int n = 0;
  for (int y = static_cast<int>(t.DeviceY(y0)); y < static_cast<int>(t.DeviceY(y1)) && y < s.height; ++y)
    for (int x = static_cast<int>(t.DeviceX(x0)); x < static_cast<int>(t.DeviceX(x1)) && x < s.width; ++x)
      if (x >= 0 && y >= 0 && s.At(x, y) == rgb) ++n;
  return n;
}

int PixelAt(const Screenshot& s, double x, double y, int colour) {
  PlaneTransform t = PlaneTransform::Fit(s.width, s.height);
  return s.At(static_cast<int>(t.DeviceX(x)), static_cast<int>(t.DeviceY(y))) == Rgb(colour);
}

// A program and its main menu.
struct Program {
  const char* binary;
  const char* title;
  int lines;  // the menu's lines, the last of which ends the program
};

std::ostream& operator<<(std::ostream& os, const Program& p) { return os << p.binary; }

// The main menu: the panel in fill 10, the title and the items in their
// colours, and the prompt beside the answer field.
bool ShowsMainMenu(const Screenshot& s, int lines) {
  if (s.width == 0) return false;
  // Panel: inside (22, 10)-(1342, 610), away from the texts.
  for (auto [x, y] : {std::pair{30.0, 20.0}, {1330.0, 20.0}, {1330.0, 600.0}, {30.0, 600.0}, {900.0, 300.0}})
    if (!PixelAt(s, x, y, 10)) return false;
  // Outside the panel: the background.
  if (!PixelAt(s, 1400, 300, 15) || !PixelAt(s, 700, 630, 15)) return false;
  // Title in 15 at (264, 30); items at x 44, y 120 to 540, in 13 and 15.
  if (CountInk(s, 15, 264, 30, 700, 70) < 50) return false;
  for (int item = 0; item < lines; ++item) {
    const double y = 120 + 60 * item;
    if (CountInk(s, item % 2 == 0 ? 13 : 15, 44, y, 500, y + 50) < 50) return false;
  }
  // The prompt "番号を入力して下さい。" in 0 at (816, 648).
  return CountInk(s, 0, 816, 644, 1000, 668) > 50;
}

class ProgramWindowTest : public ::testing::TestWithParam<Program> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(x.Running()) << x.Error();
    app = std::make_unique<Child>(std::vector<std::string>{std::string(SR_BINARY_DIR) + "/" + GetParam().binary},
                                  x.Display());
    ASSERT_TRUE(app->Started());
    ASSERT_TRUE(FindWindow(x.Display(), GetParam().title, id, 20s)) << "no window titled " << GetParam().title;
    ASSERT_TRUE(FocusWindow(x.Display(), id));
  }
  bool ShowsMenu(const Screenshot& s) const { return ShowsMainMenu(s, GetParam().lines); }

  // Takes screenshots until `ok` holds for one; false after the time-out.
  template <typename Pred>
  bool ScreenshotWhen(Screenshot& shot, Pred ok, Millis timeout = 15s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string error;
    do {
      if (TakeScreenshot(x.Display(), id, shot, &error) && ok(shot)) return true;
      if (error.find("not installed") != std::string::npos) break;
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
  }

  XvfbServer x;
  std::unique_ptr<Child> app;
  unsigned long id = 0;
};

TEST_P(ProgramWindowTest, NineRedrawsTheMenuAndTheLastItemEndsIt) {
  auto shows = [this](const Screenshot& s) { return ShowsMenu(s); };
  Screenshot menu;
  ASSERT_TRUE(ScreenshotWhen(menu, shows)) << "the main menu did not appear";

  // The typed 9 is echoed in colour 5 in the first cell of the answer field
  // (1056, 648); the cursor dot moves one cell on, to (1080, 656).
  ASSERT_TRUE(TypeText(x.Display(), "9"));
  Screenshot typed;
  ASSERT_TRUE(ScreenshotWhen(typed, [](const Screenshot& s) {
    return PixelAt(s, 1080, 656, 5) && CountInk(s, 5, 1056, 644, 1072, 668) > 5 && ShowsMainMenu(s, GetParam().lines);
  })) << "the 9 was not echoed";

  // Enter: 9 is no item, so the menu is drawn again, exactly as at the start.
  ASSERT_TRUE(PressKeys(x.Display(), {"Return"}));
  Screenshot redrawn;
  EXPECT_TRUE(ScreenshotWhen(redrawn, [&](const Screenshot& s) { return s.pixels == menu.pixels; }))
      << "the menu was not redrawn with an empty entry";
  EXPECT_TRUE(ShowsMenu(redrawn));

  ASSERT_TRUE(TypeText(x.Display(), std::to_string(GetParam().lines)));
  ASSERT_TRUE(PressKeys(x.Display(), {"Return"}));
  int status = -1;
  ASSERT_TRUE(app->WaitForExit(status, 15s)) << GetParam().binary << " did not end on " << GetParam().lines;
  EXPECT_EQ(status, 0);
}

TEST_P(ProgramWindowTest, ClosingTheWindowAtTheMenuEndsWithStatusZero) {
  Screenshot menu;
  ASSERT_TRUE(ScreenshotWhen(menu, [this](const Screenshot& s) { return ShowsMenu(s); }))
      << "the main menu did not appear";
  ASSERT_TRUE(CloseWindow(x.Display(), id));
  int status = -1;
  ASSERT_TRUE(app->WaitForExit(status, 15s)) << GetParam().binary << " did not end when its window was closed";
  EXPECT_EQ(status, 0);
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramWindowTest,
                         ::testing::Values(Program{"lumrow", "Lumrow", 8}, Program{"pellmere", "Pellmere", 8},
                                           Program{"quorrel", "Quorrel", 7}),
                         [](const ::testing::TestParamInfo<Program>& param) { return std::string(param.param.binary); });

}  // namespace
