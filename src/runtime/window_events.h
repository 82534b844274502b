// Events, waits and keys of the window.
//
// Every event is handled as SDL takes it from the window system, so SDL's
// own queue (which holds at most 65535 events) never fills, however long
// the program goes without polling; every typed key is kept, in order.
// A wait with nothing to do sleeps on the window's X connection and on the
// stop signals' pipe until one of them has something.
#pragma once

#include <SDL.h>
#include <X11/Xlib.h>

#include <deque>
#include <string>

#include "runtime/x_watch.h"

// Maps a typed character to the key the programs take: the full-width
// digits and signs of an input method to their half-width forms; anything
// else unchanged.
std::string HalfWidthKey(const std::string& ch);

class WindowEvents {
 public:
  // How long a wait that finds nothing to do sleeps on the window's
  // connection at most. Any event (a key, an exposure, a close) or a stop
  // signal ends the sleep at once; the time-out only lets the program look
  // at its clock now and then.
  static constexpr int kWaitSleepMs = 500;

  // From here on the program's thread alone takes the events, each as SDL
  // reads it.
  void Attach();
  void Detach();
  // Once the window exists: its X id and connection, for the waits and for
  // its destruction by another client.
  void Watch(SDL_Window* window);
  // Fetches what the window system has and handles it.
  void Pump();
  // Whether a program that draws without waiting should take in what the
  // window system sent, so that nothing piles up behind it.
  bool PumpDue() const;
  // Takes in what came; when nothing is to be done (no key, nothing to show,
  // no end), sleeps until the window's connection has something, a stop
  // signal comes, or `ms` milliseconds pass, then takes in what came.
  void Wait(int ms, const StopSignals& stop);
  // Whether the run is to end: the window was closed or lost, or a stop
  // signal came.
  bool Ended();

  std::deque<std::string> keys;  // typed ahead of the program, every one kept
  bool exposed = false;          // the window needs its pixels again

 private:
  static int Filter(void* self, SDL_Event* event);
  void Handle(const SDL_Event& e);
  void Drain();
  void QueueKey(const std::string& key) { keys.push_back(key); }

  bool closed_ = false;
  bool composing_ = false;  // an input method holds uncommitted text
  Uint64 lastPump_ = 0;
  Display* display_ = nullptr;  // the window's X connection, once known
};
