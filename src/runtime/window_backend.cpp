// The real window: the backend that ties together the X server's watch
// (x_watch.h), the opening on a thread (window_opening.h), the picture cache
// (picture_cache.h) and the events, waits and keys (window_events.h).
#include "runtime/window_backend.h"

#include <SDL.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

#include "runtime/cairo_renderer.h"
#include "runtime/font_metrics.h"
#include "runtime/picture_cache.h"
#include "runtime/plane.h"
#include "runtime/window_events.h"
#include "runtime/window_opening.h"
#include "runtime/x_watch.h"

struct WindowBackend::Impl {
  // The window is opened on a thread of its own while the program lays out
  // its first screen; the first call that needs the window waits for it.
  WindowOpening opening;
  std::string openTitle;     // the title the window opens with
  std::string pendingTitle;  // asked for while the window was opening
  bool pendingMaximize = false;
  // Text input as the program wants it (set once the window is open), and
  // the entry's cursor in logical units and where the input method was last
  // told it is, in window coordinates.
  bool textInput = false;
  Rect textCursor;
  SDL_Rect toldCursor{-1, -1, -1, -1};
  StopSignals stop;
  PictureCache picture;
  WindowEvents events;

  ~Impl() {
    if (opening.OnThread()) AwaitOpening();
    AwaitFontconfig();
    opening.EndFences();
    picture.Drop();
    EndXWatch();
    events.Detach();
    // After a stop signal or the window's loss nothing is asked of the
    // server: it may not answer (stopped, or gone), and SDL would wait for
    // every answer. A window destroyed by another client is left as it is
    // too: SDL would hide it first and wait for its unmapping, which never
    // comes. The process ends, its connection with it, and the server frees
    // what the connection held.
    if (!XWindowLost() && !StopSignals::Requested()) {
      if (SDL_Window* window = opening.Window()) SDL_DestroyWindow(window);
      SDL_Quit();
    }
    ForgetXWindow();
    stop.Release();
  }

  SDL_Window* Window() const { return opening.Window(); }

  // Waits for the opener thread to be done. The window library waits for the
  // window to be mapped with no time limit, and a window manager that is
  // stopped or hangs never maps it: a stop signal meanwhile ends the process
  // at once, the window library left where it is on its thread.
  void AwaitOpening() {
    while (!opening.Finished()) {
      if (StopSignals::Requested()) {
        std::fflush(nullptr);
        _exit(0);
      }
      pollfd fds[2] = {{opening.FinishedFd(), POLLIN, 0}, {stop.WakeFd(), POLLIN, 0}};
      // Without either pipe, look again now and then.
      poll(fds, 2, fds[0].fd < 0 || fds[1].fd < 0 ? 10 : -1);
      stop.DrainWake();
    }
    opening.Join();
  }

  // Waits for the window to be open; ends the process when it cannot be.
  void Ready() {
    if (!opening.OnThread()) return;
    AwaitOpening();
    Opened();
  }
  void Opened() {
    opening.EndFences();
    if (!pendingTitle.empty() && pendingTitle != openTitle) SDL_SetWindowTitle(Window(), pendingTitle.c_str());
    if (pendingMaximize) SDL_MaximizeWindow(Window());
    // From here on the program's thread alone takes the events, each as SDL
    // reads it (those queued while the window opened are drained).
    events.Attach();
    events.Watch(Window());
    ApplyTextInput();
    events.Pump();
  }

  void ApplyTextInput() {
    if (opening.OnThread()) return;  // applied once the window is open
    if (events.TextInputOn() != textInput) events.SetTextInput(textInput);
    if (textInput) TellTextCursor();
  }
  // The input method opens its candidate window at the text-input rectangle,
  // in the window's coordinates: the cursor's logical area through the
  // plane's fit to the window's pixels, then to the window's own units.
  void TellTextCursor() {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    PixelSize(pw, ph);
    SDL_GetWindowSize(Window(), &ww, &wh);
    const PlaneTransform t = PlaneTransform::Fit(pw, ph);
    const double fx = ww > 0 ? static_cast<double>(ww) / pw : 1, fy = wh > 0 ? static_cast<double>(wh) / ph : 1;
    const int x0 = static_cast<int>(t.DeviceX(textCursor.x0) * fx), y0 = static_cast<int>(t.DeviceY(textCursor.y0) * fy);
    const int x1 = static_cast<int>(t.DeviceX(textCursor.x1) * fx + 0.999), y1 = static_cast<int>(t.DeviceY(textCursor.y1) * fy + 0.999);
    SDL_Rect r{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    if (r.x == toldCursor.x && r.y == toldCursor.y && r.w == toldCursor.w && r.h == toldCursor.h) return;
    SDL_SetTextInputRect(&r);
    toldCursor = r;
  }

  void PixelSize(int& w, int& h) const {
    if (opening.OnThread()) {
      // Still opening: the size it opens with.
      w = static_cast<int>(kPlaneWidth);
      h = static_cast<int>(kPlaneHeight);
      return;
    }
    SDL_GetWindowSizeInPixels(Window(), &w, &h);
    if (w < 1) w = 1;
    if (h < 1) h = 1;
  }

  void Draw(const DrawOp& op) {
    // (Not while the window opens: the opening thread has the window library.)
    if (!opening.OnThread() && events.PumpDue()) events.Pump();
    int w = 0, h = 0;
    PixelSize(w, h);
    picture.Fit(w, h);
    picture.Draw(op);
  }

  // Copies the changed pixels to the window, when they differ from what it shows.
  void Present() {
    Ready();
    int w = 0, h = 0;
    PixelSize(w, h);
    picture.Present(Window(), w, h, events.exposed);
    events.exposed = false;
    // After a change of size the cursor lies elsewhere in the window.
    if (textInput) TellTextCursor();
  }

  // A wait with nothing typed ahead: shows what changed, sleeps until an
  // event comes, and shows the window again if it was exposed meanwhile.
  void AwaitEvent() {
    Present();
    events.Wait(stop);
    if (events.Ended()) throw WindowClosed{};
    if (events.exposed) Present();
  }
};

WindowBackend::WindowBackend(const std::string& title) : impl_(std::make_unique<Impl>()) {
  impl_->stop.Catch();
  WatchXServer(title);
  impl_->opening.FenceEnvironment();
  impl_->openTitle = title;
  // Fontconfig starts meanwhile too: the program's first text waits for it.
  StartFontconfig();
  if (!impl_->opening.Start(title)) impl_->Opened();
}

WindowBackend::~WindowBackend() = default;

void WindowBackend::Draw(const DrawOp& op) { impl_->Draw(op); }

// While the program takes keys, the key events held so far go on to SDL.
struct TakingKeys {
  explicit TakingKeys(WindowEvents& e) : events(e) { events.TakeKeys(true); }
  ~TakingKeys() { events.TakeKeys(false); }
  TakingKeys(const TakingKeys&) = delete;
  TakingKeys& operator=(const TakingKeys&) = delete;
  WindowEvents& events;
};

std::string WindowBackend::PollKey() {
  Impl& w = *impl_;
  if (w.events.Ended()) throw WindowClosed{};
  const TakingKeys taking(w.events);
  if (w.events.keys.empty()) {
    w.AwaitEvent();
  } else {
    w.Present();
    if (w.events.PumpDue()) w.events.Pump();
  }
  if (w.events.keys.empty()) return std::string();
  std::string key = w.events.keys.front();
  w.events.keys.pop_front();
  return key;
}

void WindowBackend::Idle() {
  Impl& w = *impl_;
  if (w.events.Ended()) throw WindowClosed{};
  w.AwaitEvent();
  w.events.DropKeys();  // nobody reads them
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
  if (impl_->opening.OnThread()) {
    impl_->pendingTitle = title;  // set once the window is open
    return;
  }
  SDL_SetWindowTitle(impl_->Window(), title.c_str());
}

void WindowBackend::StartTextInput(const Rect& cursor) {
  impl_->textInput = true;
  impl_->textCursor = cursor;
  impl_->ApplyTextInput();
}

void WindowBackend::StopTextInput() {
  impl_->textInput = false;
  impl_->toldCursor = SDL_Rect{-1, -1, -1, -1};
  impl_->ApplyTextInput();
}

std::string WindowBackend::ComposedText() { return impl_->events.Composed(); }

void WindowBackend::MaximizeWindow() {
  if (impl_->opening.OnThread()) {
    impl_->pendingMaximize = true;  // the window opens maximised; asked again once open
    return;
  }
  SDL_MaximizeWindow(impl_->Window());
  impl_->events.Pump();
}

size_t WindowBackend::DisplayListSize() const { return impl_->picture.List().Size(); }

long WindowBackend::Presents() const { return impl_->picture.Presents(); }

void WindowBackend::DeviceSize(int& width, int& height) const {
  impl_->Ready();
  impl_->PixelSize(width, height);
}

void WindowBackend::Present() {
  impl_->Ready();
  impl_->events.Pump();
  impl_->Present();
}
