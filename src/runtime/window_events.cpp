// The window's events, keys and the sleep of its waits (see window_events.h).
#include "runtime/window_events.h"

#include <SDL_syswm.h>
#include <poll.h>

#include <algorithm>

#include "runtime/text.h"

namespace {

// While an input method composes, its committed text may come over its own
// connection, which the sleep does not watch: the waits then look again
// this often.
constexpr int kComposingSleepMs = 16;
// While the program draws without waiting, what the window system sent is
// taken in at least this often.
constexpr Uint64 kDrawPumpMs = 50;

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

// Events queued while the window opened are drained by the first pump.
void WindowEvents::Attach() { SDL_SetEventFilter(&WindowEvents::Filter, this); }
void WindowEvents::Detach() { SDL_SetEventFilter(nullptr, nullptr); }

int WindowEvents::Filter(void* self, SDL_Event* event) {
  static_cast<WindowEvents*>(self)->Handle(*event);
  return 0;
}

void WindowEvents::Watch(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    display_ = info.info.x11.display;
    WatchXWindow(display_, info.info.x11.window);
    // The window's own X events, for its destruction by another client.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  }
}

bool WindowEvents::Ended() {
  if (XWindowLost() || StopSignals::Requested()) closed_ = true;
  return closed_;
}

void WindowEvents::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: closed_ = true; break;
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
        const unsigned long ours = WatchedXWindow();
        if (x.type == DestroyNotify && ours != 0 && x.xdestroywindow.window == ours) NoteXWindowLost();
      }
      break;
    case SDL_TEXTEDITING:
      composing_ = e.edit.text[0] != '\0';
      break;
    case SDL_TEXTINPUT:
      composing_ = false;
      for (const std::string& ch : SplitChars(e.text.text)) QueueKey(HalfWidthKey(ch));
      break;
    case SDL_KEYDOWN: {
      if (composing_) break;  // the input method takes Enter and Backspace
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
void WindowEvents::Drain() {
  SDL_Event events[16];
  int n = 0;
  while ((n = SDL_PeepEvents(events, 16, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT)) > 0)
    for (int i = 0; i < n; ++i) Handle(events[i]);
}

void WindowEvents::Pump() {
  SDL_PumpEvents();
  Drain();
  lastPump_ = SDL_GetTicks64();
}

bool WindowEvents::PumpDue() const { return SDL_GetTicks64() - lastPump_ >= kDrawPumpMs; }

void WindowEvents::Wait(int ms, const StopSignals& stop) {
  Pump();
  if (!keys.empty() || exposed || Ended()) return;
  if (composing_) ms = std::min(ms, kComposingSleepMs);
  if (!display_) {
    // Not an X window: SDL's own wait (whose events the filter takes).
    SDL_WaitEventTimeout(nullptr, std::min(ms, kComposingSleepMs));
    Pump();
    return;
  }
  // Events Xlib has already read would not wake the sleep.
  XFlush(display_);
  if (XEventsQueued(display_, QueuedAlready) == 0) {
    const int wake = stop.WakeFd();
    pollfd fds[2] = {{ConnectionNumber(display_), POLLIN, 0}, {wake, POLLIN, 0}};
    poll(fds, wake >= 0 ? 2 : 1, ms);
    stop.DrainWake();
  }
  Pump();
}
