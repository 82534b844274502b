// The gate of the key events (see key_order.h). The library turns each
// event read from the X server into an XEvent with a converter per event
// type; the key events' converter is wrapped here, and an event that it
// declines is not queued.
#include "runtime/key_order.h"

#include <X11/Xlibint.h>

namespace {

using WireToEvent = Bool (*)(Display*, XEvent*, xEvent*);

KeyOrder* g_watching = nullptr;
Display* g_display = nullptr;
WireToEvent g_previous[2] = {nullptr, nullptr};  // KeyPress, KeyRelease

Bool KeyFromWire(Display* display, XEvent* event, xEvent* wire) {
  const int type = wire->u.u.type & 0x7f;
  const WireToEvent previous = g_previous[type == KeyPress ? 0 : 1];
  if (!previous || !previous(display, event, wire)) return False;
  if (!g_watching || display != g_display) return True;
  return g_watching->Pass(*event) ? True : False;
}

}  // namespace

void KeyOrder::Watch(Display* display) {
  Release();
  if (!display) return;
  display_ = display;
  g_display = display;
  g_watching = this;
  g_previous[0] = XESetWireToEvent(display, KeyPress, KeyFromWire);
  g_previous[1] = XESetWireToEvent(display, KeyRelease, KeyFromWire);
}

void KeyOrder::Release() {
  if (g_watching == this && g_display) {
    XESetWireToEvent(g_display, KeyPress, g_previous[0]);
    XESetWireToEvent(g_display, KeyRelease, g_previous[1]);
    g_watching = nullptr;
    g_display = nullptr;
    g_previous[0] = g_previous[1] = nullptr;
  }
  display_ = nullptr;
}

bool KeyOrder::Pass(const XEvent& key) {
  if (open_ && held_.empty()) {
    open_ = false;
    return true;
  }
  held_.push_back(key);
  return false;
}

bool KeyOrder::PutBackNext(const std::function<void(XEvent&)>& putBack) {
  if (held_.empty()) return false;
  XEvent key = held_.front();
  held_.pop_front();
  if (putBack) putBack(key);
  else if (display_) XPutBackEvent(display_, &key);
  return true;
}
