// Opening the window on a thread of its own, within its fences (see
// window_opening.h).
#include "runtime/window_opening.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <future>
#include <system_error>
#include <utility>

#include "runtime/plane.h"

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
  // The picture is drawn by Cairo: the window only needs its pixels shown,
  // which the plain framebuffer does without starting OpenGL.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error_ = SDL_GetError();
    return;
  }
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(kPlaneWidth), static_cast<int>(kPlaneHeight),
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error_ = SDL_GetError();
    return;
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
