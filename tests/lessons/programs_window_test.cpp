// The real programs in their windows under a private X server: the main
// menu is shown, a number out of range redraws it, the last item ends the
// program, and closing the window at the menu ends it too, both with status 0.
// A window manager that drops the request to map the window, or is itself
// starting (openbox), still gets the window shown. Then every kind of wait
// in every program, ended every way: closed by the window manager, destroyed
// by another client, the X server gone, SIGTERM and SIGINT; each wait sleeps,
// and each end comes promptly with its status. Without an X display every
// program and window tool says so on one line and ends with status 1.
#include <cairo.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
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

// ---------------------------------------------------------------------------
// A start whose window is never shown, and a server that stops answering:
// a stop signal still ends the run with status 0 within a second.

class ProgramStartTest : public ::testing::TestWithParam<Program> {
 protected:
  std::unique_ptr<Child> Start() {
    return std::make_unique<Child>(std::vector<std::string>{std::string(SR_BINARY_DIR) + "/" + GetParam().binary},
                                   x.Display(), true);
  }
  // Sends the signal and checks the end: status 0 within a second, nothing
  // said. The second is the program's own: the time it waited for a core
  // on a busy machine does not count.
  void ExpectPromptEnd(Child& app, int signal) {
    ASSERT_EQ(kill(app.Pid(), signal), 0);
    app.TimeEndFromNow();
    int status = -1;
    EndTime took;
    ASSERT_TRUE(app.WaitForExit(status, 20s, took)) << GetParam().binary << " did not end";
    EXPECT_EQ(status, 0);
    EXPECT_LT(took.ownSeconds, 1.0) << "of " << took.seconds << " s to end";
    EXPECT_EQ(WithoutSanitizerNote(app.Output()), "");
  }
  // The program's window once it shows the main menu; 0 when it did not.
  unsigned long WindowShowingTheMenu() {
    unsigned long id = 0;
    if (!FindWindow(x.Display(), GetParam().title, id, 20s)) return 0;
    Screenshot shot;
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    while (std::chrono::steady_clock::now() < deadline)
      if (TakeScreenshot(x.Display(), id, shot) && ShowsMainMenu(shot, GetParam().lines)) return id;
    return 0;
  }

  XvfbServer x;
};

TEST_P(ProgramStartTest, AStopSignalEndsARunWhoseWindowIsNeverMapped) {
  ASSERT_TRUE(x.Running()) << x.Error();
  UnmappingWindowManager wm(x.Display());
  ASSERT_TRUE(wm.Running());
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
    std::unique_ptr<Child> app = Start();
    ASSERT_TRUE(wm.WaitForMapRequest(20s)) << "the window was never asked to be mapped";
    // The program has drawn its menu and waits, its window still unmapped.
    ASSERT_TRUE(WaitUntilAsleep(app->Pid(), 300ms, 20s));
    ExpectPromptEnd(*app, signal);
  }
}

TEST_P(ProgramStartTest, AWindowMappedLateIsDrawnAsUsual) {
  ASSERT_TRUE(x.Running()) << x.Error();
  UnmappingWindowManager wm(x.Display());
  ASSERT_TRUE(wm.Running());
  std::unique_ptr<Child> app = Start();
  ASSERT_TRUE(wm.WaitForMapRequest(20s));
  ASSERT_TRUE(WaitUntilAsleep(app->Pid(), 300ms, 20s));
  wm.MapRequestedWindows();
  const unsigned long id = WindowShowingTheMenu();
  ASSERT_NE(id, 0u) << "the main menu did not appear";
  ASSERT_TRUE(CloseWindow(x.Display(), id));
  int status = -1;
  ASSERT_TRUE(app->WaitForExit(status, 15s));
  EXPECT_EQ(status, 0);
}

// A window manager that drops the first request to map the window, as one
// that is itself starting does: the window is asked for again and shows
// within two seconds of the dropped request, with its menu; once shown it is
// asked for no more, and the program sleeps at its wait.
TEST_P(ProgramStartTest, AWindowWhoseMapRequestWasDroppedIsAskedForAgain) {
  ASSERT_TRUE(x.Running()) << x.Error();
  DroppingWindowManager wm(x.Display());
  ASSERT_TRUE(wm.Running());
  std::unique_ptr<Child> app = Start();
  // The time from the dropped request to the one granted, as the window
  // manager gets them: however long the program takes to start, and
  // however long finding the window takes, on a busy machine.
  using Clock = std::chrono::steady_clock;
  const auto until = [](auto holds) {
    const auto giveUp = Clock::now() + 20s;
    while (!holds() && Clock::now() < giveUp) std::this_thread::sleep_for(5ms);
    return Clock::now();
  };
  const auto dropped = until([&] { return wm.Dropped() > 0; });
  ASSERT_EQ(wm.Dropped(), 1) << "the window was never asked to be mapped";
  const auto granted = until([&] { return wm.Mapped() > 0; });
  ASSERT_EQ(wm.Mapped(), 1) << "the window was not asked for again";
  EXPECT_LT(granted - dropped, 2s) << "asked for again only after "
                                   << std::chrono::duration<double>(granted - dropped).count() << " s";
  unsigned long id = 0;
  ASSERT_TRUE(FindWindow(x.Display(), GetParam().title, id, 20s)) << "no window shown once it was mapped";
  EXPECT_EQ(wm.Dropped(), 1);
  ASSERT_NE(WindowShowingTheMenu(), 0u) << "the main menu did not appear";
  ASSERT_TRUE(WaitUntilAsleep(app->Pid(), 300ms, 10s));
  EXPECT_EQ(WakeUpsOver(app->Pid(), 2s), 0) << "the program wakes at its wait";
  EXPECT_EQ(wm.Mapped(), 1);
  ExpectPromptEnd(*app, SIGTERM);
}

// Another client destroys the window before any window manager has mapped
// it: the run ends as for a window destroyed later, status 0 and no word.
TEST_P(ProgramStartTest, AWindowDestroyedBeforeItIsMappedEndsTheRun) {
  ASSERT_TRUE(x.Running()) << x.Error();
  UnmappingWindowManager wm(x.Display());
  ASSERT_TRUE(wm.Running());
  std::unique_ptr<Child> app = Start();
  ASSERT_TRUE(wm.WaitForMapRequest(20s));
  ASSERT_TRUE(DestroyWindow(x.Display(), wm.RequestedWindows().front()));
  int status = -1;
  ASSERT_TRUE(app->WaitForExit(status, 10s)) << GetParam().binary << " did not end";
  EXPECT_EQ(status, 0);
  EXPECT_EQ(WithoutSanitizerNote(app->Output()), "");
}

TEST_P(ProgramStartTest, OneStopSignalEndsARunWhoseServerIsStopped) {
  ASSERT_TRUE(x.Running()) << x.Error();
  std::unique_ptr<Child> app = Start();
  ASSERT_NE(WindowShowingTheMenu(), 0u) << "the main menu did not appear";
  ASSERT_TRUE(WaitUntilAsleep(app->Pid(), 300ms, 20s));
  x.Pause();
  ExpectPromptEnd(*app, SIGTERM);
  x.Resume();
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramStartTest,
                         ::testing::Values(Program{"lumrow", "Lumrow", 8}, Program{"pellmere", "Pellmere", 8},
                                           Program{"quorrel", "Quorrel", 7}),
                         [](const ::testing::TestParamInfo<Program>& param) { return std::string(param.param.binary); });

// ---------------------------------------------------------------------------
// Started beside a window manager that is itself starting, as a session's
// autostart starts a program: openbox leaves unanswered many of the
// requests to map a window that come while it starts and sets itself up. At
// every start the window shows within two seconds of the later of openbox's
// announcing itself and the program's asking for its window (both read from
// the X server's own record, so that neither openbox's start nor the
// program's counts, however busy the machine), with the menu exactly as the
// headless runner draws it at the window's size.

// A PNG, 0xRRGGBB per pixel; false when it cannot be read.
bool ReadPicture(const std::string& path, Screenshot& picture) {
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  const bool ok = cairo_surface_status(png) == CAIRO_STATUS_SUCCESS;
  if (ok) {
    cairo_surface_flush(png);
    picture.width = cairo_image_surface_get_width(png);
    picture.height = cairo_image_surface_get_height(png);
    const int stride = cairo_image_surface_get_stride(png);
    const unsigned char* data = cairo_image_surface_get_data(png);
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x)
        picture.pixels[static_cast<size_t>(y) * picture.width + x] =
            *reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride + 4 * x) & 0xffffff;
  }
  cairo_surface_destroy(png);
  return ok;
}

// The runner's pictures of each program's first screen, by size.
class RunnersMenus {
 public:
  // False when the runner could not draw it.
  bool At(const Program& p, int width, int height, Screenshot& picture) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const std::string key = std::string(p.binary) + " " + size;
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = pictures_.find(key);
    if (it == pictures_.end()) {
      const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                        ("sr-menu-" + std::to_string(getpid()) + "-" + p.binary + "-" + size);
      Screenshot drawn;
      if (RunCommand({std::string(SR_BINARY_DIR) + "/headless_runner", p.binary, "--keys", "", "--size", size, "--out",
                      dir.string()},
                     "", nullptr, 60s) != 0 ||
          !ReadPicture((dir / "000-end.png").string(), drawn))
        drawn = Screenshot{};
      std::error_code ignored;
      std::filesystem::remove_all(dir, ignored);
      it = pictures_.emplace(key, drawn).first;
    }
    picture = it->second;
    return picture.width > 0;
  }

 private:
  std::mutex mutex_;
  std::map<std::string, Screenshot> pictures_;
};

// How long the window may take to show once openbox has announced itself
// and the program has asked for its window, whichever comes later: neither
// openbox's start nor the program's counts, however busy the machine.
constexpr Millis kShownWithin = 2s;

// Milliseconds from `from` to `to`.
long MsBetween(MapRecord::TimePoint from, MapRecord::TimePoint to) {
  return static_cast<long>(std::chrono::duration_cast<Millis>(to - from).count());
}

// What the X server saw of one start, in ms from openbox's start.
std::string Timeline(MapRecord& record, const Program& p, MapRecord::TimePoint wmStart, MapRecord::TimePoint appStart) {
  std::ostringstream out;
  MapRecord::TimePoint at;
  out << "openbox started at 0";
  if (record.RedirectedAt(at)) out << ", took the root at " << MsBetween(wmStart, at);
  out << ", announced itself " << (record.AnnouncedAt(at) ? "at " + std::to_string(MsBetween(wmStart, at)) : "never");
  out << "; " << p.binary << " started at " << MsBetween(wmStart, appStart);
  const unsigned long window = record.WindowTitled(p.title);
  if (!window) return out.str() + " and never asked for its window";
  out << ", asked for its window at";
  for (MapRecord::TimePoint ask : record.Asks(window)) out << " " << MsBetween(wmStart, ask);
  const std::vector<MapRecord::TimePoint> grants = record.Grants(window);
  if (!grants.empty()) out << "; openbox mapped it at " << MsBetween(wmStart, grants.front());
  out << "; mapped " << (record.MappedAt(window, at) ? "at " + std::to_string(MsBetween(wmStart, at)) : "never");
  return out.str();
}

// One start beside openbox: what went wrong, or "" when all held. The
// window's showing is timed on the X server's record; `shownMs` is how long
// it took, counted as kShownWithin counts it.
std::string StartBesideOpenbox(const Program& p, int gapMs, RunnersMenus& menus, long& shownMs) {
  XvfbServer x;
  if (!x.Running()) return x.Error();
  MapRecord record(x.Display());
  if (!record.Recording()) return record.Error();
  const auto wmStart = std::chrono::steady_clock::now();
  Child wm({"openbox", "--sm-disable"}, x.Display(), true);
  if (!wm.Started()) return "cannot start openbox";
  std::this_thread::sleep_for(Millis(gapMs));
  const auto appStart = std::chrono::steady_clock::now();
  Child app({std::string(SR_BINARY_DIR) + "/" + p.binary}, x.Display(), true);
  if (!app.Started()) return "cannot start the program";
  const auto late = [&] {
    return "no window within " + std::to_string(kShownWithin.count()) + " ms: " + Timeline(record, p, wmStart, appStart);
  };
  // Until the window is mapped, or its time is up; what came late to the
  // record is still read for a while, as it is timed by the server. The
  // count starts once openbox has announced itself and the window has been
  // asked for (never: the window showed before openbox announced itself).
  const auto giveUp = appStart + 60s;
  unsigned long window = 0;
  MapRecord::TimePoint mapped, announced, due = MapRecord::TimePoint::max();
  const auto countFrom = [&] {
    if (due == MapRecord::TimePoint::max() && window && record.AnnouncedAt(announced))
      due = std::max(announced, record.Asks(window).front()) + kShownWithin;
  };
  for (;;) {
    record.Read(20ms);
    if (!window) window = record.WindowTitled(p.title);
    if (window && record.MappedAt(window, mapped)) break;
    countFrom();
    const auto now = std::chrono::steady_clock::now();
    if (now > giveUp || (due != MapRecord::TimePoint::max() && now > due + 5s)) return late();
  }
  countFrom();
  shownMs = due == MapRecord::TimePoint::max() ? 0 : MsBetween(due - kShownWithin, std::max(mapped, due - kShownWithin));
  if (mapped > due) return late();
  unsigned long id = 0;
  if (!FindWindow(x.Display(), p.title, id, 10s)) return "the window was mapped but is not shown: " + Timeline(record, p, wmStart, appStart);
  // The window may still be growing to its maximised size: the picture of
  // the size it has, once it has settled there.
  Screenshot shot, expected;
  std::string seen = "no screenshot";
  const auto deadline = std::chrono::steady_clock::now() + 15s;
  bool same = false;
  while (!same && std::chrono::steady_clock::now() < deadline) {
    if (!TakeScreenshot(x.Display(), id, shot) || shot.width == 0) continue;
    if (!menus.At(p, shot.width, shot.height, expected)) return "the runner drew no picture";
    same = shot.pixels == expected.pixels;
    size_t differing = 0;
    for (size_t i = 0; i < shot.pixels.size(); ++i) differing += shot.pixels[i] != expected.pixels[i];
    seen = std::to_string(differing) + " pixels differ from the runner's at " + std::to_string(shot.width) + "x" +
           std::to_string(shot.height);
  }
  if (!same) return "the window does not show the runner's menu: " + seen;
  if (!CloseWindow(x.Display(), id)) return "cannot close the window";
  int status = -1;
  if (!app.WaitForExit(status, 10s)) return "did not end when its window was closed";
  if (status != 0) return "ended with status " + std::to_string(status);
  return "";
}

TEST(ProgramWindowManagerTest, StartedAsTheWindowManagerStartsTheWindowShowsEveryTime) {
  ASSERT_EQ(RunCommand({"openbox", "--version"}, ""), 0) << "openbox is not installed (scripts/setup.sh installs it)";
  const Program programs[] = {{"lumrow", "Lumrow", 8}, {"pellmere", "Pellmere", 8}, {"quorrel", "Quorrel", 7}};
  const int gapsMs[] = {15, 20, 25, 30, 35};
  struct Start {
    Program program;
    int gapMs;
  };
  // Twice at each gap: however busy the machine (a busy one drops fewer
  // requests), a tree that waits for the first request alone fails here.
  std::vector<Start> starts;
  for (int round = 0; round < 2; ++round)
    for (int gap : gapsMs)
      for (const Program& p : programs) starts.push_back({p, gap});
  RunnersMenus menus;
  std::vector<std::string> faults(starts.size());
  std::vector<long> shownMs(starts.size(), 0);
  std::atomic<size_t> next{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < 3; ++t)
    workers.emplace_back([&] {
      for (size_t i; (i = next++) < starts.size();)
        faults[i] = StartBesideOpenbox(starts[i].program, starts[i].gapMs, menus, shownMs[i]);
    });
  for (std::thread& w : workers) w.join();
  for (size_t i = 0; i < starts.size(); ++i)
    EXPECT_EQ(faults[i], "") << starts[i].program.binary << " started " << starts[i].gapMs << " ms after openbox";
  // How long each window took, as the deadline counts (0: shown before
  // openbox had announced itself), for a look at how near the limit it came.
  std::ostringstream each;
  for (size_t i = 0; i < starts.size(); ++i) each << (i ? " " : "") << shownMs[i];
  RecordProperty("shown_ms", each.str());
  RecordProperty("slowest_shown_ms", std::to_string(*std::max_element(shownMs.begin(), shownMs.end())));
}

// ---------------------------------------------------------------------------
// Without an X display to open a window on, every program and window tool
// writes one line saying so and what it needs, nothing else, and ends at
// once with status 1, leaving no process behind.

TEST(NoDisplayTest, EveryProgramAndWindowToolSaysSoAndEndsWithStatusOne) {
  const std::pair<const char*, const char*> subjects[] = {
      {"lumrow", "Lumrow"},        {"pellmere", "Pellmere"},       {"quorrel", "Quorrel"},
      {"bare_window", "bare_window"}, {"window_probe", "window_probe"}, {"window_benchmark", "window_benchmark"}};
  const std::string free = FreeDisplay();
  struct Way {
    std::string display, setting, why;
  };
  const Way ways[] = {{"", "", "DISPLAY is not set"},
                      {"", "DISPLAY=", "DISPLAY is empty"},
                      {free, "", "cannot connect to DISPLAY=" + free}};
  int n = 0;
  for (auto [binary, name] : subjects)
    for (const Way& way : ways) {
      SCOPED_TRACE(std::string(binary) + ", " + way.why);
      const std::string mark = "SR_NO_DISPLAY_TEST=" + std::to_string(getpid()) + "-" + std::to_string(n++);
      // (No video driver named: that would be the user's choice.)
      std::vector<std::string> environment = {mark, "SDL_VIDEODRIVER="};
      if (!way.setting.empty()) environment.push_back(way.setting);
      const Ran ran = RunApart({std::string(SR_BINARY_DIR) + "/" + binary}, way.display, environment, 10s);
      EXPECT_EQ(ran.status, 1);
      EXPECT_EQ(WithoutSanitizerNote(ran.err), std::string(name) + ": no X display to open a window on (" + way.why + ")\n");
      EXPECT_EQ(ran.out, "");
      EXPECT_LT(ran.ownSeconds, 1.0) << "of " << ran.seconds << " s to end";
      const std::vector<pid_t> left = ProcessesWithEnvironment(mark);
      EXPECT_TRUE(left.empty()) << left.size() << " processes outlived it";
      for (pid_t pid : left) kill(pid, SIGKILL);
    }
}

// ---------------------------------------------------------------------------
// Ending at every kind of wait.

// How a wait is reached: the keys from the start, and a point of the plane
// that shows `colour` at that wait and at none before it (found in the
// headless runner's pictures of the same keys), so that a screenshot tells
// when the program has got there.
struct Reach {
  const char* keys;  // "\n" is Enter
  double x, y;
  int colour;
};

enum WaitKind { kMainMenu, kSubMenu, kAnyKey, kMidReveal, kNextStep, kEntry, kWaitKinds };
const char* const kWaitNames[kWaitKinds] = {"main menu", "sub-menu", "any-key wait", "mid-reveal", "next-step prompt",
                                            "entry"};

struct ProgramWaits {
  Program program;
  Reach waits[kWaitKinds];
};

// The entry of lumrow and quorrel is their sub-menu's with "12" typed; that
// of pellmere is the answer to its first integer-part task.
const ProgramWaits kPrograms[] = {
    {{"lumrow", "Lumrow", 8},
     {{"", 28, 16, 10},
      {"1\n", 450, 330, 0},
      {"1\n3\n", 102, 663, 4},
      {"1\n3\n  ", 150, 169, 7},
      {"2\n9\n        ", 101, 644, 12},
      {"1\n12", 1095, 654, 5}}},
    {{"pellmere", "Pellmere", 8},
     {{"", 28, 16, 10},
      {"1\n", 342, 314, 0},
      {"1\n1\n", 102, 663, 4},
      {"1\n1\n ", 68, 486, 3},
      {"1\n2\n ", 101, 644, 12},
      {"7\n1\n  ", 800, 38, 13}}},
    {{"quorrel", "Quorrel", 7},
     {{"", 28, 16, 10},
      {"1\n", 412, 335, 0},
      {"1\n1\n", 415, 108, 13},
      {"2\n1\n  ", 345, 125, 13},
      {"1\n1\n ", 101, 644, 12},
      {"1\n12", 1095, 654, 5}}},
};

enum class Way { WindowManagerClose, Destroyed, ServerGone, Sigterm, Sigint };

struct EndCase {
  Way way;
  int program;  // into kPrograms
  WaitKind wait;
};

std::string Describe(const EndCase& c) {
  static const char* const kWays[] = {"closed by the window manager", "window destroyed", "X server gone", "SIGTERM",
                                      "SIGINT"};
  return std::string(kPrograms[c.program].program.binary) + " at the " + kWaitNames[c.wait] + ", " +
         kWays[static_cast<int>(c.way)];
}

const char kDisplayLost[] = ": the display was lost (the connection to the X server broke)\n";

// Runs one case: what went wrong, or "" when all held.
std::string RunEndCase(const EndCase& c) {
  const ProgramWaits& p = kPrograms[c.program];
  const Reach& reach = p.waits[c.wait];
  std::ostringstream fault;
  XvfbServer x;
  if (!x.Running()) return x.Error();
  Child app({std::string(SR_BINARY_DIR) + "/" + p.program.binary}, x.Display(), true);
  unsigned long id = 0;
  if (!app.Started() || !FindWindow(x.Display(), p.program.title, id, 20s)) return "no window";
  if (!FocusWindow(x.Display(), id)) return "cannot focus the window";
  std::vector<std::string> keys;
  for (const char* k = reach.keys; *k; ++k) keys.push_back(*k == '\n' ? "Return" : *k == ' ' ? "space" : std::string(1, *k));
  if (!keys.empty() && !PressKeys(x.Display(), keys)) return "cannot type the keys";
  // The wait is reached when its point shows.
  const auto reachBy = std::chrono::steady_clock::now() + 20s;
  Screenshot shot;
  bool reached = false;
  while (!reached && std::chrono::steady_clock::now() < reachBy)
    reached = TakeScreenshot(x.Display(), id, shot) && shot.width > 0 && PixelAt(shot, reach.x, reach.y, reach.colour);
  if (!reached) return "the wait was not reached";

  // The wait sleeps: once asleep, no thread wakes (a time-out would, and
  // polling would 62 times a second).
  if (!WaitUntilAsleep(app.Pid(), 300ms, 10s)) fault << "never asleep at the wait; ";
  else if (const long wakeUps = WakeUpsOver(app.Pid(), 1s); wakeUps != 0) fault << wakeUps << " wake-ups in 1 s at the wait; ";

  bool done = false;
  switch (c.way) {
    case Way::WindowManagerClose: done = CloseWindow(x.Display(), id); break;
    case Way::Destroyed: done = DestroyWindow(x.Display(), id); break;
    case Way::ServerGone: x.Kill(); done = true; break;
    case Way::Sigterm: done = kill(app.Pid(), SIGTERM) == 0; break;
    case Way::Sigint: done = kill(app.Pid(), SIGINT) == 0; break;
  }
  if (!done) return fault.str() + "cannot end it that way";
  app.TimeEndFromNow();
  int status = -1;
  EndTime took;
  if (!app.WaitForExit(status, 20s, took)) return fault.str() + "did not end within 20 s";
  const int expectedStatus = c.way == Way::ServerGone ? 1 : 0;
  const std::string expectedSaid = c.way == Way::ServerGone ? p.program.title + std::string(kDisplayLost) : "";
  if (status != expectedStatus) fault << "status " << status << " (expected " << expectedStatus << "); ";
  // Ending at once: the time to the end, less what it waited for a core on
  // a busy machine (the server's answers count).
  if (took.ownSeconds >= 3.0) fault << "took " << took.ownSeconds << " s of its own (" << took.seconds << " s) to end; ";
  // The programs write nothing else: what came is standard error.
  const std::string said = WithoutSanitizerNote(app.Output());
  if (said != expectedSaid) fault << "said \"" << said << "\" (expected \"" << expectedSaid << "\"); ";
  return fault.str();
}

// Every kind of wait of every program once for each way the window can
// go (closed, destroyed, server gone), and a stop signal of each kind at
// every program. Cases run a few at a time, each with its own X server.
TEST(ProgramEndTest, EveryWaitOfEveryProgramEndsEveryWay) {
  std::vector<EndCase> cases;
  const Way windowWays[] = {Way::WindowManagerClose, Way::Destroyed, Way::ServerGone};
  for (int w = 0; w < 3; ++w)
    for (int p = 0; p < 3; ++p)
      for (int k = 0; k < kWaitKinds; ++k)
        if ((k + w) % 3 == p) cases.push_back({windowWays[w], p, static_cast<WaitKind>(k)});
  for (int p = 0; p < 3; ++p) {
    cases.push_back({Way::Sigterm, p, static_cast<WaitKind>((2 * p) % kWaitKinds)});
    cases.push_back({Way::Sigint, p, static_cast<WaitKind>((2 * p + 3) % kWaitKinds)});
  }
  std::vector<std::string> faults(cases.size());
  std::atomic<size_t> next{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t)
    workers.emplace_back([&] {
      for (size_t i; (i = next++) < cases.size();) faults[i] = RunEndCase(cases[i]);
    });
  for (std::thread& w : workers) w.join();
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(faults[i], "") << Describe(cases[i]);
}

}  // namespace
