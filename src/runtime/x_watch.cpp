// The X server's watch: the X error handlers, the identity of the server's
// socket, and the stop signals with their wake pipe (see x_watch.h).
#include "runtime/x_watch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>

namespace {

// The window system library sends its wake-up messages to the window over a
// second connection, and one still in flight when the window is destroyed
// comes back as an error when that connection closes: once the run ends,
// errors are ignored.
bool g_ending = false;
bool g_windowLost = false;
unsigned long g_window = 0;  // our window's X id, once it exists
XErrorHandler g_previousErrorHandler = nullptr;
char g_programName[64] = "";  // for the line saying that the display was lost

int HandleXError(Display* display, XErrorEvent* error) {
  if (g_window != 0 && error->resourceid == g_window) g_windowLost = true;
  if (g_ending || g_windowLost || !g_previousErrorHandler) return 0;
  return g_previousErrorHandler(display, error);
}

// The connection to the X server broke: nothing of the window can be used
// any more, not even to close it, so the process ends here. When the server
// still answers, another client cut our connection (xkill, xdotool
// windowkill): the user ended the run, status 0, without a word. Otherwise
// the display was lost, which is a fault and not the user's close: one line
// and status 1.
//
// A server started since on the same display number (the number is free
// again once the server is gone) is not ours: for a local display the
// socket file it listens on tells them apart (a new file, though it may
// get the inode number of the old one, has a change time of its own).
struct ServerSocket {
  bool known = false;
  char path[64] = "";
  dev_t device = 0;
  ino_t inode = 0;
  timespec changed{};
};
ServerSocket g_serverSocket;

// Notes the socket of a local display (":0", ":0.1", "unix:0"); any other
// display is left to the connection attempt alone.
void RememberServerSocket(const char* name) {
  g_serverSocket = ServerSocket{};
  std::string s = name ? name : "";
  if (s.rfind("unix:", 0) == 0) s.erase(0, 4);
  size_t end = 1;
  while (end < s.size() && s[end] >= '0' && s[end] <= '9') ++end;
  if (s.empty() || s[0] != ':' || end == 1 || end > 10 || (end < s.size() && s[end] != '.')) return;
  std::snprintf(g_serverSocket.path, sizeof g_serverSocket.path, "/tmp/.X11-unix/X%s", s.substr(1, end - 1).c_str());
  struct stat now {};
  if (stat(g_serverSocket.path, &now) != 0) return;
  g_serverSocket.device = now.st_dev;
  g_serverSocket.inode = now.st_ino;
  g_serverSocket.changed = now.st_ctim;
  g_serverSocket.known = true;
}

bool SameServerSocket() {
  if (!g_serverSocket.known) return true;
  struct stat now {};
  return stat(g_serverSocket.path, &now) == 0 && now.st_dev == g_serverSocket.device &&
         now.st_ino == g_serverSocket.inode && now.st_ctim.tv_sec == g_serverSocket.changed.tv_sec &&
         now.st_ctim.tv_nsec == g_serverSocket.changed.tv_nsec;
}

int HandleXIOError(Display* broken) {
  if (g_ending) _exit(0);
  if (SameServerSocket()) {
    if (Display* again = XOpenDisplay(DisplayString(broken))) {
      XCloseDisplay(again);
      // A new server answers only once it listens on a socket file of its own.
      if (SameServerSocket()) _exit(0);
    }
  }
  static const char kLost[] = ": the display was lost (the connection to the X server broke)\n";
  ssize_t ignored = write(STDERR_FILENO, g_programName, std::strlen(g_programName));
  ignored = write(STDERR_FILENO, kLost, sizeof kLost - 1);
  (void)ignored;
  _exit(1);
}

// SIGTERM and SIGINT end the run as closing the window does: the handler
// notes the request and wakes a sleeping wait through a pipe; the wait
// throws WindowClosed. A second signal acts as it would without a handler.
//
// The run may be held up where no wait sees the request: in a round trip to
// a server that has stopped answering, or in a long drawing. The handler
// also sets an alarm: when the run has not ended by then, the process ends
// at once, with status 0 all the same.
volatile sig_atomic_t g_stopRequested = 0;
int g_wakeFd = -1;  // the pipe's writing end
constexpr long kStopBackstopMs = 500;
timer_t g_backstop{};
bool g_backstopSet = false;

void EndAtOnce(int) { _exit(0); }

void HandleStopSignal(int) {
  g_stopRequested = 1;
  if (g_backstopSet) {
    itimerspec once{};
    once.it_value.tv_nsec = kStopBackstopMs * 1000000;
    timer_settime(g_backstop, 0, &once, nullptr);
  }
  if (g_wakeFd >= 0) {
    const int saved = errno;
    const char byte = 1;
    ssize_t ignored = write(g_wakeFd, &byte, 1);
    (void)ignored;
    errno = saved;
  }
}

}  // namespace

void WatchXServer(const std::string& programName) {
  g_ending = false;
  g_windowLost = false;
  std::snprintf(g_programName, sizeof g_programName, "%s", programName.c_str());
  static const bool handlerInstalled = [] {
    g_previousErrorHandler = XSetErrorHandler(HandleXError);
    XSetIOErrorHandler(HandleXIOError);
    return true;
  }();
  (void)handlerInstalled;
}

void WatchXWindow(Display* display, unsigned long window) {
  g_window = window;
  RememberServerSocket(DisplayString(display));
}

unsigned long WatchedXWindow() { return g_window; }
void ForgetXWindow() { g_window = 0; }
void NoteXWindowLost() { g_windowLost = true; }
bool XWindowLost() { return g_windowLost; }
void EndXWatch() { g_ending = true; }

void StopSignals::Catch() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
    wakeRead_ = fds[0];
    wakeWrite_ = fds[1];
    g_wakeFd = wakeWrite_;
  }
  g_stopRequested = 0;
  // A signal that the process was started ignoring (a background job's
  // SIGINT, say) stays ignored.
  struct sigaction action {};
  action.sa_handler = HandleStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  bool any = false;
  for (auto [number, previous] : {std::pair{SIGTERM, &previousTerm_}, std::pair{SIGINT, &previousInt_}}) {
    if (sigaction(number, nullptr, previous) != 0 || previous->sa_handler == SIG_IGN) continue;
    sigaction(number, &action, nullptr);
    any = true;
  }
  caught_ = true;
  if (!any) return;
  struct sigaction end {};
  end.sa_handler = EndAtOnce;
  sigemptyset(&end.sa_mask);
  sigevent alarm{};
  alarm.sigev_notify = SIGEV_SIGNAL;
  alarm.sigev_signo = SIGALRM;
  if (sigaction(SIGALRM, &end, &previousAlarm_) == 0) {
    alarmCaught_ = true;
    g_backstopSet = timer_create(CLOCK_MONOTONIC, &alarm, &g_backstop) == 0;
  }
}

void StopSignals::Release() {
  if (caught_) {
    sigaction(SIGTERM, &previousTerm_, nullptr);
    sigaction(SIGINT, &previousInt_, nullptr);
    caught_ = false;
  }
  if (g_backstopSet) {
    timer_delete(g_backstop);
    g_backstopSet = false;
  }
  if (alarmCaught_) {
    sigaction(SIGALRM, &previousAlarm_, nullptr);
    alarmCaught_ = false;
  }
  g_wakeFd = -1;
  if (wakeRead_ >= 0) close(wakeRead_);
  if (wakeWrite_ >= 0) close(wakeWrite_);
  wakeRead_ = wakeWrite_ = -1;
}

bool StopSignals::Requested() { return g_stopRequested != 0; }

void StopSignals::DrainWake() const {
  char bytes[64];
  if (wakeRead_ >= 0)
    while (read(wakeRead_, bytes, sizeof bytes) > 0) {
    }
}
