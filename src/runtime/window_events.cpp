// The window's events, keys and the sleep of its waits (see window_events.h).
#include "runtime/window_events.h"

#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <cstring>

#include "runtime/text.h"

namespace {

// While an input method composes, its committed text may come over its own
// connection, which the sleep does not watch: the waits then look again
// this often.
constexpr int kComposingSleepMs = 16;
// While the program draws without waiting, what the window system sent is
// taken in at least this often.
constexpr Uint64 kDrawPumpMs = 50;

// The character of a keysym with the modifiers applied, in UTF-8: the
// Latin-1 keysyms and the Unicode ones; "" for the others (function keys,
// modifiers, the legacy kana ones).
std::string KeysymText(KeySym keysym) {
  unsigned long cp = 0;
  if ((keysym >= 0x20 && keysym < 0x7f) || (keysym >= 0xa0 && keysym <= 0xff)) cp = keysym;
  else if ((keysym & 0xff000000UL) == 0x01000000UL) cp = keysym & 0x00ffffffUL;
  if (cp < 0x20 || (cp >= 0x7f && cp < 0xa0) || cp > 0x10ffff || (cp >= 0xd800 && cp < 0xe000)) return std::string();
  return CharOf(static_cast<char32_t>(cp));
}

}  // namespace

std::string HalfWidthKey(const std::string& ch) {
  // Mozc and Anthy, in their hiragana, katakana, half-width katakana and
  // full-width alphanumeric modes (and their punctuation styles): "-" gives
  // the long vowel mark, its half-width form, the full-width hyphen-minus or
  // the minus sign; "." the ideographic full stop, its half-width form or the
  // full-width full stop; "/" the katakana middle dot, its half-width form
  // or the full-width solidus; digits their full-width forms. The comma's
  // "、" is no key of the programs and stays as it is.
  static const struct {
    const char* from;
    const char* to;
  } kMap[] = {
      {"０", "0"}, {"１", "1"}, {"２", "2"}, {"３", "3"}, {"４", "4"}, {"５", "5"}, {"６", "6"},
      {"７", "7"}, {"８", "8"}, {"９", "9"}, {"－", "-"}, {"−", "-"}, {"ー", "-"}, {"ｰ", "-"},
      {"．", "."}, {"。", "."}, {"｡", "."}, {"／", "/"}, {"・", "/"}, {"･", "/"},
  };
  for (const auto& m : kMap)
    if (ch == m.from) return m.to;
  return ch;
}

// Events queued while the window opened are drained by the first pump.
void WindowEvents::Attach() { SDL_SetEventFilter(&WindowEvents::Filter, this); }
// The key events' own handling goes back to the library while it still has
// the display.
void WindowEvents::Detach() {
  SDL_SetEventFilter(nullptr, nullptr);
  order_.Release();
}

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
    order_.Watch(display_);
    // The window's own X events: its destruction by another client, and
    // the keys as the keyboard types them.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  }
}

void WindowEvents::SetTextInput(bool on) {
  if (on) SDL_StartTextInput();
  else SDL_StopTextInput();
  textInput_ = on;
  if (!on) {
    composing_ = false;
    composed_.clear();
  }
}

void WindowEvents::DropKeys() {
  keys.clear();
  order_.DropHeld();
}

bool WindowEvents::Ended() {
  if (XWindowLost() || StopSignals::Requested()) closed_ = true;
  return closed_;
}

void WindowEvents::Handle(const SDL_Event& e) {
  // The length of the commit handed just before, when this event goes on from it.
  const size_t follows = e.type == SDL_TEXTINPUT ? commitBytes_ : 0;
  commitBytes_ = 0;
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
        XEvent x = e.syswm.msg->msg.x11.event;
        const unsigned long ours = WatchedXWindow();
        if (x.type == DestroyNotify && ours != 0 && x.xdestroywindow.window == ours) NoteXWindowLost();
        // SDL handles the key next; with text input off it gives no text,
        // and no key down for a key it has no code for: the key is what the
        // keyboard types, taken here.
        typedHere_ = false;
        if (x.type == KeyPress && !textInput_) {
          char text[8] = {};
          KeySym keysym = NoSymbol;
          const int n = XLookupString(&x.xkey, text, sizeof text - 1, &keysym, nullptr);
          std::string typed = KeysymText(keysym);
          if (typed.empty() && n == 1 && text[0] >= ' ' && text[0] < 127) typed = text[0];  // the keypad's
          if (!typed.empty()) QueueKey(HalfWidthKey(typed));
          typedHere_ = !typed.empty();
        }
      }
      break;
    case SDL_TEXTEDITING:
      // A long composition comes in pieces, each after the characters before it.
      if (e.edit.start == 0) composed_.clear();
      composed_ += e.edit.text;
      composing_ = !composed_.empty();
      break;
    case SDL_TEXTINPUT: {
      // What the input method commits is one key, whole, for the entry to
      // take or refuse as a whole. SDL hands a long commit in pieces, each
      // as long as its text field holds: a piece that follows one that had
      // no room for its first character goes on the same commit.
      std::string key;
      for (const std::string& ch : SplitChars(e.text.text)) key += HalfWidthKey(ch);
      const size_t bytes = std::strlen(e.text.text);
      if (follows > 0 && follows + FirstChar(e.text.text).size() >= SDL_TEXTINPUTEVENT_TEXT_SIZE && !keys.empty())
        keys.back() += key;
      else if (!key.empty())
        QueueKey(key);
      commitBytes_ = bytes;
      break;
    }
    case SDL_KEYDOWN: {
      // Not taken by the input method (it sends no key down for what it
      // takes), so a key of its own, even while it composes.
      SDL_Keycode sym = e.key.keysym.sym;
      bool numLock = (e.key.keysym.mod & KMOD_NUM) != 0;
      if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER || sym == SDLK_RETURN2) QueueKey("\r");
      else if (sym == SDLK_BACKSPACE) QueueKey("\b");
      else if (sym == SDLK_ESCAPE) QueueKey("\x1b");
      else if (sym == SDLK_TAB) QueueKey("\t");
      else if (!numLock && sym >= SDLK_KP_1 && sym <= SDLK_KP_9) QueueKey(std::string(1, static_cast<char>('1' + (sym - SDLK_KP_1))));
      else if (!numLock && sym == SDLK_KP_0) QueueKey("0");
      else if (!numLock && sym == SDLK_KP_PERIOD) QueueKey(".");
      // With text input off, a key that types no character of its own (a
      // kana, say) is the key's own character.
      else if (!textInput_ && !typedHere_ && sym >= ' ' && sym < 127) QueueKey(std::string(1, static_cast<char>(sym)));
      typedHere_ = false;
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
  PumpWith([this] {
    SDL_PumpEvents();
    Drain();
  });
  lastPump_ = SDL_GetTicks64();
}

void WindowEvents::PumpWith(const std::function<void()>& pass, const std::function<void(XEvent&)>& putBack) {
  if (takingKeys_ && keys.empty()) order_.OpenGate();
  pass();
  order_.CloseGate();
  if (!takingKeys_) return;
  // One held key event a pass, until a key comes of them: each pass ends
  // with what the input method made of its key.
  while (keys.empty() && order_.PutBackNext(putBack)) pass();
}

bool WindowEvents::PumpDue() const { return SDL_GetTicks64() - lastPump_ >= kDrawPumpMs; }

void WindowEvents::Wait(const StopSignals& stop) {
  Pump();
  if (!keys.empty() || exposed || Ended()) return;
  if (!display_) {
    // Not an X window: SDL's own wait (whose events the filter takes),
    // which a stop signal does not end.
    SDL_WaitEventTimeout(nullptr, kComposingSleepMs);
    Pump();
    return;
  }
  const int ms = composing_ ? kComposingSleepMs : -1;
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
