// Opening the window on a thread of its own, within its fences (see
// window_opening.h).
#include "runtime/window_opening.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <system_error>
#include <utility>

#include "runtime/plane.h"
#include "runtime/x_watch.h"

namespace {

// How long the window manager has to map the window before it is asked
// again; each pause is twice the one before, up to the longest.
constexpr int kFirstMapPauseMs = 500;
constexpr int kLongestMapPauseMs = 8000;

// Why no X display could be opened, in the user's terms.
std::string NoDisplay() {
  const char* display = std::getenv("DISPLAY");
  const std::string why = !display   ? std::string("DISPLAY is not set")
                          : !*display ? std::string("DISPLAY is empty")
                                      : "cannot connect to DISPLAY=" + std::string(display);
  return "no X display to open a window on (" + why + ")";
}

Bool MappedOrDestroyed(Display*, XEvent* e, XPointer window) {
  const Window w = *reinterpret_cast<const Window*>(window);
  return (e->type == MapNotify && e->xmap.window == w) || (e->type == DestroyNotify && e->xdestroywindow.window == w);
}

// Maps the window and waits, asleep, for it to be mapped, asking again
// after each pause while it is not. The window's other events wait in the
// queue for the window library. False when another client destroyed the
// window first (its DestroyNotify is left in the queue).
bool MapAndAwait(Display* display, Window window) {
  using Clock = std::chrono::steady_clock;
  XMapRaised(display, window);
  XFlush(display);
  int pauseMs = kFirstMapPauseMs;
  Clock::time_point askAgain = Clock::now() + std::chrono::milliseconds(pauseMs);
  for (;;) {
    // Looks at the queue and at what the connection has, without blocking.
    XEvent e;
    if (XCheckIfEvent(display, &e, MappedOrDestroyed, reinterpret_cast<XPointer>(&window))) {
      if (e.type == MapNotify) return true;
      XPutBackEvent(display, &e);
      return false;
    }
    // An error naming the window: it is gone.
    if (XWindowLost()) return false;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(askAgain - Clock::now()).count();
    if (left <= 0) {
      // The request may have been dropped. One that reaches a window
      // manager that has taken the window in meanwhile (reparented it, and
      // is about to map it) changes nothing.
      XMapRaised(display, window);
      XFlush(display);
      pauseMs = std::min(2 * pauseMs, kLongestMapPauseMs);
      askAgain = Clock::now() + std::chrono::milliseconds(pauseMs);
      continue;
    }
    pollfd p{ConnectionNumber(display), POLLIN, 0};
    poll(&p, 1, static_cast<int>(left));
  }
}

}  // namespace

bool StartVideo(std::string& error) {
  // The picture is drawn by Cairo: the window only needs its pixels shown,
  // which the plain framebuffer does without starting OpenGL.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The window library would fall back to an off-screen driver without an X
  // display: the program would run on, drawing for nobody.
  const char* named = std::getenv("SDL_VIDEODRIVER");
  const bool userNamed = named && *named;
  if (!userNamed) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
  if (SDL_Init(SDL_INIT_VIDEO) == 0) return true;
  const std::string why = SDL_GetError();
  // ("x11 not available": the window library could not open the display.)
  if ((!userNamed || SDL_strcasecmp(named, "x11") == 0) && why.find("not available") != std::string::npos)
    error = NoDisplay();
  else
    error = "cannot open a window: " + why;
  return false;
}

SDL_Window* CreateShownWindow(const std::string& title, std::string& error) {
  // Hidden: showing it is done below, with a limit on each wait.
  SDL_Window* window = SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(kPlaneWidth),
      static_cast<int>(kPlaneHeight), SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    error = "cannot open a window: " + std::string(SDL_GetError());
    return nullptr;
  }
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    SDL_ShowWindow(window);  // a driver the user named: shown as it shows windows
    return window;
  }
  WatchXWindow(info.info.x11.display, info.info.x11.window);
  // Mapped, the window library shows it without mapping it again: it does
  // what it does for a window it has just mapped (takes the focus when no
  // window manager gives it, notes the window shown).
  if (MapAndAwait(info.info.x11.display, info.info.x11.window)) SDL_ShowWindow(window);
  return window;
}

void WindowOpening::FenceEnvironment() {
  // The input method is reached over the session bus. Without a bus address
  // (and without the user's bus socket, which the bus library finds by
  // itself) that library would fork a launcher to start a bus for the
  // display; there is nothing to reach on such a bus, so the window library
  // is given an address that fails at once. The variable is taken away again
  // once the window is open. The user's socket counts as the bus library
  // counts it: the path itself (not where a link leads) is a socket owned by
  // the user; another user's (after su or sudo -E) would not be taken.
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!bus || !*bus) {
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    std::string userBus = runtimeDir && *runtimeDir ? std::string(runtimeDir) + "/bus" : std::string();
    struct stat socketStat {};
    if (userBus.empty() || lstat(userBus.c_str(), &socketStat) != 0 || !S_ISSOCK(socketStat.st_mode) ||
        socketStat.st_uid != getuid()) {
      setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
      restoreBusAddress_ = true;
    }
  }
  // The window system library reads and parses the locale's whole table of
  // compose sequences (thousands of them, some 10 ms of the window's start) to
  // combine dead keys into accented letters; none of them gives a key the
  // programs take. Keys from an input method, over the session bus or from
  // an input method server, do not go through that table. An empty table is
  // given unless the user names one.
  if (!std::getenv("XCOMPOSEFILE")) {
    setenv("XCOMPOSEFILE", "/dev/null", 1);
    restoreComposeFile_ = true;
  }
}

WindowOpening::~WindowOpening() {
  if (finishedRead_ >= 0) close(finishedRead_);
  if (finishedWrite_ >= 0) close(finishedWrite_);
}

bool WindowOpening::Start(const std::string& title) {
  ownLocale_ = duplocale(LC_GLOBAL_LOCALE);
  if (ownLocale_) uselocale(ownLocale_);
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
    finishedRead_ = fds[0];
    finishedWrite_ = fds[1];
  }
  // Waits for the thread to run: a new thread may be queued behind this one
  // on its processor for a scheduler's time slice (milliseconds).
  std::promise<void> running;
  std::future<void> started = running.get_future();
  try {
    opener_ = std::thread([this, title, running = std::move(running)]() mutable {
      running.set_value();
      Open(title);
      finished_.store(true, std::memory_order_release);
      if (finishedWrite_ >= 0) {
        const char byte = 1;
        ssize_t ignored = write(finishedWrite_, &byte, 1);
        (void)ignored;
      }
    });
  } catch (const std::system_error&) {
    // No thread to be had: the window is opened here.
    Open(title);
    finished_.store(true, std::memory_order_release);
    return false;
  }
  started.wait();
  return true;
}

void WindowOpening::Open(const std::string& title) {
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  std::string error;
  if (StartVideo(error)) window_ = CreateShownWindow(title, error);
  if (!window_) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), error.c_str());
    std::fflush(nullptr);
    _exit(1);
  }
  SDL_StartTextInput();
}

void WindowOpening::Join() {
  if (opener_.joinable()) opener_.join();
}

void WindowOpening::EndFences() {
  if (ownLocale_) {
    uselocale(LC_GLOBAL_LOCALE);
    freelocale(ownLocale_);
    ownLocale_ = nullptr;
  }
  if (restoreBusAddress_) unsetenv("DBUS_SESSION_BUS_ADDRESS");
  if (restoreComposeFile_) unsetenv("XCOMPOSEFILE");
  restoreBusAddress_ = restoreComposeFile_ = false;
}
