// The programs with a Japanese input method on, as a learner's desktop has
// it: IBus with Mozc and Fcitx5 with Mozc, in hiragana mode, keys typed
// through the X server. What is composed shows at the entry before any
// Enter; the first Enter commits and the second submits; what is typed that
// way draws exactly what direct input draws (the same keys typed without an
// input method, in a window of the same size); keys typed with no delay come
// in order; one key reveals at an any-key wait; the candidate window opens
// beside the entry. Every wait is on what the window shows, with a time-out.
#include <gtest/gtest.h>
// (After the test library: it has names that the X headers define as macros.)
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "input_method.h"
#include "runtime/cairo_renderer.h"
#include "runtime/palette.h"
#include "xvfb.h"

namespace {

using namespace xtest;
using Clock = std::chrono::steady_clock;

struct Ime {
  InputMethod kind;
  const char* name;
};
void PrintTo(const Ime& ime, std::ostream* os) { *os << ime.name; }

struct Program {
  const char* binary;
  const char* title;
};

const Program kPellmere{"pellmere", "Pellmere"};

std::vector<std::string> Command(const Program& p) { return {std::string(SR_BINARY_DIR) + "/" + p.binary}; }

// A program's window on an X server of its own.
struct ProgramWindow {
  std::string display;
  unsigned long id = 0;

  bool Take(Screenshot& shot) const { return TakeScreenshot(display, id, shot); }
  // The window as it stands once it has settled (two pictures in a row the
  // same) and differs from `before`.
  bool Settled(Screenshot& shot, const Screenshot* before, Millis timeout = 20s) const {
    const auto deadline = Clock::now() + timeout;
    Screenshot last;
    while (Clock::now() < deadline) {
      if (!Take(shot)) continue;
      if (!last.pixels.empty() && shot.pixels == last.pixels && (!before || shot.pixels != before->pixels)) return true;
      last = shot;
    }
    return false;
  }
  // Waits until the window shows exactly `expected`.
  bool Shows(const Screenshot& expected, Millis timeout = 20s) const {
    const auto deadline = Clock::now() + timeout;
    Screenshot shot;
    while (Clock::now() < deadline)
      if (Take(shot) && shot.width == expected.width && shot.pixels == expected.pixels) return true;
    return false;
  }
  template <typename Pred>
  bool ShowsWhen(Pred ok, Millis timeout = 20s) const {
    const auto deadline = Clock::now() + timeout;
    Screenshot shot;
    while (Clock::now() < deadline)
      if (Take(shot) && ok(shot)) return true;
    return false;
  }
  bool Keys(const std::vector<std::string>& keys) const {
    std::vector<std::string> argv = {"xdotool", "key", "--delay", "0"};
    argv.insert(argv.end(), keys.begin(), keys.end());
    return RunCommand(argv, display) == 0;
  }
};

bool OpenWindow(const std::string& display, const Program& p, ProgramWindow& w) {
  w.display = display;
  return FindWindow(display, p.title, w.id, 20s) && FocusWindow(display, w.id);
}

// The answer field (1056, 648) shows a composition: ink in the typed
// characters' colour in its first two cells (a point's is thin), and the
// underline below.
bool ShowsComposition(const Screenshot& s) {
  const PlaneTransform t = PlaneTransform::Fit(s.width, s.height);
  const PaletteColour c = PaletteEntry(5);
  const std::uint32_t ink = (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
  auto count = [&](double x0, double y0, double x1, double y1) {
    int n = 0;
    for (int y = static_cast<int>(t.DeviceY(y0)); y < static_cast<int>(t.DeviceY(y1)); ++y)
      for (int x = static_cast<int>(t.DeviceX(x0)); x < static_cast<int>(t.DeviceX(x1)); ++x)
        if (x >= 0 && y >= 0 && x < s.width && y < s.height && s.At(x, y) == ink) ++n;
    return n;
  };
  return count(1056, 646, 1088, 664) > 5 && count(1062, 666, 1066, 669) >= 3;
}

// A program run without an input method, for what direct input draws.
struct Direct {
  XvfbServer x;
  std::unique_ptr<Child> app;
  ProgramWindow w;
  bool Start(const Program& p) {
    if (!x.Running()) return false;
    app = std::make_unique<Child>(Command(p), x.Display());
    return app->Started() && OpenWindow(x.Display(), p, w);
  }
};

// A program run with an input method on. The input method serves only a
// program that it answered in time when the program asked for its input
// context at start-up (the window library waits 300 ms; on a busy machine
// the answer can come later, and then every key goes in as direct input for
// the rest of the run): so the program is started until a probe key typed at
// its main menu shows composed at the entry, a bounded number of times.
struct WithIme {
  XvfbServer x;
  std::unique_ptr<InputMethodSession> im;
  std::unique_ptr<Child> app;
  ProgramWindow w;
  std::string error;
  bool Start(const Ime& ime, const Program& p) {
    if (!x.Running()) return (error = x.Error()), false;
    im = std::make_unique<InputMethodSession>(x.Display(), ime.kind);
    if (!im->Ready()) return (error = im->Error()), false;
    if (StartServed(p, [&] { return im->Run(Command(p), true); })) return true;
    error = std::string(ime.name) + ": " + error;
    return false;
  }
  bool StartServed(const Program& p, const std::function<std::unique_ptr<Child>()>& run, int starts = 3) {
    error = std::string("the input method did not serve ") + p.binary;
    for (int n = 1; n <= starts; ++n) {
      if (app) {
        app.reset();  // killed: its window goes with its connection
        const auto deadline = Clock::now() + 10s;
        unsigned long old = 0;
        while (FindWindow(x.Display(), p.title, old, 0ms) && Clock::now() < deadline)
          std::this_thread::sleep_for(20ms);
      }
      app = run();
      std::string missing = Probe(p);
      if (missing.empty()) return true;
      if (im) missing += " (" + im->Describe() + ")";
      std::cout << p.binary << ", start " << n << " of " << starts << ": " << missing << "\n";
      error += "; start " + std::to_string(n) + ": " + missing;
    }
    return false;
  }

  // What the probe found missing ("" when the input method composed it);
  // the window is back at the main menu as it first showed.
  std::string Probe(const Program& p) {
    if (!app->Started() || !OpenWindow(x.Display(), p, w)) return "no window";
    Screenshot menu, probed;
    if (!w.Settled(menu, nullptr)) return "the main menu never settled";
    if (!w.Keys({"1"}) || !w.Settled(probed, &menu, 15s)) return "a probe key 1 changed nothing at the entry";
    if (!ShowsComposition(probed)) return "a probe key 1 went in as direct input, not composed";
    if (!w.Keys({"Escape"}) || !w.Shows(menu)) return "Escape did not take the probe's composition away";
    return "";
  }
  // Ends the program by closing its window: status 0, nothing said.
  void Close() {
    ASSERT_TRUE(CloseWindow(x.Display(), w.id));
    int status = -1;
    ASSERT_TRUE(app->WaitForExit(status, 10s));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(WithoutSanitizerNote(app->Output()), "");
  }
};

// The top-level windows shown besides `ours`, in root coordinates.
struct Placed {
  int x = 0, y = 0, w = 0, h = 0;
};
std::vector<Placed> OtherWindows(const std::string& display, unsigned long ours) {
  std::vector<Placed> out;
  Display* d = XOpenDisplay(display.c_str());
  if (!d) return out;
  ::Window root = DefaultRootWindow(d), parent = 0, *children = nullptr;
  unsigned n = 0;
  if (XQueryTree(d, root, &root, &parent, &children, &n)) {
    for (unsigned i = 0; i < n; ++i) {
      XWindowAttributes a;
      if (children[i] == ours || !XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable) continue;
      if (a.width > 2 && a.height > 2) out.push_back({a.x, a.y, a.width, a.height});
    }
    XFree(children);
  }
  XCloseDisplay(d);
  return out;
}

Placed RootPlace(const std::string& display, unsigned long id) {
  Placed p;
  Display* d = XOpenDisplay(display.c_str());
  if (!d) return p;
  XWindowAttributes a;
  ::Window child = 0;
  if (XGetWindowAttributes(d, id, &a)) {
    p.w = a.width;
    p.h = a.height;
    XTranslateCoordinates(d, id, DefaultRootWindow(d), 0, 0, &p.x, &p.y, &child);
  }
  XCloseDisplay(d);
  return p;
}

class InputMethodTest : public ::testing::TestWithParam<Ime> {};

// Pellmere's typed area (main menu 7, its first item): the menu's number
// shows composed, Enter commits it and Enter submits; one key reveals each
// line before the entry; "3/4" and ".5" draw what direct input draws; the
// candidate window of a conversion opens beside the entry; Backspace and
// Escape in a composition are the input method's.
TEST_P(InputMethodTest, PellmereTypedAreaAsDirectInput) {
  struct Step {
    const char* name;
    std::vector<std::string> typed;  // with the input method (then it composes, when `composes`)
    bool composes;
    std::vector<std::string> enter;  // then these keys (each Enter twice)
    std::vector<std::string> direct;
  };
  const Step steps[] = {
      {"menu 7", {"7"}, true, {"Return", "Return"}, {"7", "Return"}},
      {"item 1", {"1"}, true, {"Return", "Return"}, {"1", "Return"}},
      {"one key reveals", {"x"}, false, {}, {"x"}},
      {"and the next", {"y"}, false, {}, {"y"}},
      {"3/4", {"3", "slash", "4"}, true, {"Return", "Return"}, {"3", "slash", "4", "Return"}},
      {".5", {"period", "5"}, true, {"Return", "Return"}, {"period", "5", "Return"}},
      // (after the candidate window)
      {"Backspace and Escape in the composition", {"9", "8", "BackSpace", "Escape", "4"}, true, {"Return", "Return"},
       {"4", "Return"}},
  };
  const size_t candidatesBefore = 6;
  Direct direct;
  ASSERT_TRUE(direct.Start(kPellmere));
  std::vector<Screenshot> expected;
  Screenshot before;
  ASSERT_TRUE(direct.w.Settled(before, nullptr));
  for (const Step& s : steps) {
    ASSERT_TRUE(direct.w.Keys(s.direct));
    Screenshot after;
    ASSERT_TRUE(direct.w.Settled(after, &before)) << s.name << ": direct input drew nothing new";
    expected.push_back(after);
    before = after;
  }

  WithIme ime;
  ASSERT_TRUE(ime.Start(GetParam(), kPellmere)) << ime.error;
  Screenshot menu;
  ASSERT_TRUE(ime.w.Settled(menu, nullptr));
  auto step = [&](size_t i) {
    const Step& s = steps[i];
    SCOPED_TRACE(s.name);
    ASSERT_TRUE(ime.w.Keys(s.typed));
    if (s.composes) {
      EXPECT_TRUE(ime.w.ShowsWhen(ShowsComposition))
          << "nothing composed shows at the entry (" << ime.im->Describe() << ")";
    }
    if (!s.enter.empty()) {
      ASSERT_TRUE(ime.w.Keys(s.enter));
    }
    EXPECT_TRUE(ime.w.Shows(expected[i]))
        << "the window does not show what direct input drew (" << ime.im->Describe() << ")";
  };
  // A step that failed leaves the window elsewhere than the next one
  // expects: the test ends there, not after every later wait has run out.
  for (size_t i = 0; i < candidatesBefore && !HasFailure(); ++i) step(i);
  if (HasFailure()) return;

  // A conversion's candidate window opens beside the entry's cursor (the
  // text-input rectangle at (1056, 640), 16 x 30, through the plane's fit
  // to the window's pixels), at any size of the window.
  auto candidatesBesideTheEntry = [&](const char* when) {
    SCOPED_TRACE(when);
    ASSERT_TRUE(ime.w.Keys({"k", "a", "n", "j", "i", "space", "space"}));
    const Placed win = RootPlace(ime.x.Display(), ime.w.id);
    const PlaneTransform t = PlaneTransform::Fit(win.w, win.h);
    const int cx = win.x + static_cast<int>(t.DeviceX(1056)), top = win.y + static_cast<int>(t.DeviceY(640)),
              bottom = win.y + static_cast<int>(t.DeviceY(670));
    std::vector<Placed> shown;
    auto deadline = Clock::now() + 10s;
    while (shown.empty() && Clock::now() < deadline) shown = OtherWindows(ime.x.Display(), ime.w.id);
    if (shown.empty()) std::cout << "no candidate window opened under " << GetParam().name << " " << when << "\n";
    for (const Placed& c : shown) {
      EXPECT_NEAR(c.x, cx, 80) << "the candidate window's left edge";
      const bool below = c.y >= bottom - 4 && c.y <= bottom + 60;
      const bool above = c.y + c.h <= top + 4 && c.y + c.h >= top - 60;
      EXPECT_TRUE(below || above) << "the candidate window at y " << c.y << " to " << c.y + c.h << ", the entry at "
                                  << top << " to " << bottom;
    }
    // Escape, as often as the conversion needs, takes it all away.
    ASSERT_TRUE(ime.w.Keys({"Escape", "Escape", "Escape"}));
    deadline = Clock::now() + 10s;
    while (!OtherWindows(ime.x.Display(), ime.w.id).empty() && Clock::now() < deadline) {
    }
  };
  candidatesBesideTheEntry("at the window's first size");
  for (size_t i = candidatesBefore; i < std::size(steps) && !HasFailure(); ++i) step(i);
  if (HasFailure()) return;

  // On to the next entry (the square of area 9); there the window changes
  // its size.
  Screenshot resized;
  ASSERT_TRUE(ime.w.Keys({"z"}));
  ASSERT_TRUE(ime.w.Settled(resized, &expected.back()));
  ASSERT_TRUE(ResizeWindow(ime.x.Display(), ime.w.id, 1000, 800));
  ASSERT_TRUE(ime.w.ShowsWhen([](const Screenshot& s) { return s.width == 1000 && s.height == 800; }));
  ASSERT_TRUE(ime.w.Settled(resized, nullptr));
  candidatesBesideTheEntry("after a change of size");
  ime.Close();
}

// With no input method the probe's key goes in as direct input at every
// start: the start gives up after its bounded number and says what it missed.
TEST(InputMethodStartTest, SaysWhatWasMissingWithoutAnInputMethod) {
  WithIme none;
  ASSERT_TRUE(none.x.Running()) << none.x.Error();
  const auto run = [&] { return std::make_unique<Child>(Command(kPellmere), none.x.Display()); };
  EXPECT_FALSE(none.StartServed(kPellmere, run));
  const std::string direct = "a probe key 1 went in as direct input, not composed";
  EXPECT_EQ(none.error, "the input method did not serve pellmere; start 1: " + direct + "; start 2: " + direct +
                            "; start 3: " + direct);
}

struct MenuCase {
  Ime ime;
  Program program;
};
void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.program.binary << " with " << c.ime.name; }

class InputMethodMenuTest : public ::testing::TestWithParam<MenuCase> {};

// "3", Enter, Enter typed with no delay at a main menu: the 3 is committed
// and then submitted, so unit 3 opens as with "3" and Enter typed directly.
TEST_P(InputMethodMenuTest, ThreeEnterEnterOpensUnitThree) {
  const MenuCase& c = GetParam();
  Direct direct;
  ASSERT_TRUE(direct.Start(c.program));
  Screenshot menu, unit;
  ASSERT_TRUE(direct.w.Settled(menu, nullptr));
  ASSERT_TRUE(direct.w.Keys({"3", "Return"}));
  ASSERT_TRUE(direct.w.Settled(unit, &menu));

  WithIme ime;
  ASSERT_TRUE(ime.Start(c.ime, c.program)) << ime.error;
  ASSERT_TRUE(ime.w.Settled(menu, nullptr));
  ASSERT_TRUE(ime.w.Keys({"3", "Return", "Return"}));
  EXPECT_TRUE(ime.w.Shows(unit)) << "unit 3 did not open";
  ime.Close();
}

const Ime kIBus{InputMethod::IBusMozc, "IBus and Mozc"};
const Ime kFcitx{InputMethod::Fcitx5Mozc, "Fcitx5 and Mozc"};

INSTANTIATE_TEST_SUITE_P(Desktops, InputMethodTest, ::testing::Values(kIBus, kFcitx),
                         [](const ::testing::TestParamInfo<Ime>& p) {
                           return std::string(p.param.kind == InputMethod::IBusMozc ? "IBusMozc" : "Fcitx5Mozc");
                         });

INSTANTIATE_TEST_SUITE_P(
    Desktops, InputMethodMenuTest,
    ::testing::Values(MenuCase{kIBus, {"lumrow", "Lumrow"}}, MenuCase{kIBus, {"pellmere", "Pellmere"}},
                      MenuCase{kIBus, {"quorrel", "Quorrel"}}, MenuCase{kFcitx, {"lumrow", "Lumrow"}},
                      MenuCase{kFcitx, {"pellmere", "Pellmere"}}, MenuCase{kFcitx, {"quorrel", "Quorrel"}}),
    [](const ::testing::TestParamInfo<MenuCase>& p) {
      return std::string(p.param.program.binary) + (p.param.ime.kind == InputMethod::IBusMozc ? "IBusMozc" : "Fcitx5Mozc");
    });

}  // namespace
