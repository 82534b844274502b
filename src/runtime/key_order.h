// The order of the keys that go through an input method.
//
// SDL hands a key to the learner's input method as it handles the key's X
// event, and the input method answers at once whether it took the key; but
// what it makes of the key (the text it composes or commits) SDL takes in
// only after it has handled every X event it read in that pass. A key that
// the input method let through in the same pass would overtake the text
// committed for an earlier key: "3", Enter, Enter typed quickly would give
// Enter before "3".
//
// So key events reach SDL one at a time: as the window system library reads
// key events from the X server, the first may go on (while the gate is open:
// the program takes keys and nothing is waiting before it) and every later
// one is held here, in order. Between passes the held events are put back,
// one a pass, at the head of the library's queue. Each key is then handled
// with all that the input method made of the keys before it already in, and
// under the text input of the wait that takes it. Other events (exposures,
// closes) are never held.
#pragma once

#include <X11/Xlib.h>

#include <deque>
#include <functional>

class KeyOrder {
 public:
  // From now on the key events that the library reads from `display` pass
  // the gate (or are held); Release hands the library its own handling back.
  void Watch(Display* display);
  void Release();

  // Lets one key event go on in the next pass, unless some are held.
  void OpenGate() { open_ = held_.empty(); }
  void CloseGate() { open_ = false; }
  // A key event just read: true when it goes on now (the gate closes behind
  // it), false when it is held.
  bool Pass(const XEvent& key);
  // Puts the first held key event back at the head of the library's queue
  // (through `putBack`, XPutBackEvent on the watched display by default);
  // false when none is held.
  bool PutBackNext(const std::function<void(XEvent&)>& putBack = {});
  size_t Held() const { return held_.size(); }
  void DropHeld() { held_.clear(); }

 private:
  std::deque<XEvent> held_;
  bool open_ = false;
  Display* display_ = nullptr;
};
