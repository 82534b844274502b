// The real window under a private X server: keys typed with xdotool arrive
// as the programs take them (every one, however far ahead they are typed),
// the text lands where its logical coordinates say (also after a resize), a
// wait sleeps until a key comes, a large window's memory is given back, and
// every way of ending (the window closed or destroyed, its connection cut, a
// stop signal, the X server gone) ends the program promptly with the status
// it should. The window is window_probe's (src/tools).
#include <gtest/gtest.h>
#include <signal.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

struct Box {
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive; empty when x1 < x0
  bool Empty() const { return x1 < x0; }
};

// The box around the pixels of exactly `colour` within a search area.
Box InkOf(const Screenshot& s, std::uint32_t colour, int sx0, int sy0, int sx1, int sy1) {
  Box b{s.width, s.height, -1, -1};
  for (int y = std::max(0, sy0); y < std::min(s.height, sy1); ++y)
    for (int x = std::max(0, sx0); x < std::min(s.width, sx1); ++x)
      if (s.At(x, y) == colour) b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y), b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
  return b;
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(""); }

  // Starts the probe (standard error read with its output when `withStderr`).
  void Start(const std::string& mode, bool withStderr = false) {
    ASSERT_TRUE(x.Running()) << x.Error();
    std::vector<std::string> argv = {std::string(SR_BINARY_DIR) + "/window_probe", kTitle};
    if (!mode.empty()) argv.push_back(mode);
    probe = std::make_unique<Child>(argv, x.Display(), withStderr);
    ASSERT_TRUE(probe->Started()) << "cannot run the window probe";
    std::string line;
    ASSERT_TRUE(probe->WaitForLine("window ", line, 20s)) << "the probe showed no window: " << probe->Output();
    ASSERT_TRUE(FindWindow(x.Display(), kTitle, id, 10s)) << "no window titled " << kTitle;
    ASSERT_TRUE(FocusWindow(x.Display(), id)) << "cannot focus the window";
  }

  // The keys the probe reports next, as byte strings.
  std::vector<std::string> NextKeys(size_t n, std::vector<int>* listSizes = nullptr) {
    std::vector<std::string> keys;
    std::string line;
    while (keys.size() < n && probe->WaitForLine("key", line, 10s)) {
      std::string bytes;
      for (size_t i = 4; i + 2 <= line.size(); i += 3) bytes += static_cast<char>(std::stoi(line.substr(i, 2), nullptr, 16));
      keys.push_back(bytes);
      if (listSizes && probe->WaitForLine("list ", line, 10s)) listSizes->push_back(std::stoi(line.substr(5)));
    }
    return keys;
  }

  // Takes screenshots until `ok` holds for one (the window may still be
  // catching up with a resize); false after the time-out.
  template <typename Pred>
  bool ScreenshotWhen(Screenshot& shot, Pred ok, Millis timeout = 10s) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string error;
    do {
      if (TakeScreenshot(x.Display(), id, shot, &error) && ok(shot)) return true;
      if (error.find("not installed") != std::string::npos) break;
    } while (std::chrono::steady_clock::now() < deadline);
    ADD_FAILURE() << "no suitable screenshot: " << error;
    return false;
  }

  // Checks that the probe's text "平方根の加減" (six full-width glyphs at
  // (200, 300), stretched 2 x 3 at size 16: cells of 32 x 48 units) covers
  // its cells at the transform of a window of the shot's size.
  void ExpectTextWhereItsCoordinatesSay(const Screenshot& shot) {
    PlaneTransform t = PlaneTransform::Fit(shot.width, shot.height);
    double left = t.DeviceX(200), top = t.DeviceY(300), right = t.DeviceX(392), bottom = t.DeviceY(348);
    Box ink = InkOf(shot, Rgb(0), static_cast<int>(t.DeviceX(150)), static_cast<int>(t.DeviceY(200)),
                    static_cast<int>(t.DeviceX(450)), static_cast<int>(t.DeviceY(400)));
    ASSERT_FALSE(ink.Empty()) << "no text pixels at all";
    double slack = 1 + 2 * t.scale;  // glyphs sit a little inside their cells
    EXPECT_GE(ink.x0, left - 1);
    EXPECT_LE(ink.x0, left + slack + 2 * t.scale);
    EXPECT_LE(ink.x1, right + 1);
    EXPECT_GE(ink.x1, right - slack - 2 * t.scale);
    EXPECT_GE(ink.y0, top - 1);
    EXPECT_LE(ink.y0, top + slack + 3 * t.scale);
    EXPECT_LE(ink.y1, bottom + 1);
    EXPECT_GE(ink.y1, bottom - slack - 4 * t.scale);
    // The margins outside the plane show the background.
    if (t.offsetY >= 2) {
      EXPECT_TRUE(InkOf(shot, Rgb(0), 0, 0, shot.width, static_cast<int>(t.offsetY) - 1).Empty());
    }
  }

  static constexpr const char* kTitle = "SR window test";
  XvfbServer x;
  std::unique_ptr<Child> probe;
  unsigned long id = 0;
};

TEST_F(WindowTest, KeysArriveAsTheProgramsTakeThem) {
  ASSERT_TRUE(TypeText(x.Display(), "12"));
  ASSERT_TRUE(PressKeys(x.Display(), {"Return", "BackSpace", "KP_Enter"}));
  ASSERT_TRUE(TypeText(x.Display(), "５－．／7"));
  std::vector<int> sizes;
  std::vector<std::string> keys = NextKeys(10, &sizes);
  std::vector<std::string> expected = {"1", "2", "\r", "\b", "\r", "5", "-", ".", "/", "7"};
  EXPECT_EQ(keys, expected);
  // The cursor blinked between the keys; the window keeps no more operations for it.
  ASSERT_FALSE(sizes.empty());
  EXPECT_EQ(*std::min_element(sizes.begin(), sizes.end()), *std::max_element(sizes.begin(), sizes.end()));
}

TEST_F(WindowTest, TextLandsWhereItsCoordinatesSay) {
  Screenshot shot;
  ASSERT_TRUE(ScreenshotWhen(shot, [](const Screenshot& s) { return s.width > 0; }));
  ExpectTextWhereItsCoordinatesSay(shot);
  // The other primitives are there in their colours: the filled box (fill 4,
  // border 13) and the disc (fill 11).
  PlaneTransform t = PlaneTransform::Fit(shot.width, shot.height);
  EXPECT_EQ(shot.At(static_cast<int>(t.DeviceX(140)), static_cast<int>(t.DeviceY(130))), Rgb(4));
  EXPECT_EQ(shot.At(static_cast<int>(t.DeviceX(600)), static_cast<int>(t.DeviceY(130))), Rgb(11));

  // A narrower, taller window: the plane is scaled down and centred, and the
  // text is rendered afresh at the new size.
  ASSERT_TRUE(ResizeWindow(x.Display(), id, 1000, 800));
  ASSERT_TRUE(ScreenshotWhen(shot, [](const Screenshot& s) {
    if (s.width != 1000 || s.height != 800) return false;
    PlaneTransform t2 = PlaneTransform::Fit(s.width, s.height);
    return s.At(static_cast<int>(t2.DeviceX(600)), static_cast<int>(t2.DeviceY(130))) == Rgb(11);
  }));
  ExpectTextWhereItsCoordinatesSay(shot);
}

TEST_F(WindowTest, ClosingTheWindowEndsWithStatusZero) {
  ASSERT_TRUE(CloseWindow(x.Display(), id));
  int status = -1;
  ASSERT_TRUE(probe->WaitForExit(status, 10s)) << "the program did not end when its window was closed";
  EXPECT_EQ(status, 0);
  EXPECT_NE(probe->Output().find("closed"), std::string::npos);
}

class IdleWindowTest : public WindowTest {
 protected:
  void SetUp() override { Start("idle"); }
};

TEST_F(IdleWindowTest, ClosingTheIdlingWindowEndsWithStatusZero) {
  // Keys typed while the program idles (the error screen) do nothing.
  ASSERT_TRUE(TypeText(x.Display(), "12")) << "xdotool type failed";
  ASSERT_TRUE(CloseWindow(x.Display(), id)) << "cannot send the close request";
  int status = -1;
  ASSERT_TRUE(probe->WaitForExit(status, 10s)) << "the program did not end when its window was closed";
  EXPECT_EQ(status, 0);
  EXPECT_EQ(probe->Output().find("key"), std::string::npos);
}

// A wait sleeps on the window until something comes: once asleep at the
// entry loop, or at the idle loop of the error screen, no thread of the
// probe wakes over two seconds (a time-out of half a second would wake it
// four times, polling every 16 ms over 120 times). A key still ends the sleep.
TEST_F(WindowTest, AWaitSleepsUntilAKeyComes) {
  // Once a key has come back the probe is at its wait.
  ASSERT_TRUE(TypeText(x.Display(), "1"));
  ASSERT_EQ(NextKeys(1), std::vector<std::string>{"1"});
  ASSERT_TRUE(WaitUntilAsleep(probe->Pid(), 300ms, 10s));
  EXPECT_EQ(WakeUpsOver(probe->Pid(), 2s), 0) << "at the entry wait";
  ASSERT_TRUE(TypeText(x.Display(), "2"));
  EXPECT_EQ(NextKeys(1), std::vector<std::string>{"2"});
}

class IdleSleepWindowTest : public WindowTest {
 protected:
  void SetUp() override { Start("idle"); }
};

TEST_F(IdleSleepWindowTest, TheIdleLoopSleepsToo) {
  ASSERT_TRUE(WaitUntilAsleep(probe->Pid(), 300ms, 10s));
  EXPECT_EQ(WakeUpsOver(probe->Pid(), 2s), 0) << "at the idle loop";
}

// A program busy drawing (the probe's "stall") while 400 digits are typed:
// once it takes keys, every digit arrives, in the order typed.
class StalledWindowTest : public WindowTest {
 protected:
  void SetUp() override { Start("stall"); }
};

TEST_F(StalledWindowTest, KeysTypedAheadAllArriveInOrder) {
  std::string digits;
  for (int i = 0; i < 400; ++i) digits += static_cast<char>('0' + (i * 7 + i / 10) % 10);
  ASSERT_TRUE(TypeTextFast(x.Display(), digits, 1));
  // Full-width keys too, read long after they were typed: they must not
  // depend on a keyboard map of the moment (see TypeText).
  ASSERT_TRUE(TypeText(x.Display(), "５－．／"));
  ASSERT_EQ(kill(probe->Pid(), SIGUSR1), 0);
  std::vector<std::string> keys = NextKeys(digits.size() + 4);
  std::string got;
  for (const std::string& k : keys) got += k;
  EXPECT_EQ(keys.size(), digits.size() + 4);
  EXPECT_EQ(got, digits + "5-./");
}

// Resized through large windows and back, the probe keeps little more than
// it had at the start: the pictures of the large sizes are given back.
TEST(WindowMemoryTest, ALargeWindowsMemoryIsGivenBack) {
  XvfbServer x(3900, 2200);
  ASSERT_TRUE(x.Running()) << x.Error();
  Child probe({std::string(SR_BINARY_DIR) + "/window_probe", "SR memory test"}, x.Display());
  ASSERT_TRUE(probe.Started());
  std::string line;
  ASSERT_TRUE(probe.WaitForLine("window ", line, 20s)) << probe.Output();
  unsigned long id = 0;
  ASSERT_TRUE(FindWindow(x.Display(), "SR memory test", id, 10s));
  if (line != "window 1440 720") {
    ASSERT_TRUE(ResizeWindow(x.Display(), id, 1440, 720));
    ASSERT_TRUE(probe.WaitForLine("window 1440 720", line, 10s)) << "the window was not shown at 1440 x 720";
  }
  const long start = ResidentKb(probe.Pid());
  ASSERT_GT(start, 0);
  long largest = start;
  for (auto [w, h] : {std::pair{1920, 1080}, {2560, 1440}, {3840, 2160}, {1440, 720}, {3840, 2160}, {1440, 720}}) {
    ASSERT_TRUE(ResizeWindow(x.Display(), id, w, h));
    const std::string size = std::to_string(w) + " " + std::to_string(h);
    ASSERT_TRUE(probe.WaitForLine("window " + size, line, 10s)) << "the window was not shown at " << size;
    largest = std::max(largest, ResidentKb(probe.Pid()));
  }
  const long end = ResidentKb(probe.Pid());
  // A picture of 3840 x 2160 is 32 MB in the cache alone: kept, it would
  // more than double the resident size.
  EXPECT_GT(largest, start + 20000) << "the large window was never shown";
  EXPECT_LE(end, start * 1.15 + 1024) << "start " << start << " kB, largest " << largest << " kB, end " << end << " kB";
}

// The window tools print their usage with --help, and open no window for
// it: no display is needed.
TEST(WindowToolsTest, HelpPrintsTheUsageAndOpensNoWindow) {
  for (const std::string tool : {"bare_window", "window_probe", "window_benchmark"}) {
    SCOPED_TRACE(tool);
    const Ran ran = RunApart({std::string(SR_BINARY_DIR) + "/" + tool, "--help"}, "");
    EXPECT_EQ(ran.status, 0);
    EXPECT_EQ(ran.out.rfind("usage: " + tool + " ", 0), 0u) << ran.out;
    EXPECT_EQ(WithoutSanitizerNote(ran.err), "");
  }
}

// The bare window ends as the programs do when its window is closed or
// destroyed by another client: status 0, nothing said.
TEST(BareWindowTest, ClosedOrDestroyedItEndsWithStatusZero) {
  for (const bool destroyed : {false, true}) {
    SCOPED_TRACE(destroyed ? "destroyed" : "closed");
    XvfbServer x;
    ASSERT_TRUE(x.Running()) << x.Error();
    Child bare({std::string(SR_BINARY_DIR) + "/bare_window"}, x.Display(), true);
    unsigned long id = 0;
    ASSERT_TRUE(FindWindow(x.Display(), "bare_window", id, 10s)) << "no bare window: " << bare.Output();
    ASSERT_TRUE(destroyed ? DestroyWindow(x.Display(), id) : CloseWindow(x.Display(), id));
    int status = -1;
    ASSERT_TRUE(bare.WaitForExit(status, 10s)) << "the bare window did not end";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(WithoutSanitizerNote(bare.Output()), "");
  }
}

// Every way of ending, at the entry wait and at the idle loop: the status,
// the time to end, and what is said on standard error.
struct EndCase {
  const char* name;
  const char* mode;  // the probe's: "" entry wait, "idle", "stall" (drawing, no wait)
  int status;
  const char* said;  // on standard error, "" for nothing
};

std::string Where(const EndCase& c) {
  const std::string mode = c.mode;
  return mode == "idle" ? "AtTheIdleLoop" : mode == "stall" ? "WhileDrawing" : "AtTheEntryWait";
}

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name << " " << Where(c); }

class WindowEndTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(WindowEndTest, EndsPromptlyWithItsStatus) {
  const EndCase& c = GetParam();
  XvfbServer x;
  ASSERT_TRUE(x.Running()) << x.Error();
  std::vector<std::string> argv = {std::string(SR_BINARY_DIR) + "/window_probe", "SR end test"};
  if (*c.mode) argv.push_back(c.mode);
  Child probe(argv, x.Display(), true);
  ASSERT_TRUE(probe.Started());
  std::string line;
  ASSERT_TRUE(probe.WaitForLine("window ", line, 20s)) << probe.Output();
  unsigned long id = 0;
  ASSERT_TRUE(FindWindow(x.Display(), "SR end test", id, 10s));
  const std::string way = c.name;
  const auto start = std::chrono::steady_clock::now();
  if (way == "destroyed") ASSERT_TRUE(DestroyWindow(x.Display(), id));
  else if (way == "cut") ASSERT_EQ(RunCommand({"xdotool", "windowkill", std::to_string(id)}, x.Display()), 0);
  else if (way == "SIGTERM") ASSERT_EQ(kill(probe.Pid(), SIGTERM), 0);
  else if (way == "SIGINT") ASSERT_EQ(kill(probe.Pid(), SIGINT), 0);
  else if (way == "serverGone") x.Kill();
  int status = -1;
  ASSERT_TRUE(probe.WaitForExit(status, 10s)) << "the probe did not end";
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(status, c.status);
  // A stop signal ends the run within a second, wherever the program is.
  EXPECT_LT(seconds, way.rfind("SIG", 0) == 0 ? 1.0 : 3.0);
  // Standard error says what it should and nothing else: no X error dump.
  std::string said;
  size_t from = 0, end;
  const std::string out = WithoutSanitizerNote(probe.Output());
  while ((end = out.find('\n', from)) != std::string::npos) {
    const std::string l = out.substr(from, end - from);
    from = end + 1;
    if (l.rfind("window ", 0) != 0 && l != "closed") said += l + "\n";
  }
  EXPECT_EQ(said, c.said);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WindowEndTest,
    ::testing::Values(EndCase{"destroyed", "", 0, ""}, EndCase{"destroyed", "idle", 0, ""},
                      EndCase{"cut", "", 0, ""}, EndCase{"SIGTERM", "", 0, ""}, EndCase{"SIGTERM", "idle", 0, ""},
                      EndCase{"SIGINT", "", 0, ""}, EndCase{"SIGINT", "idle", 0, ""},
                      EndCase{"SIGTERM", "stall", 0, ""},
                      EndCase{"serverGone", "", 1, "SR end test: the display was lost (the connection to the X server broke)\n"},
                      EndCase{"serverGone", "idle", 1,
                              "SR end test: the display was lost (the connection to the X server broke)\n"}),
    [](const ::testing::TestParamInfo<EndCase>& p) { return std::string(p.param.name) + Where(p.param); });

// A stop signal that the program was started ignoring (the SIGINT of a
// background job) stays ignored: the probe takes the key typed after it.
// The other still ends the run.
TEST(WindowStartTest, ASignalIgnoredFromTheStartStaysIgnored) {
  XvfbServer x;
  ASSERT_TRUE(x.Running()) << x.Error();
  struct sigaction ignore {}, previous {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGINT, &ignore, &previous);  // inherited by the probe
  Child probe({std::string(SR_BINARY_DIR) + "/window_probe", "SR ignore test"}, x.Display());
  sigaction(SIGINT, &previous, nullptr);
  ASSERT_TRUE(probe.Started());
  std::string line;
  ASSERT_TRUE(probe.WaitForLine("window ", line, 20s)) << probe.Output();
  unsigned long id = 0;
  ASSERT_TRUE(FindWindow(x.Display(), "SR ignore test", id, 10s));
  ASSERT_TRUE(FocusWindow(x.Display(), id));
  ASSERT_EQ(kill(probe.Pid(), SIGINT), 0);
  ASSERT_TRUE(TypeText(x.Display(), "7"));
  ASSERT_TRUE(probe.WaitForLine("key", line, 10s)) << "the SIGINT ended the run: " << probe.Output();
  EXPECT_EQ(line, "key 37");
  ASSERT_EQ(kill(probe.Pid(), SIGTERM), 0);
  int status = -1;
  ASSERT_TRUE(probe.WaitForExit(status, 10s));
  EXPECT_EQ(status, 0);
}

// Without a session bus address there is no bus to reach unless the
// user's own bus socket is there, as the bus library takes it: the path
// itself a socket (not a link to one) owned by the user. Otherwise the
// window opens without starting a bus launcher (the bus library would fork
// dbus-launch, which starts a bus that outlives the program: nothing of the
// probe's environment is left running), and keys arrive as ever.
TEST(WindowStartTest, WithoutABusAddressNoBusLauncherIsStarted) {
  enum class UserBus { None, LinkToASocket, AnotherUsersSocket };
  for (UserBus bus : {UserBus::None, UserBus::LinkToASocket, UserBus::AnotherUsersSocket}) {
    SCOPED_TRACE(bus == UserBus::None ? "no runtime directory" : bus == UserBus::LinkToASocket ? "a link" : "another user's");
    if (bus == UserBus::AnotherUsersSocket && geteuid() != 0) continue;  // (only root can give a socket away)
    XvfbServer x;
    ASSERT_TRUE(x.Running()) << x.Error();
    char dir[] = "/tmp/sr-launcher-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string mark = std::string("SR_BUS_TEST=") + dir;
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    unsetenv("XDG_RUNTIME_DIR");
    // A socket (no bus listens on it) and the runtime directory's "bus".
    const std::string socketPath = std::string(dir) + "/socket", runtimeDir = std::string(dir) + "/run";
    int fd = -1;
    if (bus != UserBus::None) {
      ASSERT_EQ(mkdir(runtimeDir.c_str(), 0700), 0);
      fd = socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      const std::string at = bus == UserBus::LinkToASocket ? socketPath : runtimeDir + "/bus";
      std::snprintf(address.sun_path, sizeof address.sun_path, "%s", at.c_str());
      ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
      if (bus == UserBus::LinkToASocket) ASSERT_EQ(symlink(socketPath.c_str(), (runtimeDir + "/bus").c_str()), 0);
      else ASSERT_EQ(chown(at.c_str(), 65534, 65534), 0);
      setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
    }

    const char* title = "SR bus test";
    Child probe({std::string(SR_BINARY_DIR) + "/window_probe", title}, x.Display(), false, {mark});
    ASSERT_TRUE(probe.Started());
    std::string line;
    ASSERT_TRUE(probe.WaitForLine("window ", line, 20s)) << probe.Output();
    unsigned long id = 0;
    ASSERT_TRUE(FindWindow(x.Display(), title, id, 10s));
    ASSERT_TRUE(FocusWindow(x.Display(), id));
    ASSERT_TRUE(TypeText(x.Display(), "7"));
    ASSERT_TRUE(probe.WaitForLine("key", line, 10s)) << probe.Output();
    EXPECT_EQ(line, "key 37");
    ASSERT_TRUE(CloseWindow(x.Display(), id));
    int status = -1;
    EXPECT_TRUE(probe.WaitForExit(status, 10s));
    EXPECT_EQ(status, 0);
    const std::vector<pid_t> left = ProcessesWithEnvironment(mark);
    EXPECT_TRUE(left.empty()) << "a bus launcher was started: " << left.size() << " processes outlived the probe";
    for (pid_t pid : left) kill(pid, SIGKILL);
    unsetenv("XDG_RUNTIME_DIR");
    if (fd >= 0) close(fd);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
}

}  // namespace
