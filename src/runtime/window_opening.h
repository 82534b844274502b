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
// Opening may take as long as the window manager likes: the window library
// waits, with no time limit, for the window to be mapped. Waiting for the
// opening is the backend's, which ends the run on a stop signal meanwhile.
#pragma once

#include <SDL.h>
#include <locale.h>

#include <atomic>
#include <string>
#include <thread>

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
  // window was opened here.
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

  // Once the opening is over: the window, or null and why not.
  SDL_Window* Window() const { return window_; }
  const std::string& Error() const { return error_; }

 private:
  void Open(const std::string& title);

  std::thread opener_;
  std::atomic<bool> finished_{false};
  int finishedRead_ = -1, finishedWrite_ = -1;
  SDL_Window* window_ = nullptr;
  std::string error_;
  bool restoreBusAddress_ = false;
  bool restoreComposeFile_ = false;
  locale_t ownLocale_ = nullptr;
};
