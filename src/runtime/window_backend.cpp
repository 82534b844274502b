#include "runtime/window_backend.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <cairo.h>
#include <fcntl.h>
#include <locale.h>
#include <malloc.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <future>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/cairo_renderer.h"
#include "runtime/display_list.h"
#include "runtime/font_metrics.h"
#include "runtime/text.h"

namespace {

// How long a wait that finds nothing to do sleeps on the window's connection
// at most. Any event (a key, an exposure, a close) or a stop signal ends the
// sleep at once; the time-out only lets the program look at its clock now
// and then.
constexpr int kWaitSleepMs = 500;
// While an input method composes, its committed text may come over its own
// connection, which the sleep does not watch: the waits then look again
// this often.
constexpr int kComposingSleepMs = 16;
// While the program draws without waiting, what the window system sent is
// taken in at least this often, so that nothing piles up behind it.
constexpr Uint64 kDrawPumpMs = 50;

// X errors. Once the program has ended nothing the X server reports can
// matter: the window system library sends its wake-up messages to the window
// over a second connection, and one still in flight when the window is
// destroyed comes back as an error when that connection closes. An error
// about our own window means that another client destroyed it: the user
// ended the run, and the next wait ends it cleanly. Any other error goes to
// the handler found before, which ends the process (Xlib's default). The
// handler is put in place before the library starts, since the library
// hands back to whatever handler it found when it quits.
bool g_ending = false;
bool g_windowLost = false;
unsigned long g_window = 0;  // our window's X id, once it exists
XErrorHandler g_previousErrorHandler = nullptr;
char g_programName[64] = "";  // for the line saying that the display was lost

int HandleXError(Display* display, XErrorEvent* error) {
  if (g_window != 0 && error->resourceid == g_window) g_windowLost = true;
  if (g_ending || g_windowLost || !g_previousErrorHandler) return 0;
  return g_previousErrorHandler(display, error);
}

// The connection to the X server broke: nothing of the window can be used
// any more, not even to close it, so the process ends here. When the server
// still answers, another client cut our connection (xkill, xdotool
// windowkill): the user ended the run, status 0, without a word. Otherwise
// the display was lost, which is a fault and not the user's close: one line
// and status 1.
//
// A server started since on the same display number (the number is free
// again once the server is gone) is not ours: for a local display the
// socket file it listens on tells them apart (a new file, though it may
// get the inode number of the old one, has a change time of its own).
struct ServerSocket {
  bool known = false;
  char path[64] = "";
  dev_t device = 0;
  ino_t inode = 0;
  timespec changed{};
};
ServerSocket g_serverSocket;

// Notes the socket of a local display (":0", ":0.1", "unix:0"); any other
// display is left to the connection attempt alone.
void RememberServerSocket(const char* name) {
  g_serverSocket = ServerSocket{};
  std::string s = name ? name : "";
  if (s.rfind("unix:", 0) == 0) s.erase(0, 4);
  size_t end = 1;
  while (end < s.size() && s[end] >= '0' && s[end] <= '9') ++end;
  if (s.empty() || s[0] != ':' || end == 1 || end > 10 || (end < s.size() && s[end] != '.')) return;
  std::snprintf(g_serverSocket.path, sizeof g_serverSocket.path, "/tmp/.X11-unix/X%s", s.substr(1, end - 1).c_str());
  struct stat now {};
  if (stat(g_serverSocket.path, &now) != 0) return;
  g_serverSocket.device = now.st_dev;
  g_serverSocket.inode = now.st_ino;
  g_serverSocket.changed = now.st_ctim;
  g_serverSocket.known = true;
}

bool SameServerSocket() {
  if (!g_serverSocket.known) return true;
  struct stat now {};
  return stat(g_serverSocket.path, &now) == 0 && now.st_dev == g_serverSocket.device &&
         now.st_ino == g_serverSocket.inode && now.st_ctim.tv_sec == g_serverSocket.changed.tv_sec &&
         now.st_ctim.tv_nsec == g_serverSocket.changed.tv_nsec;
}

int HandleXIOError(Display* broken) {
  if (g_ending) _exit(0);
  if (SameServerSocket()) {
    if (Display* again = XOpenDisplay(DisplayString(broken))) {
      XCloseDisplay(again);
      // A new server answers only once it listens on a socket file of its own.
      if (SameServerSocket()) _exit(0);
    }
  }
  static const char kLost[] = ": the display was lost (the connection to the X server broke)\n";
  ssize_t ignored = write(STDERR_FILENO, g_programName, std::strlen(g_programName));
  ignored = write(STDERR_FILENO, kLost, sizeof kLost - 1);
  (void)ignored;
  _exit(1);
}

// SIGTERM and SIGINT end the run as closing the window does: the handler
// notes the request and wakes a sleeping wait through a pipe; the wait
// throws WindowClosed. A second signal acts as it would without a handler.
volatile sig_atomic_t g_stopRequested = 0;
int g_wakeFd = -1;  // the pipe's writing end

void HandleStopSignal(int) {
  g_stopRequested = 1;
  if (g_wakeFd >= 0) {
    const int saved = errno;
    const char byte = 1;
    ssize_t ignored = write(g_wakeFd, &byte, 1);
    (void)ignored;
    errno = saved;
  }
}

}  // namespace

std::string HalfWidthKey(const std::string& ch) {
  static const struct {
    const char* from;
    const char* to;
  } kMap[] = {
      {"０", "0"}, {"１", "1"}, {"２", "2"}, {"３", "3"}, {"４", "4"}, {"５", "5"}, {"６", "6"},
      {"７", "7"}, {"８", "8"}, {"９", "9"}, {"－", "-"}, {"．", "."}, {"／", "/"}, {"−", "-"}, {"ー", "-"},
  };
  for (const auto& m : kMap)
    if (ch == m.from) return m.to;
  return ch;
}

struct WindowBackend::Impl {
  SDL_Window* window = nullptr;
  // The window is opened on a thread of its own while the program lays out
  // its first screen; the first call that needs the window waits for it.
  std::thread opener;
  std::string openError;      // why the window could not be opened
  std::string openTitle;      // the title the window opens with
  std::string pendingTitle;   // asked for while the window was opening
  bool pendingMaximize = false;
  bool restoreBusAddress = false;
  bool restoreComposeFile = false;
  // While the window opens, the program's thread keeps a locale of its own:
  // the window library sets the process's locale for a moment as it looks
  // for an input method, and numbers formatted or read meanwhile must not
  // see it.
  locale_t ownLocale = nullptr;
  DisplayList list;
  PlaneTransform transform;
  cairo_surface_t* cache = nullptr;  // the picture at device resolution
  cairo_t* cr = nullptr;
  // The cache's pixels, mapped for it alone, so that a smaller window gives
  // the memory of a larger one back to the system at once.
  void* cachePixels = nullptr;
  size_t cacheBytes = 0;
  DeviceRect dirty;      // changed since the last present
  bool exposed = false;  // the window needs its pixels again
  bool closed = false;
  bool composing = false;  // an input method holds uncommitted text
  std::deque<std::string> keys;  // typed ahead of the program, every one kept
  long presents = 0;
  Uint64 lastPump = 0;

  // What the waits sleep on: the window's X connection and the pipe that a
  // stop signal writes to.
  Display* display = nullptr;
  int wakeRead = -1, wakeWrite = -1;
  struct sigaction previousTerm {}, previousInt {};
  bool signalsCaught = false;

  // The entry cursor is drawn and erased on every poll: each time the newest
  // operation is replaced by one of the same geometry in another colour.
  // The pixels of its area are kept for each colour, so that the toggling
  // costs a copy. Any other drawing makes them stale.
  struct Tile {
    int colour = 0, fill = 0;
    DeviceRect rect;
    std::vector<std::uint32_t> pixels;
  };
  std::vector<Tile> tiles;

  ~Impl() {
    if (opener.joinable()) opener.join();
    AwaitFontconfig();
    EndOpening();
    DropCache();
    g_ending = true;
    if (signalsCaught) {
      sigaction(SIGTERM, &previousTerm, nullptr);
      sigaction(SIGINT, &previousInt, nullptr);
    }
    g_wakeFd = -1;
    if (wakeRead >= 0) close(wakeRead);
    if (wakeWrite >= 0) close(wakeWrite);
    SDL_SetEventFilter(nullptr, nullptr);
    // A window destroyed by another client is left as it is: SDL would hide
    // it first and wait for its unmapping, which never comes. The process
    // ends, and its connection with it.
    if (!g_windowLost) {
      if (window) SDL_DestroyWindow(window);
      SDL_Quit();
    }
    g_window = 0;
  }

  void Open(const std::string& title) {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The picture is drawn by Cairo: the window only needs its pixels shown,
    // which the plain framebuffer does without starting OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      openError = SDL_GetError();
      return;
    }
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              static_cast<int>(kPlaneWidth), static_cast<int>(kPlaneHeight),
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
      openError = SDL_GetError();
      return;
    }
    SDL_StartTextInput();
  }

  // Waits for the window to be open; ends the process when it cannot be.
  void Ready() {
    if (!opener.joinable()) return;
    opener.join();
    Opened();
  }
  // Gives the program's thread the process's locale again and takes away
  // what the opening put into the environment.
  void EndOpening() {
    if (ownLocale) {
      uselocale(LC_GLOBAL_LOCALE);
      freelocale(ownLocale);
      ownLocale = nullptr;
    }
    if (restoreBusAddress) unsetenv("DBUS_SESSION_BUS_ADDRESS");
    if (restoreComposeFile) unsetenv("XCOMPOSEFILE");
    restoreBusAddress = restoreComposeFile = false;
  }
  void Opened() {
    EndOpening();
    if (!window) {
      std::fprintf(stderr, "%s: cannot open a window: %s\n", openTitle.c_str(), openError.c_str());
      std::exit(1);
    }
    if (!pendingTitle.empty() && pendingTitle != openTitle) SDL_SetWindowTitle(window, pendingTitle.c_str());
    if (pendingMaximize) SDL_MaximizeWindow(window);
    // From here on the program's thread alone takes the events, each as SDL
    // reads it (those queued while the window opened are drained).
    SDL_SetEventFilter(&Impl::Filter, this);
    WatchWindow();
    Pump();
  }

  void DropCache() {
    if (cr) cairo_destroy(cr);
    if (cache) {
      cairo_surface_finish(cache);
      cairo_surface_destroy(cache);
    }
    if (cachePixels) munmap(cachePixels, cacheBytes);
    cr = nullptr;
    cache = nullptr;
    cachePixels = nullptr;
    cacheBytes = 0;
  }

  // Every event is handled as SDL takes it from the window system, so SDL's
  // own queue (which holds at most 65535 events) never fills, however long
  // the program goes without polling.
  static int Filter(void* self, SDL_Event* event) {
    static_cast<Impl*>(self)->Handle(*event);
    return 0;
  }

  // Once the window exists: its X id and connection for the waits.
  void WatchWindow() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
      display = info.info.x11.display;
      g_window = info.info.x11.window;
      RememberServerSocket(DisplayString(display));
      // The window's own X events, for its destruction by another client.
      SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    }
  }

  // From the start, before the window opens: the pipe and the handlers of
  // the stop signals, so that a stop signal during the opening ends the run
  // at the first wait too.
  void CatchStopSignals() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
      wakeRead = fds[0];
      wakeWrite = fds[1];
      g_wakeFd = wakeWrite;
    }
    g_stopRequested = 0;
    // A signal that the process was started ignoring (a background job's
    // SIGINT, say) stays ignored.
    struct sigaction action {};
    action.sa_handler = HandleStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (auto [number, previous] : {std::pair{SIGTERM, &previousTerm}, std::pair{SIGINT, &previousInt}}) {
      if (sigaction(number, nullptr, previous) != 0 || previous->sa_handler == SIG_IGN) continue;
      sigaction(number, &action, nullptr);
    }
    signalsCaught = true;
  }

  // Whether the run is to end: the window was closed or lost, or a stop
  // signal came.
  bool Ended() {
    if (g_windowLost || g_stopRequested) closed = true;
    return closed;
  }

  // A wait with nothing typed ahead: shows what changed, sleeps until an
  // event comes, and shows the window again if it was exposed meanwhile.
  void AwaitEvent() {
    Present();
    Wait(kWaitSleepMs);
    if (Ended()) throw WindowClosed{};
    if (exposed) Present();
  }

  void PixelSize(int& w, int& h) const {
    if (opener.joinable()) {
      // Still opening: the size it opens with.
      w = static_cast<int>(kPlaneWidth);
      h = static_cast<int>(kPlaneHeight);
      return;
    }
    SDL_GetWindowSizeInPixels(window, &w, &h);
    if (w < 1) w = 1;
    if (h < 1) h = 1;
  }

  // (Re)creates the cache at the window's size and renders the list into it.
  void Rebuild() {
    int w = 0, h = 0;
    PixelSize(w, h);
    const bool smaller = cache && static_cast<long>(w) * h < static_cast<long>(transform.width) * transform.height;
    DropCache();
    std::vector<Tile>().swap(tiles);
    // What the renderer and the window system library took for the larger
    // size goes back to the system too.
    if (smaller) malloc_trim(0);
    transform = PlaneTransform::Fit(w, h);
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, w);
    cacheBytes = static_cast<size_t>(stride) * static_cast<size_t>(h);
    cachePixels = mmap(nullptr, cacheBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (cachePixels == MAP_FAILED) {
      cachePixels = nullptr;
      cacheBytes = 0;
      cache = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    } else {
      cache = cairo_image_surface_create_for_data(static_cast<unsigned char*>(cachePixels), CAIRO_FORMAT_RGB24, w, h, stride);
    }
    cr = cairo_create(cache);
    RenderList(cr, transform, list);
    dirty = DeviceRect{0, 0, w, h};
    exposed = true;
  }

  void EnsureCache() {
    int w = 0, h = 0;
    PixelSize(w, h);
    if (!cache || w != transform.width || h != transform.height) Rebuild();
  }

  void CopyTile(const DeviceRect& r, std::vector<std::uint32_t>& pixels, bool toCache) {
    cairo_surface_flush(cache);
    unsigned char* data = cairo_image_surface_get_data(cache);
    int stride = cairo_image_surface_get_stride(cache);
    if (!toCache) pixels.resize(static_cast<size_t>(r.w) * r.h);
    for (int y = 0; y < r.h; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(data + (r.y + y) * stride) + r.x;
      std::uint32_t* saved = pixels.data() + static_cast<size_t>(y) * r.w;
      if (toCache) std::memcpy(row, saved, static_cast<size_t>(r.w) * 4);
      else std::memcpy(saved, row, static_cast<size_t>(r.w) * 4);
    }
    if (toCache) cairo_surface_mark_dirty_rectangle(cache, r.x, r.y, r.w, r.h);
  }

  void Draw(const DrawOp& op) {
    // (Not while the window opens: the opening thread has the window library.)
    if (!opener.joinable() && SDL_GetTicks64() - lastPump >= kDrawPumpMs) Pump();
    EnsureCache();
    bool toggle = list.Size() > 0 && SameGeometry(list.Entries().back().op, op);
    DisplayList::Change change = list.Add(op);
    if (toggle && change.kept) {
      DeviceRect area = ToDevice(transform, change.bounds);
      for (Tile& t : tiles)
        if (t.colour == op.colour && t.fill == op.fill && t.rect.x == area.x && t.rect.y == area.y && t.rect.w == area.w &&
            t.rect.h == area.h) {
          CopyTile(area, t.pixels, true);
          dirty = dirty.Union(area);
          return;
        }
      RenderRegion(cr, transform, list, area);
      if (tiles.size() >= 4) tiles.erase(tiles.begin());
      tiles.push_back(Tile{op.colour, op.fill, area, {}});
      CopyTile(area, tiles.back().pixels, false);
      dirty = dirty.Union(area);
      return;
    }
    if (change.kept || change.cleared) tiles.clear();
    if (change.cleared) {
      PaintBackground(cr, transform);
      dirty = DeviceRect{0, 0, transform.width, transform.height};
    } else if (change.kept) {
      DeviceRect area = ToDevice(transform, change.bounds);
      if (change.removed) {
        // What the operation replaced must not shine through its edges.
        RenderRegion(cr, transform, list, area);
      } else {
        RenderOp(cr, transform, op);
      }
      dirty = dirty.Union(area);
    }
  }

  // Copies the changed pixels to the window, when they differ from what it shows.
  void Present() {
    Ready();
    EnsureCache();
    // Without a surface there is nothing to show into; the next exposure
    // asks again (a wait must not find the window forever waiting to be shown).
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) {
      exposed = false;
      return;
    }
    if (surface->w != transform.width || surface->h != transform.height) {
      Rebuild();
      surface = SDL_GetWindowSurface(window);
      if (!surface) {
        exposed = false;
        return;
      }
    }
    DeviceRect r = exposed ? DeviceRect{0, 0, transform.width, transform.height} : dirty;
    r = r.Intersection(DeviceRect{0, 0, std::min(surface->w, transform.width), std::min(surface->h, transform.height)});
    dirty = DeviceRect{};
    if (r.Empty()) {
      exposed = false;
      return;
    }
    cairo_surface_flush(cache);
    const unsigned char* src = cairo_image_surface_get_data(cache);
    int srcPitch = cairo_image_surface_get_stride(cache);
    unsigned char* dst = static_cast<unsigned char*>(surface->pixels);
    // Cairo's RGB24 is SDL's RGB888 (0x00RRGGBB in native order); any other
    // window format is converted.
    bool sameFormat = surface->format->format == SDL_PIXELFORMAT_RGB888;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    bool changed = exposed || !sameFormat;
    if (!changed) {
      for (int y = r.y; y < r.y + r.h && !changed; ++y)
        changed = std::memcmp(src + y * srcPitch + r.x * 4, dst + y * surface->pitch + r.x * 4, static_cast<size_t>(r.w) * 4) != 0;
    }
    if (changed) {
      if (sameFormat) {
        for (int y = r.y; y < r.y + r.h; ++y)
          std::memcpy(dst + y * surface->pitch + r.x * 4, src + y * srcPitch + r.x * 4, static_cast<size_t>(r.w) * 4);
      } else {
        SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_RGB888, src + r.y * srcPitch + r.x * 4, srcPitch,
                          surface->format->format, dst + r.y * surface->pitch + r.x * surface->format->BytesPerPixel,
                          surface->pitch);
      }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (changed) {
      SDL_Rect rect{r.x, r.y, r.w, r.h};
      if (exposed) SDL_UpdateWindowSurface(window);
      else SDL_UpdateWindowSurfaceRects(window, &rect, 1);
      ++presents;
    }
    exposed = false;
  }

  void QueueKey(const std::string& key) { keys.push_back(key); }

  void Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        closed = true;
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE: closed = true; break;
          // A new size is rendered at the next drawing or showing.
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESIZED:
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED: exposed = true; break;
          default: break;
        }
        break;
      case SDL_SYSWMEVENT:
        if (e.syswm.msg && e.syswm.msg->subsystem == SDL_SYSWM_X11) {
          const XEvent& x = e.syswm.msg->msg.x11.event;
          if (x.type == DestroyNotify && g_window != 0 && x.xdestroywindow.window == g_window) g_windowLost = true;
        }
        break;
      case SDL_TEXTEDITING:
        composing = e.edit.text[0] != '\0';
        break;
      case SDL_TEXTINPUT:
        composing = false;
        for (const std::string& ch : SplitChars(e.text.text)) QueueKey(HalfWidthKey(ch));
        break;
      case SDL_KEYDOWN: {
        if (composing) break;  // the input method takes Enter and Backspace
        SDL_Keycode sym = e.key.keysym.sym;
        bool numLock = (e.key.keysym.mod & KMOD_NUM) != 0;
        if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER || sym == SDLK_RETURN2) QueueKey("\r");
        else if (sym == SDLK_BACKSPACE) QueueKey("\b");
        else if (sym == SDLK_ESCAPE) QueueKey("\x1b");
        else if (sym == SDLK_TAB) QueueKey("\t");
        else if (!numLock && sym >= SDLK_KP_1 && sym <= SDLK_KP_9) QueueKey(std::string(1, static_cast<char>('1' + (sym - SDLK_KP_1))));
        else if (!numLock && sym == SDLK_KP_0) QueueKey("0");
        else if (!numLock && sym == SDLK_KP_PERIOD) QueueKey(".");
        break;
      }
      default:
        break;
    }
  }

  // Handles whatever is still in SDL's queue (the filter leaves nothing
  // there, but events queued before it was in place would wait).
  void Drain() {
    SDL_Event events[16];
    int n = 0;
    while ((n = SDL_PeepEvents(events, 16, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT)) > 0)
      for (int i = 0; i < n; ++i) Handle(events[i]);
  }
  // Fetches what the window system has and handles it.
  void Pump() {
    Ready();
    SDL_PumpEvents();
    Drain();
    lastPump = SDL_GetTicks64();
  }
  // Takes in what came; when nothing is to be done (no key, nothing to show,
  // no end), sleeps until the window's connection has something, a stop
  // signal comes, or `ms` milliseconds pass, then takes in what came.
  void Wait(int ms) {
    Pump();
    if (!keys.empty() || exposed || Ended()) return;
    if (composing) ms = std::min(ms, kComposingSleepMs);
    if (!display) {
      // Not an X window: SDL's own wait (whose events the filter takes).
      SDL_WaitEventTimeout(nullptr, std::min(ms, kComposingSleepMs));
      Pump();
      return;
    }
    // Events Xlib has already read would not wake the sleep.
    XFlush(display);
    if (XEventsQueued(display, QueuedAlready) == 0) {
      pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {wakeRead, POLLIN, 0}};
      poll(fds, wakeRead >= 0 ? 2 : 1, ms);
      char bytes[64];
      if (wakeRead >= 0)
        while (read(wakeRead, bytes, sizeof bytes) > 0) {
        }
    }
    Pump();
  }
};

WindowBackend::WindowBackend(const std::string& title) : impl_(std::make_unique<Impl>()) {
  g_ending = false;
  g_windowLost = false;
  std::snprintf(g_programName, sizeof g_programName, "%s", title.c_str());
  static const bool handlerInstalled = [] {
    g_previousErrorHandler = XSetErrorHandler(HandleXError);
    XSetIOErrorHandler(HandleXIOError);
    return true;
  }();
  (void)handlerInstalled;
  // The input method is reached over the session bus. Without a bus address
  // (and without the user's bus socket, which the bus library finds by
  // itself) that library would fork a launcher to start a bus for the
  // display; there is nothing to reach on such a bus, so the window library
  // is given an address that fails at once. The variable is taken away again
  // once the window is open.
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!bus || !*bus) {
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    std::string userBus = runtimeDir && *runtimeDir ? std::string(runtimeDir) + "/bus" : std::string();
    struct stat socketStat {};
    if (userBus.empty() || stat(userBus.c_str(), &socketStat) != 0 || !S_ISSOCK(socketStat.st_mode)) {
      setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
      impl_->restoreBusAddress = true;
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
    impl_->restoreComposeFile = true;
  }
  impl_->openTitle = title;
  impl_->CatchStopSignals();
  // Fontconfig starts meanwhile too: the program's first text waits for it.
  StartFontconfig();
  impl_->ownLocale = duplocale(LC_GLOBAL_LOCALE);
  if (impl_->ownLocale) uselocale(impl_->ownLocale);
  Impl* impl = impl_.get();
  // Waits for the thread to run: a new thread may be queued behind this one
  // on its processor for a scheduler's time slice (milliseconds).
  std::promise<void> running;
  std::future<void> started = running.get_future();
  try {
    impl_->opener = std::thread([impl, title, running = std::move(running)]() mutable {
      running.set_value();
      impl->Open(title);
    });
  } catch (const std::system_error&) {
    // No thread to be had: the window is opened here.
    impl_->Open(title);
    impl_->Opened();
    return;
  }
  started.wait();
}

WindowBackend::~WindowBackend() = default;

void WindowBackend::Draw(const DrawOp& op) { impl_->Draw(op); }

std::string WindowBackend::PollKey() {
  Impl& w = *impl_;
  if (w.Ended()) throw WindowClosed{};
  if (w.keys.empty()) {
    w.AwaitEvent();
  } else {
    w.Present();
    if (SDL_GetTicks64() - w.lastPump >= kDrawPumpMs) w.Pump();
  }
  if (w.keys.empty()) return std::string();
  std::string key = w.keys.front();
  w.keys.pop_front();
  return key;
}

void WindowBackend::Idle() {
  Impl& w = *impl_;
  if (w.Ended()) throw WindowClosed{};
  w.AwaitEvent();
  w.keys.clear();  // nobody reads them
}

std::string WindowBackend::TimeOfDay() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
  return buf;
}

void WindowBackend::SetTitle(const std::string& title) {
  if (impl_->opener.joinable()) {
    impl_->pendingTitle = title;  // set once the window is open
    return;
  }
  SDL_SetWindowTitle(impl_->window, title.c_str());
}

void WindowBackend::MaximizeWindow() {
  if (impl_->opener.joinable()) {
    impl_->pendingMaximize = true;  // the window opens maximised; asked again once open
    return;
  }
  SDL_MaximizeWindow(impl_->window);
  impl_->Pump();
}

size_t WindowBackend::DisplayListSize() const { return impl_->list.Size(); }

long WindowBackend::Presents() const { return impl_->presents; }

void WindowBackend::DeviceSize(int& width, int& height) const {
  impl_->Ready();
  impl_->PixelSize(width, height);
}

void WindowBackend::Present() {
  impl_->Pump();
  impl_->Present();
}
