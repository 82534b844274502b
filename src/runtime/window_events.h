// Events, waits and keys of the window.
//
// Every event is handled as SDL takes it from the window system, so SDL's
// own queue (which holds at most 65535 events) never fills, however long
// the program goes without polling; every typed key is kept, in order.
// A wait with nothing to do sleeps on the window's X connection and on the
// stop signals' pipe until one of them has something, with no time-out.
//
// Keys come from SDL text input, so an input method and the numeric keypad
// work; text input is on only while the program says so (an entry waits).
// While the program takes keys its key events go to SDL one at a time (see
// key_order.h), so that they come out in the order typed whatever the input
// method's timing, and each under the text input of the wait that takes it.
// A key that the input method takes is no key: what it commits is, all of
// one commit as one key (HalfWidthKey applied to each of its characters).
// With text input off a key is what the keyboard types.
#pragma once

#include <SDL.h>
#include <X11/Xlib.h>

#include <deque>
#include <functional>
#include <string>

#include "runtime/key_order.h"
#include "runtime/x_watch.h"

// Maps a typed character to the key the programs take: every form that a
// Japanese input method commits for a digit, "-", "." or "/" (full-width,
// the kana modes' marks, half-width kana) to that key; anything else
// unchanged.
std::string HalfWidthKey(const std::string& ch);

class WindowEvents {
 public:
  // From here on the program's thread alone takes the events, each as SDL
  // reads it (Detach before the window library goes).
  void Attach();
  void Detach();
  // Once the window exists: its X id and connection, for the waits and for
  // its destruction by another client.
  void Watch(SDL_Window* window);
  // Fetches what the window system has and handles it. While the program
  // takes keys (TakeKeys), the key events held so far go to SDL too, one at
  // a time, until a key comes of them.
  void Pump();
  void TakeKeys(bool on) { takingKeys_ = on; }
  // Text input on or off (SDL's, and so the input method's); off, nothing
  // stays composed.
  void SetTextInput(bool on);
  bool TextInputOn() const { return textInput_; }
  // What the input method composes; "" when nothing.
  const std::string& Composed() const { return composed_; }
  // Key events not yet handled and keys not yet taken are dropped.
  void DropKeys();
  // Whether a program that draws without waiting should take in what the
  // window system sent, so that nothing piles up behind it.
  bool PumpDue() const;
  // Takes in what came; when nothing is to be done (no key, nothing to show,
  // no end), sleeps until the window's connection has something or a stop
  // signal comes, then takes in what came. Nothing else wakes it: the
  // programs read their clock only at the start.
  void Wait(const StopSignals& stop);
  // Whether the run is to end: the window was closed or lost, or a stop
  // signal came.
  bool Ended();

  std::deque<std::string> keys;  // typed ahead of the program, every one kept
  bool exposed = false;          // the window needs its pixels again

  // The steps of a pump, for tests that play SDL and an input method:
  // handling one event as SDL gives it (the filter calls it for each); a key
  // event as the window library reads it (true: it goes on to be handled,
  // false: it is held); and a pump whose passes over the events are `pass`,
  // held key events put back with `putBack`.
  void Handle(const SDL_Event& e);
  bool KeyEventRead(const XEvent& key) { return order_.Pass(key); }
  void PumpWith(const std::function<void()>& pass, const std::function<void(XEvent&)>& putBack = {});

 private:
  static int Filter(void* self, SDL_Event* event);
  void Drain();
  void QueueKey(const std::string& key) { keys.push_back(key); }

  bool closed_ = false;
  bool composing_ = false;  // an input method holds uncommitted text
  std::string composed_;    // what it holds
  bool textInput_ = true;   // SDL starts with text input on
  bool takingKeys_ = false;
  bool typedHere_ = false;  // the key being pressed was taken from its X event
  size_t commitBytes_ = 0;  // the last event handled was a commit of so many bytes
  KeyOrder order_;
  Uint64 lastPump_ = 0;
  Display* display_ = nullptr;  // the window's X connection, once known
};
