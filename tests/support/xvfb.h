// Helpers for tests of real windows: a private X server (Xvfb), programs
// run against it, and xdotool, xwd and Xlib to drive and look at a window.
// Every wait has a time-out; nothing here sleeps for a fixed time to let
// something happen.
//
//   XvfbServer x;                                   // picks a free display
//   ASSERT_TRUE(x.Running()) << x.Error();
//   Child app({SR_BINARY_DIR "/lumrow"}, x.Display());
//   unsigned long id = 0;
//   ASSERT_TRUE(FindWindow(x.Display(), "Lumrow", id, 10s));
//   FocusWindow(x.Display(), id);
//   TypeText(x.Display(), "1");  PressKeys(x.Display(), {"Return"});
//   Screenshot shot;  TakeScreenshot(x.Display(), id, shot);
//   CloseWindow(x.Display(), id);
//   int status;  app.WaitForExit(status, 5s);
#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

struct _XDisplay;  // Xlib's Display

namespace xtest {

using namespace std::chrono_literals;
using Millis = std::chrono::milliseconds;

// A program run with DISPLAY set to `display` (unless empty), its standard
// output read line by line; standard error goes to the test's own, or with
// `withStderr` into the same output as standard output.
class Child {
 public:
  Child(const std::vector<std::string>& argv, const std::string& display, bool withStderr = false);
  // The same with these variables ("NAME=value") set in its environment.
  Child(const std::vector<std::string>& argv, const std::string& display, bool withStderr,
        const std::vector<std::string>& environment);
  ~Child();  // kills the program if it still runs
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool Started() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }
  // Reads lines until one starts with `prefix` (earlier ones are kept in
  // Output()); false when the time runs out or the output ends first.
  bool WaitForLine(const std::string& prefix, std::string& line, Millis timeout);
  // Waits for the program to end: its exit status, or -signal when killed.
  bool WaitForExit(int& status, Millis timeout);
  // Everything read so far.
  const std::string& Output() const { return output_; }
  // Reads to the end of the output (the program has ended or will soon).
  void ReadRest(Millis timeout);

 private:
  bool ReadSome(Millis timeout);  // false on time-out or end of output
  pid_t pid_ = -1;
  int out_ = -1;
  bool exited_ = false;
  int status_ = 0;
  std::string output_;
  size_t consumed_ = 0;  // of output_, by WaitForLine
};

// Runs a command to its end (killed after `timeout`): its exit status, or
// -1 when it could not be run or did not end in time.
int RunCommand(const std::vector<std::string>& argv, const std::string& display, std::string* output = nullptr,
               Millis timeout = 10s, const std::vector<std::string>& environment = {});

// A command run to its end with its standard output and standard error kept
// apart, and how long it took.
struct Ran {
  int status = -1;  // as Child::WaitForExit gives it; -1 when it did not end in time (it is killed)
  std::string out, err;
  double seconds = 0;
};
// DISPLAY is unset when `display` is empty (set it empty through
// `environment`: "DISPLAY=").
Ran RunApart(const std::vector<std::string>& argv, const std::string& display,
             const std::vector<std::string>& environment = {}, Millis timeout = 10s);

// A display on which no X server listens (nor is about to: no lock file).
std::string FreeDisplay();

// Xvfb on a display number that it picks itself, stopped when the object
// goes. Waits (up to `timeout`) until the server accepts connections.
class XvfbServer {
 public:
  explicit XvfbServer(int width = 1600, int height = 900, Millis timeout = 15s);
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  bool Running() const { return running_; }
  // Ends the server now (SIGKILL: it closes every connection at once) and
  // waits for it.
  void Kill();
  // Stops the server (SIGSTOP): its connections stay open, and it answers
  // nothing until it is continued (SIGCONT, also when the object goes).
  void Pause();
  void Resume();
  const std::string& Error() const { return error_; }
  const std::string& Display() const { return display_; }  // ":93"

 private:
  pid_t pid_ = -1;
  bool running_ = false;
  std::string display_;
  std::string error_;
};

// A window manager that never maps a window, as a stopped or hung one does:
// it holds SubstructureRedirect on the root window, so that a client's map
// request comes to it and not to the server, and it never answers one.
class UnmappingWindowManager {
 public:
  explicit UnmappingWindowManager(const std::string& display);
  ~UnmappingWindowManager();
  UnmappingWindowManager(const UnmappingWindowManager&) = delete;
  UnmappingWindowManager& operator=(const UnmappingWindowManager&) = delete;

  // False when it cannot connect or another window manager runs.
  bool Running() const { return display_ != nullptr; }
  // Waits for a client to ask for a window to be mapped.
  bool WaitForMapRequest(Millis timeout);
  // Maps the windows asked for so far, late.
  void MapRequestedWindows();
  // The windows asked for so far (one for each request).
  const std::vector<unsigned long>& RequestedWindows() const { return requested_; }

 private:
  ::_XDisplay* display_ = nullptr;
  std::vector<unsigned long> requested_;
};

// A window manager that drops the first request to map each window, as one
// that is itself starting may, and maps the window when it is asked again.
// It grants every change of place and size asked for, and serves on a thread
// of its own until it goes. It does not reparent.
class DroppingWindowManager {
 public:
  explicit DroppingWindowManager(const std::string& display);
  ~DroppingWindowManager();
  DroppingWindowManager(const DroppingWindowManager&) = delete;
  DroppingWindowManager& operator=(const DroppingWindowManager&) = delete;

  // False when it cannot connect or another window manager runs.
  bool Running() const { return display_ != nullptr; }
  int Dropped() const { return dropped_.load(); }
  int Mapped() const { return mapped_.load(); }

 private:
  void Serve();
  ::_XDisplay* display_ = nullptr;
  int wakeRead_ = -1, wakeWrite_ = -1;
  std::thread thread_;
  std::atomic<int> dropped_{0}, mapped_{0};
};

// Waits until the process sleeps: none of its threads switches in or out
// for `quiet` (it has reached a wait, or hangs in one).
bool WaitUntilAsleep(pid_t pid, Millis quiet, Millis timeout);
// How often the threads of the process switched in or out over `span`
// (-1 when it cannot be read): the span is measured, not waited for.
long WakeUpsOver(pid_t pid, Millis span);

// The first top-level window titled `title`, found within `timeout`.
bool FindWindow(const std::string& display, const std::string& title, unsigned long& id, Millis timeout = 10s);
// Gives the window the keyboard focus (no window manager is needed).
bool FocusWindow(const std::string& display, unsigned long id, Millis timeout = 10s);
// Types a UTF-8 text into the focused window with xdotool type. Characters
// missing from the keyboard map ("５" say) are first mapped onto spare keys
// for good: mapped only for the moment of each press, as xdotool would, they
// are lost when the program reads its events late.
bool TypeText(const std::string& display, const std::string& text);
// Presses keys by their X keysym names: "Return", "KP_Enter", "BackSpace".
bool PressKeys(const std::string& display, const std::vector<std::string>& keys);
// Asks the X server to resize the window (the change arrives later).
bool ResizeWindow(const std::string& display, unsigned long id, int width, int height);
// Asks the window to close, as its close button does (WM_DELETE_WINDOW).
bool CloseWindow(const std::string& display, unsigned long id);
// Destroys the window from a connection of our own (XDestroyWindow).
bool DestroyWindow(const std::string& display, unsigned long id);
// Types a UTF-8 text as TypeText does, `delayMs` between keys.
bool TypeTextFast(const std::string& display, const std::string& text, int delayMs);

// A program's standard error less the note that LeakSanitizer prints at the
// end of a clean run of the sanitizer build (the suppressions it used: the
// system libraries' own leaks). Its reports of faults stay.
std::string WithoutSanitizerNote(const std::string& text);

// The processes (other than this one) whose environment holds `entry`
// ("NAME=value"): those started by a child given it, and what they started.
std::vector<pid_t> ProcessesWithEnvironment(const std::string& entry);

// The context switches, voluntary and involuntary, of all the threads of a
// process so far: how often it woke up (-1 when it cannot be read).
long ContextSwitches(pid_t pid);
// The resident memory of a process in kB (VmRSS; -1 when it cannot be read).
long ResidentKb(pid_t pid);

// A picture of a window, 0xRRGGBB per pixel.
struct Screenshot {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
// Takes a picture of the window with xwd.
bool TakeScreenshot(const std::string& display, unsigned long id, Screenshot& shot, std::string* error = nullptr);

}  // namespace xtest
