// Opening the window on a thread of its own, while the program lays out and
// renders its first screen.
//
// The opening is fenced so that it costs the program nothing it would see:
// - without a session bus to reach, the window library is given a bus
//   address that fails at once (it would fork a bus launcher otherwise);
// - the locale's table of compose sequences, which gives no key the programs
//   take, is not read unless the user names one;
// - the program's thread keeps a locale of its own while the window library
//   sets the process's locale for a moment.
// What the fences put into the environment is taken away once the window is
// open.
//
// The window is created hidden and shown here rather than by the window
// library, which waits for the window manager to map it with no time limit.
// A window manager that is itself starting (a session's autostart starts the
// programs beside it) may drop the request: a window still unmapped half a
// second after it was asked for is asked for again, and again with a longer
// pause each time while it stays unmapped, until it shows. Opening may still
// take as long as the window manager likes (one that is stopped or hangs
// never maps it); waiting for the opening is the backend's, which ends the
// run on a stop signal meanwhile.
//
// The windows are X windows: unless the user names a video driver
// (SDL_VIDEODRIVER), no other is tried, so that without an X display the
// opening fails with a reason instead of going on with a window nobody sees.
#pragma once

#include <SDL.h>
#include <locale.h>

#include <atomic>
#include <string>
#include <thread>

// Starts the window library's video. False when it cannot start, with the
// reason as the words that follow "Title: " on the line that says so.
bool StartVideo(std::string& error);
// Creates the window as the programs have it (titled, resizable, maximised,
// of the plane's size) and shows it once it is mapped, asking again while it
// is not. Null, with the reason, when it cannot be created. A window that
// another client destroys before it is mapped is returned all the same, not
// shown: its destruction waits among its events (and the X server's watch
// knows the window, see x_watch.h).
SDL_Window* CreateShownWindow(const std::string& title, std::string& error);

class WindowOpening {
 public:
  WindowOpening() = default;
  ~WindowOpening();
  WindowOpening(const WindowOpening&) = delete;
  WindowOpening& operator=(const WindowOpening&) = delete;

  // Puts the fences of the environment in place (before any other thread
  // of the process starts that could read the environment).
  void FenceEnvironment();
  // Gives the program's thread a locale of its own and starts opening the
  // window on a thread of its own. False when no thread was to be had: the
  // window was opened here. When no window can be opened (no X display),
  // the opening says why on one line, "Title: reason", and ends the process
  // with status 1 at once: nothing the program draws could be seen.
  bool Start(const std::string& title);
  // Whether the opener thread has the window library still (it may have
  // finished opening: see Finished).
  bool OnThread() const { return opener_.joinable(); }
  // Whether the opener thread is done with the window library.
  bool Finished() const { return finished_.load(std::memory_order_acquire); }
  // Readable once the opener thread is done (-1 when there was no pipe to
  // be had: then Finished must be asked).
  int FinishedFd() const { return finishedRead_; }
  // Waits for the opener thread to finish (at once once Finished).
  void Join();
  // Gives the program's thread the process's locale again and takes away
  // what the fences put into the environment.
  void EndFences();

  // Once the opening is over: the window.
  SDL_Window* Window() const { return window_; }

 private:
  void Open(const std::string& title);

  std::thread opener_;
  std::atomic<bool> finished_{false};
  int finishedRead_ = -1, finishedWrite_ = -1;
  SDL_Window* window_ = nullptr;
  bool restoreBusAddress_ = false;
  bool restoreComposeFile_ = false;
  locale_t ownLocale_ = nullptr;
};
