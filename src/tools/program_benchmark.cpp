// program_benchmark: starts the programs and the bare window (bare_window)
// in turn, each under an X server of its own (Xvfb), drives them with the
// keyboard through the XTEST extension and sees every frame they show
// through the DAMAGE extension: each drawing into the window is reported
// by the server as it happens, so no time here is guessed with a sleep.
//
//   program_benchmark [options] [PROGRAM ...]    (default: lumrow pellmere quorrel)
//     --bin DIR       where the programs and bare_window are (default: the tool's folder)
//     --walks FILE    the key scripts of the walks (default: DIR/../scripts/drawing/walks.txt)
//     --waits FILE    the ways from the main menu to each kind of wait
//                     (default: DIR/../scripts/drawing/waits.txt)
//     --runs N        starts of each (default 3)
//     --starts N      start each this often in all for the start-up figures: the
//                     starts beyond --runs measure start-up alone (default: --runs)
//     --keys N        digits typed at the main menu for key to frame (default 20 a run)
//     --sample S      seconds of CPU and wake-up count at each kind of wait (default 2)
//     --quiet MS      no drawing for this long, and the process asleep, is a settled screen (default 300)
//     --size WxH      the window's size in pixels once the program has settled at its main menu,
//                     for everything measured after start-up (default: the size it opens with)
//     --no-walk       skip the walk through every unit (and memory after it)
//     --walk-keys     a line for each key of the walk: where it stands and its key to last drawing
//     --verbose       one line for each run
//     --shots DIR     a PNG of the window at each wait of the first run (SUBJECT-WAIT.png)
//     --dry-run       list the keys each start would type, and start nothing
//     --help          these options
//
// Each X server, and each program under test in a process group of its own,
// is ended on every way out: the end of a start, a failure, a signal, a lost
// connection to the server. What a program starts in a session of its own
// (a message bus's daemon, say) leaves its group; the benchmark is the
// subreaper of its descendants, so such processes become its children once
// their parents end, and are ended too. Windows that cannot be watched
// (input-only ones, or ones already gone) are passed over.
//
// For each start it measures
//   start     exec to the last drawing before the program settles at its
//             main menu: the frame that completes the menu; also exec to the
//             first pixels shown, and the number of frames before settling;
//   key       an XTEST press of a digit at the menu to the first drawing of
//             the changed frame (the digit is cleared with Backspace before
//             the next one);
//   CPU       the time on a core of all the threads (/proc/PID/task/*/schedstat,
//             in nanoseconds) over the sample, as a share of one core, and
//             wake-ups: context switches of all the threads
//             (/proc/PID/task/*/status) a second, at the main menu, a
//             sub-menu, an any-key wait, a next-step prompt and an entry
//             holding typed digits;
//   walk      each key of the walk through every unit (below) to the last
//             drawing it caused: the slowest of them (and with --walk-keys
//             each of them, as a median over the runs);
//   memory    resident memory (VmRSS) after start, after a walk through every
//             unit (the first walk of the program in the key scripts, less
//             its final key that ends the program; the bare window gets as
//             many digits), and back at 1440x720 after a 3840x2160 window.
// and prints each as a median with its range and its ratio to the bare
// window's median.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <cairo.h>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/benchmark_keys.h"
#include "tools/whole_number.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Options {
  std::string bin;
  std::string walks;
  std::string waits;
  std::vector<std::string> programs;
  int runs = 3;
  int starts = 0;
  int keys = 20;
  double sample = 2;
  int quietMs = 300;
  int width = 0, height = 0;  // the window's size after start-up; 0: as it opens
  bool walk = true;
  bool walkKeys = false;
  bool verbose = false;
  std::string shots;
  bool dryRun = false;
};

// ---------------------------------------------------------------------------
// What the benchmark started, and ending it. Everything here may run in a
// signal handler: no allocation, no stdio, only system calls.

volatile sig_atomic_t g_serverPid = 0;     // the X server of the start in hand
volatile sig_atomic_t g_programGroup = 0;  // the process group of the program under test
pid_t g_self = 0;

void PauseMs(long ms) {
  timespec t{ms / 1000, (ms % 1000) * 1000000};
  while (nanosleep(&t, &t) != 0 && errno == EINTR) {
  }
}

// Waits up to `ms` for a child to end and reaps it; true when it is gone.
bool ReapWithin(pid_t pid, long ms) {
  for (long waited = 0;; waited += 5) {
    pid_t done = waitpid(pid, nullptr, WNOHANG);
    if (done == pid || (done < 0 && errno == ECHILD)) return true;
    if (waited >= ms) return false;
    PauseMs(5);
  }
}

// The processes whose parent is this one, living or not yet reaped (at most
// `max`); read from /proc.
int Children(pid_t* out, int max) {
  int fd = open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return 0;
  int n = 0;
  alignas(8) char entries[4096];
  long got = 0;
  while (n < max && (got = syscall(SYS_getdents64, fd, entries, sizeof entries)) > 0) {
    for (long at = 0; at < got && n < max;) {
      // struct linux_dirent64: inode, offset, record length, type, name.
      unsigned short length = 0;
      std::memcpy(&length, entries + at + 16, sizeof length);
      const char* name = entries + at + 19;
      at += length;
      pid_t pid = 0;
      for (const char* c = name; *c; ++c) pid = *c >= '0' && *c <= '9' ? pid * 10 + (*c - '0') : -1;
      if (pid <= 0) continue;
      char path[32] = "/proc/";
      char digits[16];
      int d = 0;
      for (pid_t v = pid; v > 0; v /= 10) digits[d++] = static_cast<char>('0' + v % 10);
      int p = 6;
      while (d > 0) path[p++] = digits[--d];
      std::memcpy(path + p, "/stat", 6);
      int statFd = open(path, O_RDONLY | O_CLOEXEC);
      if (statFd < 0) continue;
      char text[512];
      ssize_t len = read(statFd, text, sizeof text - 1);
      close(statFd);
      if (len <= 0) continue;
      text[len] = '\0';
      // "pid (name) state ppid ...": the name may hold blanks and brackets.
      const char* nameEnd = nullptr;
      for (const char* c = text; *c; ++c)
        if (*c == ')') nameEnd = c;
      if (!nameEnd || nameEnd[1] != ' ' || !nameEnd[2] || nameEnd[3] != ' ') continue;
      pid_t parent = 0;
      for (const char* c = nameEnd + 4; *c >= '0' && *c <= '9'; ++c) parent = parent * 10 + (*c - '0');
      if (parent == g_self) out[n++] = pid;
    }
  }
  close(fd);
  return n;
}

// Ends the program under test with every process of its group, then the X
// server (asked first, so that it takes its socket and lock file away), then
// whatever else is left: processes that left the program's group and came
// to the benchmark when their parents ended. Reaps them all.
void EndEverything() {
  if (pid_t group = g_programGroup; group > 0) kill(-group, SIGKILL);
  g_programGroup = 0;
  if (pid_t server = g_serverPid; server > 0) {
    kill(server, SIGTERM);
    if (!ReapWithin(server, 3000)) {
      kill(server, SIGKILL);
      waitpid(server, nullptr, 0);
    }
  }
  g_serverPid = 0;
  // Each round may hand down the children of the processes it ended.
  for (int round = 0; round < 100; ++round) {
    pid_t children[256];
    int n = Children(children, 256);
    if (n == 0) break;
    for (int i = 0; i < n; ++i) kill(children[i], SIGKILL);
    for (int i = 0; i < n; ++i) waitpid(children[i], nullptr, 0);
  }
}

const int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void OnStopSignal(int sig) {
  // A child between its fork and its exec has nothing to end.
  if (getpid() != g_self) _exit(128 + sig);
  EndEverything();
  static const char note[] = "program_benchmark: stopped by a signal; the X server and programs it started are ended\n";
  ssize_t ignored = write(2, note, sizeof note - 1);
  (void)ignored;
  signal(sig, SIG_DFL);
  raise(sig);  // delivered as the handler returns: the benchmark ends by the signal
}

int OnLostServer(Display*) {
  EndEverything();
  std::fprintf(stderr, "program_benchmark: lost the connection to an X server; everything it started is ended\n");
  std::exit(1);
}

// The stop signals, blocked while a child is started and its id not yet kept.
class StopSignalsHeld {
 public:
  StopSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int sig : kStopSignals) sigaddset(&held, sig);
    sigprocmask(SIG_BLOCK, &held, &before_);
  }
  ~StopSignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }

 private:
  sigset_t before_;
};

// Whether a child still runs (an ended one is left to reap).
bool Running(pid_t pid) {
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

// The status of a child that ended (128 + the signal that ended it), or -1.
int EndStatus(pid_t pid) {
  siginfo_t info{};
  if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == 0) return -1;
  return info.si_code == CLD_EXITED ? info.si_status : 128 + info.si_status;
}

// ---------------------------------------------------------------------------
// The process: CPU, wake-ups, memory, state.

struct ProcSample {
  double cpuNs = 0;
  long switches = 0;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> Tasks(pid_t pid) {
  std::vector<std::string> tasks;
  std::string dir = "/proc/" + std::to_string(pid) + "/task";
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d))
      if (e->d_name[0] != '.') tasks.push_back(dir + "/" + e->d_name);
    closedir(d);
  }
  return tasks;
}

long StatusField(const std::string& status, const std::string& name) {
  size_t at = status.find(name + ":");
  if (at == std::string::npos) return 0;
  return std::atol(status.c_str() + at + name.size() + 1);
}

ProcSample SampleProcess(pid_t pid) {
  ProcSample s;
  for (const std::string& task : Tasks(pid)) {
    s.cpuNs += std::atof(ReadFile(task + "/schedstat").c_str());
    std::string status = ReadFile(task + "/status");
    s.switches += StatusField(status, "voluntary_ctxt_switches") + StatusField(status, "nonvoluntary_ctxt_switches");
  }
  return s;
}

double RssMb(pid_t pid) {
  return StatusField(ReadFile("/proc/" + std::to_string(pid) + "/status"), "VmRSS") / 1024.0;
}

// Whether every thread sleeps (state S): the process sits at a wait.
bool Asleep(pid_t pid) {
  std::vector<std::string> tasks = Tasks(pid);
  if (tasks.empty()) return false;
  for (const std::string& task : tasks) {
    std::string stat = ReadFile(task + "/stat");
    size_t close = stat.rfind(')');
    if (close == std::string::npos || close + 2 >= stat.size() || stat[close + 2] != 'S') return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Keys.

// The X key symbol that types a key of a key script, or NoSymbol for one
// the benchmark cannot type (a character beyond ASCII, a control character
// other than Enter, Backspace, Tab and Escape, a poll that finds no key).
KeySym KeySymOf(const std::string& key) {
  if (!benchkeys::Typeable(key)) return NoSymbol;
  switch (key[0]) {
    case '\r': return XK_Return;
    case '\b': return XK_BackSpace;
    case '\t': return XK_Tab;
    case 0x1b: return XK_Escape;
    default: return static_cast<KeySym>(key[0]);  // the printable ASCII characters are their own key symbols
  }
}

// ---------------------------------------------------------------------------
// The X server.

struct Server {
  pid_t pid = -1;
  std::string display;
};

Server StartServer() {
  Server server;
  int fds[2];
  if (pipe(fds) != 0) return server;
  pid_t pid = -1;
  {
    StopSignalsHeld held;
    pid = fork();
    if (pid > 0) g_serverPid = pid;
  }
  if (pid == 0) {
    // A group of its own, so that a Ctrl-C at the terminal reaches the
    // benchmark alone, which then ends the server; and ended with the
    // benchmark should that be killed outright.
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    for (int sig : kStopSignals) signal(sig, SIG_DFL);
    signal(SIGPIPE, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (getppid() != g_self) _exit(127);
    close(fds[0]);
    int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "3840x2160x24", "-nolisten", "tcp", "-noreset",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    return server;
  }
  // Xvfb writes its display number once it takes connections.
  char buf[32] = {};
  ssize_t n = 0, got = 0;
  while (got < static_cast<ssize_t>(sizeof buf) - 1 && (n = read(fds[0], buf + got, sizeof buf - 1 - got)) > 0) {
    got += n;
    if (std::memchr(buf, '\n', got)) break;
  }
  close(fds[0]);
  server.pid = pid;
  if (got > 0) server.display = ":" + std::to_string(std::atoi(buf));
  return server;
}

struct Damage {
  Clock::time_point at;
  Window window;
  long area;
};

class Watcher;
Watcher* g_watcher = nullptr;  // the connection that the X error handler reports to

class Watcher {
 public:
  bool Open(const std::string& name) {
    display_ = XOpenDisplay(name.c_str());
    if (!display_) return false;
    g_watcher = this;
    int error = 0, event = 0;
    if (!XQueryExtension(display_, "DAMAGE", &damageRequest_, &event, &error)) return false;
    if (!XDamageQueryExtension(display_, &damageEvent_, &error)) return false;
    int testEvent = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &testEvent, &error, &major, &minor)) return false;
    root_ = DefaultRootWindow(display_);
    XSelectInput(display_, root_, SubstructureNotifyMask);
    XSync(display_, False);
    return true;
  }
  ~Watcher() { Disconnect(); }
  // Before the server goes away.
  void Disconnect() {
    if (display_) XCloseDisplay(display_);
    display_ = nullptr;
    if (g_watcher == this) g_watcher = nullptr;
  }

  // From the X error handler. A window that cannot be watched (an input-only
  // one, such as a bus launcher's, or one gone before it was asked for) fails
  // its DAMAGE request: it is passed over. Any other error fails the start.
  void NoteError(Display* display, const XErrorEvent& e) {
    if (e.request_code == damageRequest_) {
      ++unwatched_;
      return;
    }
    if (!error_.empty()) return;
    char text[160] = {};
    XGetErrorText(display, e.error_code, text, sizeof text);
    error_ = std::string("X error ") + text + " on request " + std::to_string(e.request_code) + "." +
             std::to_string(e.minor_code);
  }
  // The first X error the start met, if any.
  const std::string& Error() const { return error_; }
  int Unwatched() const { return unwatched_; }

  // Handles what the server sent, waiting up to `ms` for the first event.
  void Pump(int ms) {
    if (!XPending(display_)) {
      pollfd p{ConnectionNumber(display_), POLLIN, 0};
      poll(&p, 1, ms);
    }
    while (XPending(display_)) {
      XEvent e;
      XNextEvent(display_, &e);
      Clock::time_point now = Clock::now();
      if (e.type == CreateNotify && e.xcreatewindow.parent == root_) {
        Window w = e.xcreatewindow.window;
        XDamageCreate(display_, w, XDamageReportRawRectangles);
        XFlush(display_);
      } else if (e.type == damageEvent_ + XDamageNotify) {
        auto* d = reinterpret_cast<XDamageNotifyEvent*>(&e);
        damages_.push_back(Damage{now, d->drawable, static_cast<long>(d->area.width) * d->area.height});
        if (window_ == 0) window_ = d->drawable;
      }
    }
  }

  // Waits until nothing is drawn for `quietMs` and the process sleeps;
  // returns the time of the last drawing (or `since` when nothing came).
  // False when `limitMs` passed first or the process ended.
  bool Settle(pid_t pid, Clock::time_point since, int quietMs, int limitMs, bool needDamage) {
    Clock::time_point limit = since + std::chrono::milliseconds(limitMs);
    for (;;) {
      Pump(quietMs / 4 + 1);
      Clock::time_point now = Clock::now();
      if (now > limit) return false;
      if (!Running(pid)) return false;
      Clock::time_point last = LastDamage(since);
      bool seen = last != Clock::time_point{};
      if (needDamage && !seen) continue;
      Clock::time_point ref = seen ? last : since;
      if (Ms(now - ref) >= quietMs && Asleep(pid)) return true;
    }
  }

  Clock::time_point LastDamage(Clock::time_point since) const {
    for (auto it = damages_.rbegin(); it != damages_.rend(); ++it)
      if (it->at >= since && it->window == window_) return it->at;
    return Clock::time_point{};
  }
  Clock::time_point FirstDamage(Clock::time_point since) const {
    for (const Damage& d : damages_)
      if (d.at >= since && d.window == window_) return d.at;
    return Clock::time_point{};
  }
  // Distinct frames since `since`: drawings more than 2 ms apart.
  int Frames(Clock::time_point since) const {
    int frames = 0;
    Clock::time_point prev{};
    for (const Damage& d : damages_) {
      if (d.at < since || d.window != window_) continue;
      if (frames == 0 || Ms(d.at - prev) > 2) ++frames;
      prev = d.at;
    }
    return frames;
  }
  size_t DamageCount() const { return damages_.size(); }

  void Focus() {
    XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
    XSync(display_, False);
  }

  // Presses and releases a key (Shift held for a character that needs it);
  // returns when it was sent. A key that no key of the server's keyboard
  // types fails the start.
  Clock::time_point Type(const std::string& key) {
    KeySym sym = KeySymOf(key);
    KeyCode code = XKeysymToKeycode(display_, sym);
    if (code == 0) {
      if (error_.empty()) error_ = "no key of the X server's keyboard types " + benchkeys::KeyName(key);
      return Clock::now();
    }
    bool shift = XkbKeycodeToKeysym(display_, code, 0, 0) != sym && XkbKeycodeToKeysym(display_, code, 0, 1) == sym;
    KeyCode shiftCode = XKeysymToKeycode(display_, XK_Shift_L);
    if (shift) XTestFakeKeyEvent(display_, shiftCode, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    if (shift) XTestFakeKeyEvent(display_, shiftCode, False, CurrentTime);
    XFlush(display_);
    return Clock::now();
  }

  // Types a key and waits for what it draws to settle (a key that draws
  // nothing is given 150 ms).
  // Types a key and waits for the screen to settle: the time from the key
  // to the last drawing it caused, in ms, or -1 when it drew nothing.
  double TypePaced(const std::string& key, pid_t pid) {
    Clock::time_point sent = Type(key);
    Clock::time_point limit = sent + std::chrono::milliseconds(150);
    while (Clock::now() < limit && FirstDamage(sent) == Clock::time_point{}) Pump(5);
    if (FirstDamage(sent) == Clock::time_point{}) return -1;
    Settle(pid, sent, 25, 5000, true);
    return Ms(LastDamage(sent) - sent);
  }

  void Resize(int w, int h) {
    XResizeWindow(display_, window_, static_cast<unsigned>(w), static_cast<unsigned>(h));
    XFlush(display_);
  }

  bool Size(int& w, int& h) {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(display_, window_, &a)) return false;
    w = a.width;
    h = a.height;
    return true;
  }

  void Close() {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window_;
    e.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window_, False, NoEventMask, &e);
    XFlush(display_);
  }

  // Writes the window's pixels to a PNG.
  void Shot(const std::string& path) {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(display_, window_, &a)) return;
    XImage* image = XGetImage(display_, window_, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height),
                              AllPlanes, ZPixmap);
    if (!image) return;
    if (image->bits_per_pixel == 32) {
      cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image->data), CAIRO_FORMAT_RGB24,
                                                               image->width, image->height, image->bytes_per_line);
      cairo_surface_write_to_png(s, path.c_str());
      cairo_surface_destroy(s);
    }
    XDestroyImage(image);
  }

  // A checksum of the window's pixels.
  unsigned long long Picture() {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(display_, window_, &a)) return 0;
    XImage* image = XGetImage(display_, window_, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height),
                              AllPlanes, ZPixmap);
    if (!image) return 0;
    unsigned long long h = 1469598103934665603ull;
    for (int y = 0; y < image->height; ++y)
      for (int x = 0; x < image->width; ++x) h = (h ^ (XGetPixel(image, x, y) & 0xFFFFFF)) * 1099511628211ull;
    XDestroyImage(image);
    return h;
  }

  Window window() const { return window_; }

 private:
  Display* display_ = nullptr;
  Window root_ = 0;
  Window window_ = 0;  // the first top-level window that draws
  int damageRequest_ = 0, damageEvent_ = 0;
  std::vector<Damage> damages_;
  std::string error_;
  int unwatched_ = 0;
};

int OnXError(Display* display, XErrorEvent* e) {
  if (g_watcher) g_watcher->NoteError(display, *e);
  return 0;
}

using benchkeys::KeyToFrameDigit;
using benchkeys::WaitPath;

// What a start types after the digits for key to frame: the walk through
// every unit, then from the main menu the way to each kind of wait in turn.
struct Plan {
  std::vector<std::string> walk;
  std::vector<WaitPath> waits;
};

// The plan of each subject, read before anything starts: a fault in a key
// script ends the benchmark at once rather than after the starts before it.
// The bare window, which has no units, is given 150 digits for its walk.
bool ReadPlans(const Options& opt, const std::vector<std::string>& subjects, std::map<std::string, Plan>& plans,
               std::string& error) {
  for (const std::string& subject : subjects) {
    Plan& plan = plans[subject];
    if (subject == "bare") {
      if (opt.walk) plan.walk.assign(150, "5");
      continue;
    }
    if (opt.walk && !benchkeys::ReadWalk(opt.walks, subject, plan.walk, error)) return false;
    if (!benchkeys::ReadWaits(opt.waits, subject, plan.waits, error)) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// One start.

struct Result {
  bool ok = false;
  std::string error;
  double startMs = 0, firstPixelsMs = 0;
  int frames = 0;
  std::vector<double> keyMs;
  std::vector<double> walkKeyMs;  // each key of the walk to its last drawing (-1: it drew nothing)
  std::map<std::string, double> cpuPercent, wakeups;
  double rssStart = 0, rssWalk = 0, rssBack = 0, rss4k = 0;
  unsigned long long picture = 0;
  int walkKeys = 0, walkFrames = 0;
  double slowestWalkKeyMs = -1;  // key to its last drawing, the slowest of the walk
  int slowestWalkKey = -1;       // its place in the walk, from 1
  int status = -1;
  double endMs = 0;
  int unwatched = 0;  // windows passed over
};

void SampleAt(const char* name, pid_t pid, Watcher& x, double seconds, Result& r) {
  ProcSample a = SampleProcess(pid);
  Clock::time_point t0 = Clock::now();
  Clock::time_point end = t0 + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  while (Clock::now() < end) x.Pump(static_cast<int>(std::max(1.0, Ms(end - Clock::now()))));
  ProcSample b = SampleProcess(pid);
  double wall = Ms(Clock::now() - t0) / 1000;
  r.cpuPercent[name] = 100 * (b.cpuNs - a.cpuNs) / 1e9 / wall;
  r.wakeups[name] = (b.switches - a.switches) / wall;
}

Result RunOnce(const Options& opt, const std::string& subject, const Plan& plan, bool shots, bool startOnly) {
  Result r;
  Watcher x;
  pid_t pid = -1;
  // Every way out of a start: the window is closed as a learner closes it
  // (the status it ends with is kept), then the program's group, the server
  // and all else that is left are ended.
  auto finish = [&](std::string error) -> Result& {
    if (pid > 0 && x.window() && Running(pid)) {
      Clock::time_point closing = Clock::now();
      x.Close();
      while (Running(pid) && Ms(Clock::now() - closing) < 3000) x.Pump(5);
      r.status = EndStatus(pid);
      if (r.status >= 0) r.endMs = Ms(Clock::now() - closing);
    }
    if (error.empty()) error = x.Error();
    r.unwatched = x.Unwatched();
    x.Disconnect();
    EndEverything();
    r.error = error;
    r.ok = error.empty();
    return r;
  };

  bool bare = subject == "bare";
  Server server = StartServer();
  if (server.display.empty()) return finish("Xvfb did not start");
  auto shot = [&](const std::string& name) {
    if (shots && !opt.shots.empty()) x.Shot(opt.shots + "/" + subject + "-" + name + ".png");
  };
  if (!x.Open(server.display)) return finish("no DAMAGE or XTEST on the server");
  std::string path = opt.bin + "/" + (bare ? std::string("bare_window") : subject);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "DISPLAY=", 8) != 0) env.push_back(*e);
  env.push_back("DISPLAY=" + server.display);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string arg0 = path;
  char* argv[] = {arg0.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // A process group of its own, to be ended with all it starts; the
  // signals as a program started from a shell finds them.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  posix_spawnattr_setpgroup(&attr, 0);
  sigset_t none, defaults;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attr, &none);
  sigemptyset(&defaults);
  for (int sig : kStopSignals) sigaddset(&defaults, sig);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  Clock::time_point t0 = Clock::now();
  int rc = 0;
  {
    StopSignalsHeld held;
    rc = posix_spawn(&pid, path.c_str(), &actions, &attr, argv, envp.data());
    if (rc == 0) g_programGroup = pid;
  }
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) {
    pid = -1;
    return finish("cannot start " + path + ": " + std::strerror(rc));
  }

  if (!x.Settle(pid, t0, opt.quietMs, 15000, true)) {
    int ended = EndStatus(pid);
    if (ended >= 0) return finish("ended with status " + std::to_string(ended) + " before its first screen");
    return finish(x.window() ? "did not settle at its first screen" : "showed no window");
  }
  r.startMs = Ms(x.LastDamage(t0) - t0);
  r.firstPixelsMs = Ms(x.FirstDamage(t0) - t0);
  r.frames = x.Frames(t0);
  r.rssStart = RssMb(pid);
  r.picture = x.Picture();
  shot("menu");
  if (startOnly) return finish("");
  // The size asked for, for all that follows (the program draws its menu
  // again at it).
  if (int w = 0, h = 0; opt.width > 0 && x.Size(w, h) && (w != opt.width || h != opt.height)) {
    Clock::time_point resized = Clock::now();
    x.Resize(opt.width, opt.height);
    if (!x.Settle(pid, resized, opt.quietMs, 10000, true)) return finish("did not draw its menu again at the size asked for");
    if (!x.Size(w, h) || w != opt.width || h != opt.height)
      return finish("the window is " + std::to_string(w) + "x" + std::to_string(h) + ", not the size asked for");
  }
  x.Focus();
  SampleAt("menu", pid, x, opt.sample, r);

  // Key to changed frame at the menu.
  for (int i = 0; i < opt.keys; ++i) {
    Clock::time_point sent = x.Type(KeyToFrameDigit(i));
    while (x.FirstDamage(sent) == Clock::time_point{} && Ms(Clock::now() - sent) < 2000) x.Pump(2);
    Clock::time_point seen = x.FirstDamage(sent);
    if (seen == Clock::time_point{}) return finish("a digit at the menu changed nothing");
    r.keyMs.push_back(Ms(seen - sent));
    x.Settle(pid, sent, 30, 3000, true);
    x.TypePaced("\b", pid);
  }

  if (opt.walk) {
    Clock::time_point walkStart = Clock::now();
    for (size_t i = 0; i < plan.walk.size(); ++i) {
      double ms = x.TypePaced(plan.walk[i], pid);
      r.walkKeyMs.push_back(ms);
      if (ms > r.slowestWalkKeyMs) {
        r.slowestWalkKeyMs = ms;
        r.slowestWalkKey = static_cast<int>(i) + 1;
      }
    }
    x.Settle(pid, Clock::now(), opt.quietMs, 10000, false);
    r.rssWalk = RssMb(pid);
    r.walkKeys = static_cast<int>(plan.walk.size());
    r.walkFrames = x.Frames(walkStart);
    shot("after-walk");
  }

  for (const WaitPath& step : plan.waits) {
    for (const std::string& key : step.keys) x.TypePaced(key, pid);
    x.Settle(pid, Clock::now(), opt.quietMs, 10000, false);
    shot(step.wait);
    SampleAt(step.wait.c_str(), pid, x, opt.sample, r);
  }

  // A 4K window and back.
  Clock::time_point resized = Clock::now();
  x.Resize(3840, 2160);
  x.Settle(pid, resized, opt.quietMs, 10000, true);
  r.rss4k = RssMb(pid);
  resized = Clock::now();
  x.Resize(1440, 720);
  x.Settle(pid, resized, opt.quietMs, 10000, true);
  r.rssBack = RssMb(pid);
  return finish("");
}

// ---------------------------------------------------------------------------
// Figures.

double Median(std::vector<double> v) {
  if (v.empty()) return NAN;
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return NAN;
  std::sort(v.begin(), v.end());
  size_t i = static_cast<size_t>(std::ceil(p / 100 * v.size()));
  return v[std::min(v.size() - 1, i > 0 ? i - 1 : 0)];
}

std::string Figure(const std::vector<double>& v, double bareMedian, const char* format) {
  if (v.empty()) return "-";
  char buf[160];
  auto [lo, hi] = std::minmax_element(v.begin(), v.end());
  double m = Median(v);
  int n = std::snprintf(buf, sizeof buf, format, m);
  n += std::snprintf(buf + n, sizeof buf - n, " [");
  n += std::snprintf(buf + n, sizeof buf - n, format, *lo);
  n += std::snprintf(buf + n, sizeof buf - n, "-");
  n += std::snprintf(buf + n, sizeof buf - n, format, *hi);
  n += std::snprintf(buf + n, sizeof buf - n, "]");
  if (bareMedian > 0 && !std::isnan(bareMedian)) std::snprintf(buf + n, sizeof buf - n, " %.2fx", m / bareMedian);
  return buf;
}

// The keys a start of `subject` types, a line for each step: the digits
// for key to frame, the walk, the way to each kind of wait.
void ListKeys(const Options& opt, const std::string& subject, const Plan& plan) {
  auto line = [&](const std::string& step, const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) text += benchkeys::KeyName(key);
    std::printf("%s %s %s\n", subject.c_str(), step.c_str(), text.c_str());
  };
  std::vector<std::string> digits;
  for (int i = 0; i < opt.keys; ++i) digits.insert(digits.end(), {KeyToFrameDigit(i), "\b"});
  line("key-to-frame", digits);
  if (opt.walk) line("walk", plan.walk);
  for (const WaitPath& path : plan.waits) line(path.wait, path.keys);
}

void Usage(std::FILE* to) {
  std::fprintf(to,
               "usage: program_benchmark [options] [PROGRAM ...]    (default: lumrow pellmere quorrel)\n"
               "Starts each program and bare_window in turn under an Xvfb of its own, types keys through XTEST,\n"
               "sees frames through DAMAGE and prints start-up, key to frame, CPU and wake-ups at each kind of\n"
               "wait and resident memory, each as a median [min-max] and its ratio to bare_window.\n"
               "  --bin DIR       where the programs and bare_window are (default: the tool's folder)\n"
               "  --walks FILE    the key scripts of the walks (default: DIR/../scripts/drawing/walks.txt)\n"
               "  --waits FILE    the ways from the main menu to each kind of wait\n"
               "                  (default: DIR/../scripts/drawing/waits.txt)\n"
               "  --runs N        full runs of each (default 3)\n"
               "  --starts N      starts of each in all for the start-up figures: those beyond --runs\n"
               "                  measure start-up alone (default: --runs)\n"
               "  --keys N        digits typed at the main menu for key to frame (default 20 a run)\n"
               "  --sample S      seconds of CPU and wake-up count at each kind of wait (default 2)\n"
               "  --quiet MS      no drawing for this long, and the process asleep, is a settled screen\n"
               "                  (default 300)\n"
               "  --size WxH      the window's size in pixels once the program has settled at its main menu,\n"
               "                  for everything measured after start-up (default: the size it opens with)\n"
               "  --no-walk       skip the walk through every unit (and memory after it)\n"
               "  --walk-keys     a line for each key of the walk: its place, the keys that lead to it and\n"
               "                  its key to last drawing, median [min-max] over the runs\n"
               "  --verbose       one line for each run\n"
               "  --shots DIR     a PNG of the window at each wait of the first run (SUBJECT-WAIT.png)\n"
               "  --dry-run       list the keys each start would type, in the escapes of the key scripts,\n"
               "                  and start nothing\n"
               "  -h, --help      this text\n"
               "The exit status is 0 when every start ran to its end, 1 when one failed, 2 on bad arguments\n"
               "or key scripts.\n");
}

// The window's size from --size WxH; a size that the X server's screen
// (3840x2160) cannot hold is an error.
void SetSize(const std::string& value, Options& opt) {
  char rest = 0;
  if (std::sscanf(value.c_str(), "%dx%d%c", &opt.width, &opt.height, &rest) != 2 || opt.width < 1 || opt.height < 1 ||
      opt.width > 3840 || opt.height > 2160) {
    std::fprintf(stderr, "program_benchmark: --size wants WIDTHxHEIGHT within 3840x2160, not %s\n", value.c_str());
    std::exit(2);
  }
}

// The value of a numeric option: a whole number of `least` or more (at
// most nine digits), else refused with a line and status 2.
int WholeNumber(const std::string& option, const std::string& value, int least) {
  int n = -1;
  if (!DigitsNumber(value, 9, n) || n < least) {
    std::fprintf(stderr, "program_benchmark: %s wants a whole number of %d or more, not %s\n", option.c_str(), least,
                 value.c_str());
    std::exit(2);
  }
  return n;
}

// The value of --sample: seconds, 0.2 or more.
double SampleSeconds(const std::string& value) {
  char* end = nullptr;
  const double seconds = value.empty() ? 0 : std::strtod(value.c_str(), &end);
  if (value.empty() || *end != '\0' || !(seconds >= 0.2 && seconds <= 3600)) {
    std::fprintf(stderr, "program_benchmark: --sample wants seconds from 0.2 to 3600, not %s\n", value.c_str());
    std::exit(2);
  }
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  std::string self = argv[0];
  opt.bin = self.find('/') == std::string::npos ? "." : self.substr(0, self.rfind('/'));
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "program_benchmark: %s needs a value\n", a.c_str());
        Usage(stderr);
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--bin") opt.bin = next();
    else if (a == "--walks") opt.walks = next();
    else if (a == "--waits") opt.waits = next();
    else if (a == "--runs") opt.runs = WholeNumber(a, next(), 1);
    else if (a == "--keys") opt.keys = WholeNumber(a, next(), 1);
    else if (a == "--sample") opt.sample = SampleSeconds(next());
    else if (a == "--quiet") opt.quietMs = WholeNumber(a, next(), 50);
    else if (a == "--no-walk") opt.walk = false;
    else if (a == "--walk-keys") opt.walkKeys = true;
    else if (a == "--size") SetSize(next(), opt);
    else if (a == "--starts") opt.starts = WholeNumber(a, next(), 0);
    else if (a == "--verbose") opt.verbose = true;
    else if (a == "--shots") opt.shots = next();
    else if (a == "--dry-run") opt.dryRun = true;
    else if (a == "-h" || a == "--help") {
      Usage(stdout);
      return 0;
    } else if (!a.empty() && a[0] == '-') {
      std::fprintf(stderr, "program_benchmark: unknown option %s\n", a.c_str());
      Usage(stderr);
      return 2;
    } else opt.programs.push_back(a);
  }
  if (opt.programs.empty()) opt.programs = {"lumrow", "pellmere", "quorrel"};
  if (opt.walks.empty()) opt.walks = opt.bin + "/../scripts/drawing/walks.txt";
  if (opt.waits.empty()) opt.waits = opt.bin + "/../scripts/drawing/waits.txt";
  std::vector<std::string> subjects = {"bare"};
  subjects.insert(subjects.end(), opt.programs.begin(), opt.programs.end());
  std::map<std::string, Plan> plans;
  std::string error;
  if (!ReadPlans(opt, subjects, plans, error)) {
    std::fprintf(stderr, "program_benchmark: %s\n", error.c_str());
    return 2;
  }
  if (opt.dryRun) {
    for (const std::string& s : subjects) ListKeys(opt, s, plans[s]);
    return 0;
  }

  signal(SIGPIPE, SIG_IGN);
  g_self = getpid();
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  struct sigaction stop {};
  stop.sa_handler = OnStopSignal;
  sigemptyset(&stop.sa_mask);
  for (int sig : kStopSignals) sigaddset(&stop.sa_mask, sig);
  for (int sig : kStopSignals) sigaction(sig, &stop, nullptr);
  XSetErrorHandler(OnXError);
  XSetIOErrorHandler(OnLostServer);

  std::map<std::string, std::vector<Result>> results;
  int failures = 0;
  for (int run = 0; run < opt.runs; ++run) {
    for (const std::string& s : subjects) {
      Result r = RunOnce(opt, s, plans[s], run == 0, false);
      if (!r.ok) {
        ++failures;
        std::fprintf(stderr, "run %d %s: %s\n", run + 1, s.c_str(), r.error.c_str());
        continue;
      }
      if (opt.verbose) {
        std::printf("run %d %-9s start %.1f ms (first pixels %.1f, %d frames), key median %.2f ms, RSS %.1f/%.1f/%.1f MB, "
                    "walk %d keys %d frames (slowest: key %d, %.2f ms), end status %d in %.0f ms, %d windows passed over\n",
                    run + 1, s.c_str(), r.startMs, r.firstPixelsMs, r.frames, Median(r.keyMs), r.rssStart, r.rssWalk,
                    r.rssBack, r.walkKeys, r.walkFrames, r.slowestWalkKey, r.slowestWalkKeyMs, r.status, r.endMs,
                    r.unwatched);
        std::fflush(stdout);
      }
      results[s].push_back(r);
    }
  }

  // More starts, each program and the bare window in turn, for start-up alone.
  std::map<std::string, std::vector<Result>> startsOnly;
  for (int run = opt.runs; run < opt.starts; ++run) {
    for (const std::string& s : subjects) {
      Result r = RunOnce(opt, s, plans[s], false, true);
      if (!r.ok) {
        ++failures;
        std::fprintf(stderr, "start %d %s: %s\n", run + 1, s.c_str(), r.error.c_str());
        continue;
      }
      startsOnly[s].push_back(r);
    }
  }

  bool allStarts = false;  // the start-up rows take every start
  auto collect = [&](const std::string& s, auto get) {
    std::vector<double> v;
    for (const Result& r : results[s]) get(r, v);
    if (allStarts)
      for (const Result& r : startsOnly[s]) get(r, v);
    return v;
  };
  auto bareMedian = [&](auto get) { return Median(collect("bare", get)); };

  const std::string size = opt.width > 0 ? std::to_string(opt.width) + "x" + std::to_string(opt.height) : "its opening size";
  std::printf("program_benchmark: %d runs of each (start-up: %d starts), a fresh Xvfb for each start, the window at %s "
              "after start-up; median [min-max] and ratio to bare_window\n",
              opt.runs, std::max(opt.runs, opt.starts), size.c_str());
  struct Row {
    const char* name;
    const char* format;
    std::function<void(const Result&, std::vector<double>&)> get;
  };
  std::vector<Row> rows = {
      {"start to complete menu, ms", "%.1f", [](const Result& r, std::vector<double>& v) { v.push_back(r.startMs); }},
      {"start to first pixels, ms", "%.1f", [](const Result& r, std::vector<double>& v) { v.push_back(r.firstPixelsMs); }},
      {"frames before settling", "%.0f", [](const Result& r, std::vector<double>& v) { v.push_back(r.frames); }},
      {"key to frame, median of a run, ms", "%.2f", [](const Result& r, std::vector<double>& v) { v.push_back(Median(r.keyMs)); }},
      {"key to frame, p95 of a run, ms", "%.2f", [](const Result& r, std::vector<double>& v) { v.push_back(Percentile(r.keyMs, 95)); }},
      {"slowest key of the walk, ms", "%.2f", [](const Result& r, std::vector<double>& v) { if (r.slowestWalkKeyMs >= 0) v.push_back(r.slowestWalkKeyMs); }},
      {"RSS after start, MB", "%.1f", [](const Result& r, std::vector<double>& v) { v.push_back(r.rssStart); }},
      {"RSS after the walk, MB", "%.1f", [](const Result& r, std::vector<double>& v) { if (r.rssWalk > 0) v.push_back(r.rssWalk); }},
      {"RSS at 3840x2160, MB", "%.1f", [](const Result& r, std::vector<double>& v) { v.push_back(r.rss4k); }},
      {"RSS back at 1440x720, MB", "%.1f", [](const Result& r, std::vector<double>& v) { v.push_back(r.rssBack); }},
  };
  for (const std::string& s : subjects) {
    if (results[s].empty()) continue;
    std::printf("\n%s\n", s == "bare" ? "bare_window" : s.c_str());
    for (const Row& row : rows) {
      allStarts = &row - rows.data() < 3;
      std::vector<double> v = collect(s, row.get);
      double base = s == "bare" ? NAN : bareMedian(row.get);
      allStarts = false;
      std::printf("  %-36s %s\n", row.name, Figure(v, base, row.format).c_str());
    }
    std::vector<double> allKeys;
    for (const Result& r : results[s]) allKeys.insert(allKeys.end(), r.keyMs.begin(), r.keyMs.end());
    std::printf("  %-36s %.2f / %.2f ms over %zu keys\n", "key to frame, all keys, median / p95", Median(allKeys),
                Percentile(allKeys, 95), allKeys.size());
    for (const std::string& w : benchkeys::WaitKinds()) {
      // The bare window has one kind of wait; the programs' are set against it.
      auto cpu = [w](const Result& r, std::vector<double>& v) {
        auto it = r.cpuPercent.find(w);
        if (it != r.cpuPercent.end()) v.push_back(it->second);
      };
      auto wake = [w](const Result& r, std::vector<double>& v) {
        auto it = r.wakeups.find(w);
        if (it != r.wakeups.end()) v.push_back(it->second);
      };
      std::vector<double> c = collect(s, cpu), k = collect(s, wake);
      if (c.empty()) continue;
      auto bareCpu = [](const Result& r, std::vector<double>& v) { v.push_back(r.cpuPercent.at("menu")); };
      auto bareWake = [](const Result& r, std::vector<double>& v) { v.push_back(r.wakeups.at("menu")); };
      double bc = s == "bare" ? NAN : bareMedian(bareCpu), bk = s == "bare" ? NAN : bareMedian(bareWake);
      std::string label = std::string("at ") + (s == "bare" ? "its key wait" : w) + ": CPU %, wake-ups/s";
      std::printf("  %-36s %s; %s\n", label.c_str(), Figure(c, bc, "%.3f").c_str(), Figure(k, bk, "%.1f").c_str());
    }
    std::set<unsigned long long> pictures;
    int clean = 0;
    for (const Result& r : results[s]) {
      pictures.insert(r.picture);
      if (r.status == 0) ++clean;
    }
    std::printf("  %-36s %zu\n", "distinct pictures of the menu", pictures.size());
    std::printf("  %-36s %d of %zu\n", "closed with status 0", clean, results[s].size());
    if (opt.walkKeys && s != "bare") {
      // Each key of the walk, where it stands in it, over the runs that
      // drew something for it.
      std::printf("  key of the walk: place, keys to it, key to last drawing in ms\n");
      for (size_t i = 0; i < plans[s].walk.size(); ++i) {
        std::vector<double> v;
        for (const Result& r : results[s])
          if (i < r.walkKeyMs.size() && r.walkKeyMs[i] >= 0) v.push_back(r.walkKeyMs[i]);
        std::printf("    %4zu %-20s %s\n", i + 1, benchkeys::WalkPlace(plans[s].walk, i).c_str(),
                    Figure(v, NAN, "%.2f").c_str());
      }
    }
  }
  if (failures) std::printf("\n%d starts failed (see above)\n", failures);
  return failures ? 1 : 0;
}
