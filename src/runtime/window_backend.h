// The real window: SDL2 for the window and the keys, Cairo for the picture.
//
// The window is titled, resizable and opens maximised. The picture is kept
// as a display list (see display_list.h) and rendered at device resolution
// into a cached surface, one operation at a time as it is drawn; a resize
// renders the list again at the new size, so the picture stays crisp. What
// changed is shown at the next wait.
//
// The window is opened on a thread of its own while the program lays out
// and renders its first screen (at the size the window opens with), so the
// first frame the window shows is that screen, complete. A window that the
// window manager has not mapped half a second after it was asked for is
// asked for again, with a growing pause, until it shows (window_opening.h).
// Without an X display the process ends at once with one line on standard
// error ("Title: no X display to open a window on (DISPLAY is not set)")
// and status 1.
//
// Keys come from SDL text input, so an input method and the numeric keypad
// work: Enter (either key) gives "\r", Backspace "\b", Escape "\x1b", Tab
// "\t". What a Japanese input method commits for a digit, "-", "." or "/"
// (full-width forms, "ー", "。", "・", ...) arrives as that key (HalfWidthKey,
// window_events.h). Text input is on while an entry waits for typed text:
// the input method composes there (ComposedText), with its candidate window
// beside the entry's cursor; at other waits every key arrives as itself.
//
// Every typed key is kept, in order, however far behind the program is and
// whatever the input method's timing.
// A poll that finds no key shows what changed and sleeps on the window's
// connection until an event or a stop signal comes, so a waiting program
// neither wakes nor uses CPU; a key ends the sleep at once.
//
// Closing the window (the window manager's close, or another client
// destroying it), SIGTERM and SIGINT make the next wait throw WindowClosed,
// and the run ends with status 0, asking nothing more of the server after a
// stop signal or the window's loss. A stop signal while the window manager
// has yet to show the window ends the process at once; one that no wait
// sees (a round trip to a server that stopped answering) ends it half a
// second later. A lost X server ends the process at once with one line on
// standard error and status 1.
#pragma once

#include <memory>
#include <string>

#include "runtime/runtime.h"

class WindowBackend : public Runtime {
 public:
  // Starts opening the window, on a thread of its own, and returns: the
  // program may draw meanwhile (the operations are kept and rendered at the
  // first present). The first call that needs the window waits for it.
  // When no window can be opened (no display), the process says why and
  // ends with status 1 as soon as that is known.
  explicit WindowBackend(const std::string& title);
  ~WindowBackend() override;
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  void Draw(const DrawOp& op) override;
  std::string PollKey() override;
  std::string TimeOfDay() override;
  void Idle() override;
  void SetTitle(const std::string& title) override;
  void MaximizeWindow() override;
  void StartTextInput(const Rect& cursor) override;
  void StopTextInput() override;
  std::string ComposedText() override;

  // For tools and tests.
  size_t DisplayListSize() const;
  long Presents() const;  // how often changed pixels were shown
  void DeviceSize(int& width, int& height) const;
  // Shows what changed now (the waits do it themselves).
  void Present();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
