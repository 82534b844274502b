#include "xvfb.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/Xutil.h>
#include <X11/extensions/record.h>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <thread>
#include <type_traits>

extern char** environ;

namespace xtest {

namespace {

using Clock = std::chrono::steady_clock;

// A wait status as the helpers give it: the exit status, or -signal when
// the process was killed.
int ExitStatus(int raw) { return WIFEXITED(raw) ? WEXITSTATUS(raw) : WIFSIGNALED(raw) ? -WTERMSIG(raw) : -1; }

int RemainingMs(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<Millis>(deadline - Clock::now()).count();
  return left < 0 ? 0 : static_cast<int>(left);
}

// The environment of a child: ours with DISPLAY replaced, and `extra`'s
// variables set.
std::vector<std::string> ChildEnvironment(const std::string& display, const std::vector<std::string>& extra = {}) {
  std::vector<std::string> set = extra;
  set.push_back("DISPLAY=" + display);
  auto overridden = [&set](const char* e) {
    for (const std::string& v : set)
      if (std::strncmp(e, v.c_str(), v.find('=') + 1) == 0) return true;
    return false;
  };
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (!overridden(*e)) env.emplace_back(*e);
  for (const std::string& v : extra) env.push_back(v);
  if (!display.empty()) env.push_back("DISPLAY=" + display);
  return env;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// Forks and runs argv with `env`; in the child, stdin is /dev/null, stdout
// goes to `stdoutFd` (or /dev/null when -1) and `extraFd` becomes fd 3;
// standard error goes to /dev/null when `quiet`, with standard output when
// `merged`.
pid_t Spawn(std::vector<std::string> argv, std::vector<std::string> env, int stdoutFd, int extraFd, bool quiet,
            bool merged = false, int stderrFd = -1) {
  std::vector<char*> args = Pointers(argv);
  std::vector<char*> envp = Pointers(env);
  pid_t pid = fork();
  if (pid != 0) return pid;
  int devnull = open("/dev/null", O_RDWR);
  dup2(devnull, 0);
  dup2(stdoutFd >= 0 ? stdoutFd : devnull, 1);
  if (quiet) dup2(devnull, 2);
  else if (merged && stdoutFd >= 0) dup2(stdoutFd, 2);
  else if (stderrFd >= 0) dup2(stderrFd, 2);
  if (extraFd >= 0) dup2(extraFd, 3);
  execvpe(args[0], args.data(), envp.data());
  std::fprintf(stderr, "cannot run %s: %s\n", args[0], std::strerror(errno));
  _exit(127);
}

// The helpers' own connections may name a window that is already gone: an
// X error there is no reason to end the test.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

Display* OpenDisplay(const std::string& display) {
  static const bool quiet = (XSetErrorHandler(IgnoreXError), true);
  (void)quiet;
  return XOpenDisplay(display.c_str());
}

std::string Hex(unsigned long id) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "0x%lx", id);
  return buf;
}

}  // namespace

// ---------------------------------------------------------------------------

Child::Child(const std::vector<std::string>& argv, const std::string& display, bool withStderr)
    : Child(argv, display, withStderr, {}) {}

Child::Child(const std::vector<std::string>& argv, const std::string& display, bool withStderr,
             const std::vector<std::string>& environment) {
  int fds[2];
  if (argv.empty() || pipe2(fds, O_CLOEXEC) != 0) return;
  pid_ = Spawn(argv, ChildEnvironment(display, environment), fds[1], -1, false, withStderr);
  close(fds[1]);
  if (pid_ < 0) {
    close(fds[0]);
    return;
  }
  out_ = fds[0];
}

Child::~Child() {
  if (pid_ > 0 && !exited_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (out_ >= 0) close(out_);
}

bool Child::ReadSome(Millis timeout) {
  if (out_ < 0) return false;
  pollfd p{out_, POLLIN, 0};
  int ready = poll(&p, 1, static_cast<int>(timeout.count()));
  if (ready <= 0) return false;
  char buf[65536];
  ssize_t n = read(out_, buf, sizeof buf);
  if (n <= 0) {
    close(out_);
    out_ = -1;
    return false;
  }
  output_.append(buf, static_cast<size_t>(n));
  return true;
}

bool Child::WaitForLine(const std::string& prefix, std::string& line, Millis timeout) {
  auto deadline = Clock::now() + timeout;
  for (;;) {
    size_t end;
    while ((end = output_.find('\n', consumed_)) != std::string::npos) {
      std::string candidate = output_.substr(consumed_, end - consumed_);
      consumed_ = end + 1;
      if (candidate.compare(0, prefix.size(), prefix) == 0) {
        line = candidate;
        return true;
      }
    }
    int left = RemainingMs(deadline);
    if (left == 0 || out_ < 0) return false;
    ReadSome(Millis(left));
  }
}

void Child::ReadRest(Millis timeout) {
  auto deadline = Clock::now() + timeout;
  while (out_ >= 0 && RemainingMs(deadline) > 0) ReadSome(Millis(RemainingMs(deadline)));
}

bool Child::WaitForExit(int& status, Millis timeout) {
  if (pid_ <= 0) return false;
  auto deadline = Clock::now() + timeout;
  while (!exited_) {
    int raw = 0;
    pid_t r = waitpid(pid_, &raw, WNOHANG);
    if (r == pid_) {
      exited_ = true;
      status_ = ExitStatus(raw);
      break;
    }
    int left = RemainingMs(deadline);
    if (left == 0) return false;
    // Keep the pipe drained so that the program can finish writing; when
    // it is closed, look again shortly.
    if (out_ >= 0) ReadSome(Millis(std::min(left, 20)));
    else std::this_thread::sleep_for(Millis(std::min(left, 5)));
  }
  ReadRest(Millis(std::max(RemainingMs(deadline), 100)));
  status = status_;
  return true;
}

namespace {

// The seconds a process's main thread has waited for a core, as the kernel
// counts them; it still counts them once the process has ended, until it is
// reaped. 0 when they cannot be read.
double WaitedForACore(pid_t pid) {
  FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/schedstat").c_str(), "r");
  if (!f) return 0;
  unsigned long long runNs = 0, waitNs = 0;
  const bool read = std::fscanf(f, "%llu %llu", &runNs, &waitNs) == 2;
  std::fclose(f);
  return read ? static_cast<double>(waitNs) / 1e9 : 0;
}

// Whether the process has ended, leaving it to be reaped.
bool Ended(pid_t pid) {
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

}  // namespace

void Child::TimeEndFromNow() {
  endAsked_ = Clock::now();
  waitedAtEndAsked_ = pid_ > 0 ? WaitedForACore(pid_) : 0;
}

bool Child::WaitForExit(int& status, Millis timeout, EndTime& took) {
  if (pid_ <= 0) return false;
  const auto deadline = Clock::now() + timeout;
  while (!exited_ && !Ended(pid_)) {
    const int left = RemainingMs(deadline);
    if (left == 0) return false;
    if (out_ >= 0) ReadSome(Millis(std::min(left, 5)));
    else std::this_thread::sleep_for(Millis(std::min(left, 5)));
  }
  took.seconds = std::chrono::duration<double>(Clock::now() - endAsked_).count();
  const double waited = exited_ ? waitedAtEndAsked_ : WaitedForACore(pid_);
  took.ownSeconds = std::max(0.0, took.seconds - (waited - waitedAtEndAsked_));
  return WaitForExit(status, Millis(std::max(RemainingMs(deadline), 100)));
}

int RunCommand(const std::vector<std::string>& argv, const std::string& display, std::string* output, Millis timeout,
               const std::vector<std::string>& environment) {
  Child child(argv, display, false, environment);
  if (!child.Started()) return -1;
  int status = -1;
  if (!child.WaitForExit(status, timeout)) return -1;
  if (output) *output = child.Output();
  return status;
}

Ran RunApart(const std::vector<std::string>& argv, const std::string& display,
             const std::vector<std::string>& environment, Millis timeout) {
  Ran ran;
  int out[2], err[2];
  if (argv.empty() || pipe2(out, O_CLOEXEC) != 0) return ran;
  if (pipe2(err, O_CLOEXEC) != 0) {
    close(out[0]);
    close(out[1]);
    return ran;
  }
  const auto start = Clock::now(), deadline = start + timeout;
  const pid_t pid = Spawn(argv, ChildEnvironment(display, environment), out[1], -1, false, false, err[1]);
  close(out[1]);
  close(err[1]);
  int fds[2] = {out[0], err[0]};
  std::string* into[2] = {&ran.out, &ran.err};
  // Both end once the program, and whatever it started, has let go of them.
  while (pid > 0 && (fds[0] >= 0 || fds[1] >= 0) && RemainingMs(deadline) > 0) {
    pollfd p[2] = {{fds[0], POLLIN, 0}, {fds[1], POLLIN, 0}};
    if (poll(p, 2, RemainingMs(deadline)) <= 0) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i] < 0 || !(p[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buf[4096];
      const ssize_t n = read(fds[i], buf, sizeof buf);
      if (n > 0) {
        into[i]->append(buf, static_cast<size_t>(n));
      } else {
        close(fds[i]);
        fds[i] = -1;
      }
    }
  }
  for (int fd : fds)
    if (fd >= 0) close(fd);
  if (pid <= 0) return ran;
  for (;;) {
    if (Ended(pid)) {
      ran.seconds = std::chrono::duration<double>(Clock::now() - start).count();
      ran.ownSeconds = std::max(0.0, ran.seconds - WaitedForACore(pid));
      int raw = 0;
      waitpid(pid, &raw, 0);
      ran.status = ExitStatus(raw);
      return ran;
    }
    if (RemainingMs(deadline) == 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      break;
    }
    std::this_thread::sleep_for(Millis(std::min(RemainingMs(deadline), 5)));
  }
  ran.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return ran;
}

std::string FreeDisplay() {
  // Far above the numbers that servers pick for themselves.
  for (int n = 4700 + getpid() % 1000;; ++n) {
    const std::string number = std::to_string(n);
    if (access(("/tmp/.X11-unix/X" + number).c_str(), F_OK) != 0 && access(("/tmp/.X" + number + "-lock").c_str(), F_OK) != 0)
      return ":" + number;
  }
}

// ---------------------------------------------------------------------------

XvfbServer::XvfbServer(int width, int height, Millis timeout) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    error_ = "cannot make a pipe";
    return;
  }
  // Xvfb picks a free display number itself and writes it to fd 3 once it
  // accepts connections.
  std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  pid_ = Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"},
               ChildEnvironment(""), -1, fds[1], true);
  close(fds[1]);
  if (pid_ < 0) {
    close(fds[0]);
    error_ = "cannot fork for Xvfb";
    return;
  }
  auto deadline = Clock::now() + timeout;
  std::string number;
  while (number.find('\n') == std::string::npos) {
    pollfd p{fds[0], POLLIN, 0};
    int left = RemainingMs(deadline);
    if (left == 0 || poll(&p, 1, left) <= 0) {
      error_ = "Xvfb reported no display within " + std::to_string(timeout.count()) + " ms";
      break;
    }
    char buf[32];
    ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) {
      int raw = 0;
      waitpid(pid_, &raw, 0);
      pid_ = -1;
      int code = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
      error_ = code == 127 ? "Xvfb is not installed (install the xvfb package)"
                           : "Xvfb ended at start-up with status " + std::to_string(code);
      break;
    }
    number.append(buf, static_cast<size_t>(n));
  }
  close(fds[0]);
  if (!error_.empty()) return;
  number.erase(number.find('\n'));
  display_ = ":" + number;
  running_ = true;
}

void XvfbServer::Kill() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
  running_ = false;
}

void XvfbServer::Pause() {
  if (pid_ > 0) kill(pid_, SIGSTOP);
}

void XvfbServer::Resume() {
  if (pid_ > 0) kill(pid_, SIGCONT);
}

XvfbServer::~XvfbServer() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  kill(pid_, SIGCONT);  // a paused server takes the SIGTERM only once continued
  auto deadline = Clock::now() + 5s;
  while (waitpid(pid_, nullptr, WNOHANG) == 0) {
    if (RemainingMs(deadline) == 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      break;
    }
    std::this_thread::sleep_for(5ms);
  }
}

// ---------------------------------------------------------------------------

namespace {

// A connection that holds SubstructureRedirect on the root window, as a
// window manager does; null when another client holds it.
Display* TakeRedirect(const std::string& display) {
  Display* d = OpenDisplay(display);
  if (!d) return nullptr;
  // Only one client can hold the redirect: a second one gets BadAccess,
  // which the quiet error handler swallows, so the grab is checked by
  // reading the root's event masks back.
  XSelectInput(d, DefaultRootWindow(d), SubstructureRedirectMask);
  XSync(d, False);
  XWindowAttributes root{};
  if (!XGetWindowAttributes(d, DefaultRootWindow(d), &root) || !(root.your_event_mask & SubstructureRedirectMask)) {
    XCloseDisplay(d);
    return nullptr;
  }
  return d;
}

}  // namespace

UnmappingWindowManager::UnmappingWindowManager(const std::string& display) : display_(TakeRedirect(display)) {}

UnmappingWindowManager::~UnmappingWindowManager() {
  if (display_) XCloseDisplay(display_);
}

bool UnmappingWindowManager::WaitForMapRequest(Millis timeout) {
  if (!display_) return false;
  auto deadline = Clock::now() + timeout;
  for (;;) {
    while (XPending(display_) > 0) {
      XEvent e;
      XNextEvent(display_, &e);
      if (e.type == MapRequest) {
        requested_.push_back(e.xmaprequest.window);
        return true;
      }
    }
    int left = RemainingMs(deadline);
    if (left == 0) return false;
    pollfd p{ConnectionNumber(display_), POLLIN, 0};
    poll(&p, 1, left);
  }
}

void UnmappingWindowManager::MapRequestedWindows() {
  if (!display_) return;
  for (unsigned long w : requested_) XMapWindow(display_, w);
  requested_.clear();
  XSync(display_, False);
}

DroppingWindowManager::DroppingWindowManager(const std::string& display) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return;
  wakeRead_ = fds[0];
  wakeWrite_ = fds[1];
  display_ = TakeRedirect(display);
  if (display_) thread_ = std::thread([this] { Serve(); });
}

DroppingWindowManager::~DroppingWindowManager() {
  if (thread_.joinable()) {
    const char byte = 1;
    ssize_t ignored = write(wakeWrite_, &byte, 1);
    (void)ignored;
    thread_.join();
  }
  if (display_) XCloseDisplay(display_);
  if (wakeRead_ >= 0) close(wakeRead_);
  if (wakeWrite_ >= 0) close(wakeWrite_);
}

void DroppingWindowManager::Serve() {
  std::vector<Window> asked;  // the windows whose first request was dropped
  for (;;) {
    while (XPending(display_) > 0) {
      XEvent e;
      XNextEvent(display_, &e);
      if (e.type == MapRequest) {
        const Window w = e.xmaprequest.window;
        if (std::find(asked.begin(), asked.end(), w) == asked.end()) {
          asked.push_back(w);
          ++dropped_;
        } else {
          XMapWindow(display_, w);
          ++mapped_;
        }
      } else if (e.type == ConfigureRequest) {
        const XConfigureRequestEvent& r = e.xconfigurerequest;
        XWindowChanges changes{};
        changes.x = r.x;
        changes.y = r.y;
        changes.width = r.width;
        changes.height = r.height;
        changes.border_width = r.border_width;
        changes.sibling = r.above;
        changes.stack_mode = r.detail;
        XConfigureWindow(display_, r.window, static_cast<unsigned>(r.value_mask), &changes);
      }
    }
    XFlush(display_);
    pollfd p[2] = {{ConnectionNumber(display_), POLLIN, 0}, {wakeRead_, POLLIN, 0}};
    if (poll(p, 2, -1) < 0 && errno != EINTR) return;
    if (p[1].revents) return;
  }
}

namespace {

// The RECORD extension's client library, loaded when first needed: the
// tests link Xlib alone.
struct RecordLibrary {
  decltype(&XRecordQueryVersion) queryVersion = nullptr;
  decltype(&XRecordIdBaseMask) idBaseMask = nullptr;
  decltype(&XRecordAllocRange) allocRange = nullptr;
  decltype(&XRecordCreateContext) createContext = nullptr;
  decltype(&XRecordEnableContextAsync) enableContextAsync = nullptr;
  decltype(&XRecordProcessReplies) processReplies = nullptr;
  decltype(&XRecordFreeData) freeData = nullptr;
  decltype(&XRecordDisableContext) disableContext = nullptr;
  decltype(&XRecordFreeContext) freeContext = nullptr;
  bool loaded = false;
};

const RecordLibrary& Record() {
  static const RecordLibrary library = [] {
    RecordLibrary l;
    void* so = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!so) return l;
    auto take = [so](auto& f, const char* name) { f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(dlsym(so, name)); };
    take(l.queryVersion, "XRecordQueryVersion");
    take(l.idBaseMask, "XRecordIdBaseMask");
    take(l.allocRange, "XRecordAllocRange");
    take(l.createContext, "XRecordCreateContext");
    take(l.enableContextAsync, "XRecordEnableContextAsync");
    take(l.processReplies, "XRecordProcessReplies");
    take(l.freeData, "XRecordFreeData");
    take(l.disableContext, "XRecordDisableContext");
    take(l.freeContext, "XRecordFreeContext");
    l.loaded = l.queryVersion && l.idBaseMask && l.allocRange && l.createContext && l.enableContextAsync &&
               l.processReplies && l.freeData && l.disableContext && l.freeContext;
    return l;
  }();
  return library;
}

void TakeRecorded(XPointer record, XRecordInterceptData* data) {
  reinterpret_cast<MapRecord*>(record)->Take(data);
  Record().freeData(data);
}

// A 32-bit field of a request or event as the client wrote it (the same
// machine: no bytes swapped).
std::uint32_t Field(const unsigned char* p, size_t offset) {
  std::uint32_t v;
  std::memcpy(&v, p + offset, sizeof v);
  return v;
}

long SteadyMs() {
  return static_cast<long>(std::chrono::duration_cast<Millis>(Clock::now().time_since_epoch()).count());
}

}  // namespace

MapRecord::MapRecord(const std::string& display) {
  const RecordLibrary& lib = Record();
  if (!lib.loaded) {
    error_ = "no RECORD client library (libXtst.so.6, the libxtst6 package)";
    return;
  }
  control_ = OpenDisplay(display);
  Display* data = OpenDisplay(display);
  int major = 0, minor = 0;
  if (!control_ || !data || !lib.queryVersion(control_, &major, &minor)) {
    error_ = control_ && data ? "the X server has no RECORD extension" : "cannot connect to " + display;
    if (data) XCloseDisplay(data);
    return;
  }
  root_ = DefaultRootWindow(control_);
  managerAtom_ = XInternAtom(control_, "MANAGER", False);
  selectionAtom_ = XInternAtom(control_, ("WM_S" + std::to_string(DefaultScreen(control_))).c_str(), False);
  checkAtom_ = XInternAtom(control_, "_NET_SUPPORTING_WM_CHECK", False);
  idBaseMask_ = lib.idBaseMask(control_);

  // The server's clock against ours: a property change on a window of our
  // own comes back with the server's time.
  const Window own = XCreateWindow(control_, root_, 0, 0, 1, 1, 0, 0, InputOnly, nullptr, 0, nullptr);
  XSelectInput(control_, own, PropertyChangeMask);
  const long before = SteadyMs();
  XChangeProperty(control_, own, XA_WM_NAME, XA_STRING, 8, PropModeReplace, reinterpret_cast<const unsigned char*>(""), 0);
  XEvent e;
  XWindowEvent(control_, own, PropertyChangeMask, &e);
  const long after = SteadyMs();
  serverOffset_ = static_cast<std::uint32_t>(e.xproperty.time) - static_cast<std::uint32_t>((before + after) / 2);
  XDestroyWindow(control_, own);

  // Requests: ChangeWindowAttributes (2), MapWindow (8), ChangeProperty (18),
  // SetSelectionOwner (22), SendEvent (25); events: MapNotify.
  const std::pair<int, int> requests[] = {{X_ChangeWindowAttributes, X_ChangeWindowAttributes},
                                          {X_MapWindow, X_MapWindow},
                                          {X_ChangeProperty, X_ChangeProperty},
                                          {X_SetSelectionOwner, X_SetSelectionOwner},
                                          {X_SendEvent, X_SendEvent}};
  XRecordRange* ranges[std::size(requests)];
  for (size_t i = 0; i < std::size(requests); ++i) {
    ranges[i] = lib.allocRange();
    ranges[i]->core_requests.first = static_cast<unsigned char>(requests[i].first);
    ranges[i]->core_requests.last = static_cast<unsigned char>(requests[i].second);
  }
  ranges[0]->delivered_events.first = MapNotify;
  ranges[0]->delivered_events.last = MapNotify;
  XRecordClientSpec all = XRecordAllClients;
  context_ = lib.createContext(control_, XRecordFromServerTime, &all, 1, ranges, static_cast<int>(std::size(ranges)));
  for (XRecordRange* r : ranges) XFree(r);
  XSync(control_, False);
  if (!context_ || !lib.enableContextAsync(data, context_, TakeRecorded, reinterpret_cast<XPointer>(this))) {
    error_ = "the X server would not record";
    XCloseDisplay(data);
    return;
  }
  data_ = data;
  // Recording starts once the server has taken the request.
  const auto deadline = Clock::now() + 10s;
  while (!started_ && RemainingMs(deadline) > 0) Read(Millis(RemainingMs(deadline)));
  if (!started_) {
    error_ = "the X server did not start recording";
    XCloseDisplay(data_);
    data_ = nullptr;
  }
}

MapRecord::~MapRecord() {
  // The recording connection answers nothing else until the recording is
  // stopped from the other one: then what is left of it is read, to its end.
  if (data_) {
    Record().disableContext(control_, context_);
    XSync(control_, False);
    const auto deadline = Clock::now() + 5s;
    while (!ended_ && RemainingMs(deadline) > 0) Read(Millis(RemainingMs(deadline)));
    XCloseDisplay(data_);
  }
  if (control_) {
    if (context_) Record().freeContext(control_, context_);
    XCloseDisplay(control_);
  }
}

void MapRecord::Read(Millis timeout) {
  if (!data_) return;
  Record().processReplies(data_);
  pollfd p{ConnectionNumber(data_), POLLIN, 0};
  if (poll(&p, 1, static_cast<int>(timeout.count())) > 0) Record().processReplies(data_);
}

void MapRecord::Take(const void* recorded) {
  const auto* d = static_cast<const XRecordInterceptData*>(recorded);
  if (d->category == XRecordStartOfData) started_ = true;
  if (d->category == XRecordEndOfData) ended_ = true;
  if ((d->category != XRecordFromClient && d->category != XRecordFromServer) || d->data_len < 2) return;
  const unsigned char* p = d->data;
  // The server's time, as a point of the steady clock: the server's 32-bit
  // ms wrap, so the distance from now is taken in 32 bits.
  const long now = SteadyMs();
  const auto ago = static_cast<std::int32_t>(static_cast<std::uint32_t>(now) - (static_cast<std::uint32_t>(d->server_time) - serverOffset_));
  const TimePoint at = TimePoint(Millis(now - ago));
  const unsigned long client = d->id_base, window = Field(p, 4);
  if (d->category == XRecordFromServer) {
    // An event as delivered to a client: MapNotify's event and window.
    if ((p[0] & 0x7f) == MapNotify && d->data_len >= 8) entries_.push_back({kMapNotify, at, client, Field(p, 8)});
    return;
  }
  switch (p[0]) {
    case X_MapWindow:
      entries_.push_back({kMapRequest, at, client, window});
      break;
    case X_ChangeWindowAttributes: {
      // The event mask is the value of bit 11, after those of the bits below.
      const std::uint32_t mask = Field(p, 8);
      if (window != root_ || !(mask & CWEventMask) || d->data_len < 4) break;
      const size_t index = static_cast<size_t>(__builtin_popcount(mask & (CWEventMask - 1)));
      if (d->data_len * 4 >= 16 + 4 * index && (Field(p, 12 + 4 * index) & SubstructureRedirectMask))
        entries_.push_back({kRedirect, at, client, window});
      break;
    }
    case X_ChangeProperty:
      if (window == root_ && d->data_len >= 3 && Field(p, 8) == checkAtom_) entries_.push_back({kAnnounce, at, client, window});
      break;
    case X_SetSelectionOwner:
      if (d->data_len >= 3 && Field(p, 8) == selectionAtom_ && window != None)
        entries_.push_back({kAnnounce, at, client, window});
      break;
    case X_SendEvent:
      // The event follows the request's 12 bytes: a ClientMessage's type.
      if (d->data_len >= 11 && (p[12] & 0x7f) == ClientMessage && Field(p, 12 + 8) == managerAtom_)
        entries_.push_back({kAnnounce, at, client, window});
      break;
  }
}

unsigned long MapRecord::WindowTitled(const std::string& title) {
  for (const Entry& e : entries_) {
    if (e.kind != kMapRequest || (e.window & idBaseMask_) != e.client) continue;
    auto it = std::find_if(names_.begin(), names_.end(), [&](const auto& n) { return n.first == e.window; });
    if (it == names_.end()) {
      // WM_NAME as it stands, of whatever encoding (the window library
      // writes it in UTF-8).
      XTextProperty name{};
      std::string found;
      if (XGetWMName(control_, e.window, &name) && name.value && name.format == 8)
        found.assign(reinterpret_cast<const char*>(name.value), name.nitems);
      if (name.value) XFree(name.value);
      it = names_.insert(names_.end(), {e.window, found});
    }
    if (it->second == title) return e.window;
  }
  return 0;
}

std::vector<MapRecord::TimePoint> MapRecord::Asks(unsigned long window) const {
  std::vector<TimePoint> out;
  for (const Entry& e : entries_)
    if (e.kind == kMapRequest && e.window == window && (window & idBaseMask_) == e.client) out.push_back(e.at);
  return out;
}

std::vector<MapRecord::TimePoint> MapRecord::Grants(unsigned long window) const {
  std::vector<TimePoint> out;
  for (const Entry& e : entries_)
    if (e.kind == kMapRequest && e.window == window && (window & idBaseMask_) != e.client) out.push_back(e.at);
  return out;
}

bool MapRecord::MappedAt(unsigned long window, TimePoint& at) const {
  for (const Entry& e : entries_)
    if (e.kind == kMapNotify && e.window == window) {
      at = e.at;
      return true;
    }
  return false;
}

bool MapRecord::First(Kind kind, TimePoint& at) const {
  for (const Entry& e : entries_)
    if (e.kind == kind) {
      at = e.at;
      return true;
    }
  return false;
}

bool MapRecord::RedirectedAt(TimePoint& at) const { return First(kRedirect, at); }
bool MapRecord::AnnouncedAt(TimePoint& at) const { return First(kAnnounce, at); }

bool WaitUntilAsleep(pid_t pid, Millis quiet, Millis timeout) {
  auto deadline = Clock::now() + timeout;
  long last = ContextSwitches(pid);
  auto since = Clock::now();
  while (last >= 0) {
    std::this_thread::sleep_for(Millis(std::min<long>(20, quiet.count())));
    const long now = ContextSwitches(pid);
    if (now != last) {
      last = now;
      since = Clock::now();
    } else if (Clock::now() - since >= quiet) {
      return true;
    }
    if (RemainingMs(deadline) == 0) return false;
  }
  return false;
}

long WakeUpsOver(pid_t pid, Millis span) {
  const long before = ContextSwitches(pid);
  std::this_thread::sleep_for(span);
  const long after = ContextSwitches(pid);
  return before < 0 || after < 0 ? -1 : after - before;
}

// ---------------------------------------------------------------------------

bool FindWindow(const std::string& display, const std::string& title, unsigned long& id, Millis timeout) {
  std::string pattern = "^";
  for (char c : title) {
    if (std::strchr("\\^$.|?*+()[]{}", c)) pattern += '\\';
    pattern += c;
  }
  pattern += "$";
  auto deadline = Clock::now() + timeout;
  for (;;) {
    std::string out;
    if (RunCommand({"xdotool", "search", "--onlyvisible", "--name", pattern}, display, &out, 5s) == 0) {
      unsigned long found = std::strtoul(out.c_str(), nullptr, 10);
      if (found != 0) {
        id = found;
        return true;
      }
    }
    if (RemainingMs(deadline) == 0) return false;
    std::this_thread::sleep_for(Millis(std::min(RemainingMs(deadline), 50)));
  }
}

bool FocusWindow(const std::string& display, unsigned long id, Millis timeout) {
  // A window that is still being mapped refuses the focus: try again.
  auto deadline = Clock::now() + timeout;
  for (;;) {
    if (RunCommand({"xdotool", "windowfocus", "--sync", std::to_string(id)}, display, nullptr, 5s) == 0) return true;
    if (RemainingMs(deadline) == 0) return false;
    std::this_thread::sleep_for(Millis(std::min(RemainingMs(deadline), 50)));
  }
}

namespace {

// The code points of a UTF-8 text (malformed bytes are skipped).
std::vector<unsigned long> CodePoints(const std::string& text) {
  std::vector<unsigned long> out;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > text.size()) {
      ++i;
      continue;
    }
    unsigned long cp = n == 1 ? c : c & (0x7f >> n);
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
    out.push_back(cp);
    i += n;
  }
  return out;
}

// xdotool types a character that the keyboard map lacks by mapping it onto
// a spare key for the moment of the key press and mapping it back at once;
// a program that reads its events late then looks the key up in the map
// restored, and the key is lost. So the characters beyond ASCII are mapped
// onto spare keys first, for good (the X server is the test's own), and
// xdotool finds them there.
bool MapCharacters(const std::string& display, const std::string& text) {
  std::vector<KeySym> wanted;
  for (unsigned long cp : CodePoints(text))
    if (cp >= 0x80) wanted.push_back(cp < 0x100 ? cp : 0x01000000 | cp);
  if (wanted.empty()) return true;
  Display* d = OpenDisplay(display);
  if (!d) return false;
  int minCode = 0, maxCode = 0, perCode = 0;
  XDisplayKeycodes(d, &minCode, &maxCode);
  KeySym* map = XGetKeyboardMapping(d, static_cast<KeyCode>(minCode), maxCode - minCode + 1, &perCode);
  bool ok = map != nullptr;
  auto mapped = [&](KeySym ks) {
    for (int i = 0; i < (maxCode - minCode + 1) * perCode; ++i)
      if (map[i] == ks) return true;
    return false;
  };
  for (KeySym ks : wanted) {
    if (!ok || mapped(ks)) continue;
    int spare = -1;
    for (int code = maxCode; code >= minCode && spare < 0; --code) {
      bool empty = true;
      for (int k = 0; k < perCode; ++k) empty = empty && map[(code - minCode) * perCode + k] == NoSymbol;
      if (empty) spare = code;
    }
    if (spare < 0) {
      ok = false;
      break;
    }
    std::vector<KeySym> syms(static_cast<size_t>(perCode), NoSymbol);
    syms[0] = ks;
    if (perCode > 1) syms[1] = ks;
    XChangeKeyboardMapping(d, spare, perCode, syms.data(), 1);
    for (int k = 0; k < perCode; ++k) map[(spare - minCode) * perCode + k] = syms[static_cast<size_t>(k)];
  }
  if (map) XFree(map);
  XSync(d, False);
  XCloseDisplay(d);
  return ok;
}

}  // namespace

bool TypeText(const std::string& display, const std::string& text) {
  return MapCharacters(display, text) && RunCommand({"xdotool", "type", "--delay", "30", "--", text}, display) == 0;
}

bool TypeTextFast(const std::string& display, const std::string& text, int delayMs) {
  return MapCharacters(display, text) &&
         RunCommand({"xdotool", "type", "--delay", std::to_string(delayMs), "--", text}, display, nullptr, 60s) == 0;
}

bool PressKeys(const std::string& display, const std::vector<std::string>& keys) {
  std::vector<std::string> argv = {"xdotool", "key", "--delay", "30"};
  argv.insert(argv.end(), keys.begin(), keys.end());
  return RunCommand(argv, display) == 0;
}

bool ResizeWindow(const std::string& display, unsigned long id, int width, int height) {
  return RunCommand({"xdotool", "windowsize", std::to_string(id), std::to_string(width), std::to_string(height)},
                    display) == 0;
}

bool CloseWindow(const std::string& display, unsigned long id) {
  Display* d = OpenDisplay(display);
  if (!d) return false;
  XEvent ev{};
  ev.xclient.type = ClientMessage;
  ev.xclient.window = id;
  ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  ev.xclient.data.l[1] = CurrentTime;
  Status sent = XSendEvent(d, id, False, NoEventMask, &ev);
  XSync(d, False);
  XCloseDisplay(d);
  return sent != 0;
}

bool DestroyWindow(const std::string& display, unsigned long id) {
  Display* d = OpenDisplay(display);
  if (!d) return false;
  XDestroyWindow(d, id);
  XSync(d, False);
  XCloseDisplay(d);
  return true;
}


namespace {

// The number after `key` on a line of a /proc status file, or -1.
long StatusField(const std::string& path, const char* key) {
  FILE* f = std::fopen(path.c_str(), "r");
  if (!f) return -1;
  long value = -1;
  char line[256];
  const size_t n = std::strlen(key);
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, key, n) == 0) {
      value = std::strtol(line + n, nullptr, 10);
      break;
    }
  std::fclose(f);
  return value;
}

}  // namespace

std::string WithoutSanitizerNote(const std::string& text) {
  static const std::string kRule(53, '-');
  const std::string head = kRule + "\nSuppressions used:\n";
  const size_t start = text.find(head);
  if (start == std::string::npos) return text;
  size_t end = text.find(kRule + "\n", start + head.size());
  if (end == std::string::npos) return text;
  end += kRule.size() + 1;
  if (end < text.size() && text[end] == '\n') ++end;
  return text.substr(0, start) + text.substr(end);
}

std::vector<pid_t> ProcessesWithEnvironment(const std::string& entry) {
  std::vector<pid_t> out;
  DIR* proc = opendir("/proc");
  if (!proc) return out;
  while (dirent* e = readdir(proc)) {
    const pid_t pid = static_cast<pid_t>(std::strtol(e->d_name, nullptr, 10));
    if (pid <= 0 || pid == getpid()) continue;
    FILE* f = std::fopen((std::string("/proc/") + e->d_name + "/environ").c_str(), "rb");
    if (!f) continue;
    std::string all;
    char buf[4096];
    size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) all.append(buf, n);
    std::fclose(f);
    for (size_t at = 0; at < all.size();) {
      const size_t end = std::min(all.find('\0', at), all.size());
      if (all.compare(at, end - at, entry) == 0) {
        out.push_back(pid);
        break;
      }
      at = end + 1;
    }
  }
  closedir(proc);
  return out;
}

long ContextSwitches(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* dir = opendir(tasks.c_str());
  if (!dir) return -1;
  long total = 0;
  bool any = false;
  while (dirent* e = readdir(dir)) {
    if (e->d_name[0] == '.') continue;
    const std::string status = tasks + "/" + e->d_name + "/status";
    const long voluntary = StatusField(status, "voluntary_ctxt_switches:");
    const long involuntary = StatusField(status, "nonvoluntary_ctxt_switches:");
    if (voluntary < 0 || involuntary < 0) continue;  // the thread has just ended
    total += voluntary + involuntary;
    any = true;
  }
  closedir(dir);
  return any ? total : -1;
}

long ResidentKb(pid_t pid) { return StatusField("/proc/" + std::to_string(pid) + "/status", "VmRSS:"); }

bool TakeScreenshot(const std::string& display, unsigned long id, Screenshot& shot, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  std::string data;
  int status = RunCommand({"xwd", "-id", Hex(id), "-silent"}, display, &data);
  if (status != 0) return fail(status == 127 ? "xwd is not installed (x11-apps)" : "xwd failed");
  // The XWD format: a header of big-endian 32-bit fields, the window name,
  // the colour map, then the pixels row by row.
  auto field = [&](size_t i) -> std::uint32_t {
    const auto* p = reinterpret_cast<const unsigned char*>(data.data()) + 4 * i;
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
  };
  if (data.size() < 100) return fail("xwd wrote too little");
  std::uint32_t headerSize = field(0), format = field(2), width = field(4), height = field(5);
  std::uint32_t byteOrder = field(7), bitsPerPixel = field(11), bytesPerLine = field(12);
  std::uint32_t redMask = field(14), greenMask = field(15), blueMask = field(16), colours = field(19);
  // 32 bits a pixel; 24 when windows of other visuals lie over the window
  // (xwd then reads the screen's composite).
  if (format != 2 || (bitsPerPixel != 32 && bitsPerPixel != 24)) return fail("xwd picture is not a 24- or 32-bit ZPixmap");
  const size_t pixelBytes = bitsPerPixel / 8;
  size_t offset = headerSize + static_cast<size_t>(colours) * 12;
  if (data.size() < offset + static_cast<size_t>(bytesPerLine) * height) return fail("xwd picture is cut short");
  auto shiftOf = [](std::uint32_t mask) {
    int s = 0;
    while (mask && !(mask & 1)) mask >>= 1, ++s;
    return s;
  };
  int rs = shiftOf(redMask), gs = shiftOf(greenMask), bs = shiftOf(blueMask);
  shot.width = static_cast<int>(width);
  shot.height = static_cast<int>(height);
  shot.pixels.assign(static_cast<size_t>(width) * height, 0);
  for (std::uint32_t y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const unsigned char*>(data.data()) + offset + static_cast<size_t>(y) * bytesPerLine;
    for (std::uint32_t x = 0; x < width; ++x) {
      const unsigned char* p = row + pixelBytes * x;
      std::uint32_t v = 0;
      for (size_t k = 0; k < pixelBytes; ++k) v |= std::uint32_t{p[k]} << (8 * (byteOrder == 0 ? k : pixelBytes - 1 - k));
      std::uint32_t r = (v & redMask) >> rs, g = (v & greenMask) >> gs, b = (v & blueMask) >> bs;
      shot.pixels[static_cast<size_t>(y) * width + x] = (r << 16) | (g << 8) | b;
    }
  }
  return true;
}

}  // namespace xtest
