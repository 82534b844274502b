// The benchmark tools as their user meets them: --help answers at once on
// standard output and writes nothing; the program benchmark gets through
// windows it cannot watch, and whatever way it ends, leaves no process it
// started behind (its X servers, the programs and what they started, in
// their process group or out of it).
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <cairo.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "files.h"
#include "xvfb.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A folder of its own for a test, removed with the object.
struct TempDir {
  fs::path path;
  explicit TempDir(const std::string& name)
      : path(fs::temp_directory_path() / ("sr_bench_" + name + "_" + std::to_string(::getpid()))) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
};

bool Waited(const std::function<bool()>& done, Clock::duration timeout) {
  for (Clock::time_point end = Clock::now() + timeout; Clock::now() < end; std::this_thread::sleep_for(10ms))
    if (done()) return true;
  return done();
}

TEST(BenchmarkTools, HelpAnswersAtOnceAndWritesNothing) {
  struct Case {
    const char* tool;
    std::vector<const char*> mentions;  // besides "usage: TOOL"
  } cases[] = {
      {"typeset_benchmark", {"screens", "renders"}},
      {"window_benchmark", {"SECONDS"}},
      {"program_benchmark",
       {"--runs", "--starts", "--shots", "--walks", "--waits", "--no-walk", "--dry-run", "--size", "--walk-keys"}},
      {"headless_runner", {"--keys", "--long"}},
  };
  TempDir dir("help");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    const std::string tool = std::string(SR_BINARY_DIR) + "/" + c.tool;
    if (!fs::exists(tool)) continue;  // program_benchmark wants the DAMAGE and XTEST headers
    fs::path work = dir.path / c.tool;
    fs::create_directories(work);
    // No display: a tool that opened a window instead would fail.
    const std::string command = "cd " + work.string() + " && env -u DISPLAY " + tool + " --help > ../out 2> ../err";
    Clock::time_point start = Clock::now();
    int rc = std::system(command.c_str());
    EXPECT_LT(Clock::now() - start, 3s);
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << rc;
    std::string out = ReadFile(dir.path / "out");
    EXPECT_EQ(out.rfind(std::string("usage: ") + c.tool, 0), 0u) << out;
    for (const char* m : c.mentions) EXPECT_NE(out.find(m), std::string::npos) << m;
    EXPECT_EQ(ReadFile(dir.path / "err"), "");
    EXPECT_TRUE(fs::is_empty(work));
  }
}

// A tool of the build run from `dir` with `args`, and no display: its exit
// status (-1 when it did not exit), standard output and standard error.
struct ToolRun {
  int status = -1;
  std::string out, err;
};
ToolRun RunToolIn(const TempDir& dir, const std::string& tool, const std::string& args) {
  const std::string command = "cd " + dir.path.string() + " && env -u DISPLAY " + SR_BINARY_DIR + "/" + tool + " " +
                              args + " > out.txt 2> err.txt";
  const int rc = std::system(command.c_str());
  return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, ReadFile(dir.path / "out.txt"), ReadFile(dir.path / "err.txt")};
}

// The typeset benchmark refuses, with one line and before it times
// anything, a picture it could not write (status 1) and counts it cannot use.
TEST(BenchmarkTools, TypesetBenchmarkRefusesWhatItCannotDo) {
  struct Case {
    const char* args;
    int status;
    const char* says;
  } cases[] = {
      {"/nonexistent/folder/out.png", 1, "cannot write /nonexistent/folder/out.png: "},
      {". 10 10", 1, "cannot write .: "},
      {"out.png 0", 2, "screens wants a whole number from 1 to 100000000, not 0"},
      {"out.png 10 2x", 2, "renders wants a whole number from 1 to 100000000, not 2x"},
      {"out.png 1 1 1", 2, "three arguments at most"},
      {"--fast", 2, "unknown option --fast"},
  };
  TempDir dir("typeset");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const ToolRun run = RunToolIn(dir, "typeset_benchmark", c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_TRUE(OneLineSaying(run.err, "typeset_benchmark: ", c.says));
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(fs::exists(dir.path / "out.png"));
  }
}

// The program benchmark refuses a count or a time it cannot use, with one
// line, before it starts anything.
TEST(BenchmarkTools, ProgramBenchmarkRefusesCountsItCannotUse) {
  if (!fs::exists(std::string(SR_BINARY_DIR) + "/program_benchmark")) GTEST_SKIP() << "program_benchmark is not built";
  struct Case {
    const char* args;
    const char* says;
  } cases[] = {
      {"--runs abc", "--runs wants a whole number of 1 or more, not abc"},
      {"--runs 0", "--runs wants a whole number of 1 or more, not 0"},
      {"--keys -2", "--keys wants a whole number of 1 or more, not -2"},
      {"--quiet 20", "--quiet wants a whole number of 50 or more, not 20"},
      {"--starts 3x", "--starts wants a whole number of 0 or more, not 3x"},
      {"--runs 12345678901", "not 12345678901"},
      {"--sample 0.1", "--sample wants seconds from 0.2 to 3600, not 0.1"},
      {"--sample 2s", "not 2s"},
  };
  TempDir dir("counts");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const ToolRun run = RunToolIn(dir, "program_benchmark", c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(OneLineSaying(run.err, "program_benchmark: ", c.says));
    EXPECT_EQ(run.out, "");
  }
}

// The window benchmark's wait never returns without a key: it ends the wait
// itself after its seconds and reports on a wait that did not wake.
TEST(BenchmarkTools, WindowBenchmarkEndsAfterItsSeconds) {
  const std::string tool = std::string(SR_BINARY_DIR) + "/window_benchmark";
  xtest::XvfbServer x;
  ASSERT_TRUE(x.Running()) << x.Error();
  std::string out;
  Clock::time_point start = Clock::now();
  EXPECT_EQ(xtest::RunCommand({tool, "1"}, x.Display(), &out, 20s), 0) << out;
  EXPECT_GE(Clock::now() - start, 1s);
  EXPECT_EQ(out.rfind("waited 1.", 0), 0u) << out;
  EXPECT_NE(out.find(" 0 polls"), std::string::npos) << out;
}

// ---------------------------------------------------------------------------
// The program benchmark, run against small stand-ins for the programs.

using Strings = std::vector<std::string>;

const std::string kBenchmark = std::string(SR_BINARY_DIR) + "/program_benchmark";
const std::string kBareWindow = std::string(SR_BINARY_DIR) + "/bare_window";

// The children of a process: their ids and names.
std::vector<std::pair<pid_t, std::string>> ChildrenOf(pid_t parent) {
  std::vector<std::pair<pid_t, std::string>> children;
  for (const auto& e : fs::directory_iterator("/proc")) {
    const std::string name = e.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::string stat = ReadFile(e.path() / "stat");
    size_t open = stat.find('('), close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos || std::atoi(stat.c_str() + close + 4) != parent) continue;
    children.emplace_back(std::atoi(name.c_str()), stat.substr(open + 1, close - open - 1));
  }
  return children;
}

// The processes whose parent is this one: what is left of a run, given to
// this test as their subreaper. They are ended, so that a failure leaves
// nothing either.
std::vector<std::string> Leftovers() {
  std::vector<std::string> left;
  for (const auto& [child, name] : ChildrenOf(::getpid())) {
    left.push_back(std::to_string(child) + " " + name);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  return left;
}

class ProgramBenchmark : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(kBenchmark)) GTEST_SKIP() << "program_benchmark is not built";
    if (std::system("command -v Xvfb > /dev/null") != 0) GTEST_SKIP() << "no Xvfb";
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    std::ofstream(Path("waits")) << "# no ways to waits: the stand-ins have none\n";
  }
  void TearDown() override { prctl(PR_SET_CHILD_SUBREAPER, 0); }

  // A stand-in for a program in the folder of the run: a shell script.
  void Script(const std::string& name, const std::string& body) {
    fs::path path = dir.path / name;
    std::ofstream(path) << "#!/bin/sh\n" << body;
    fs::permissions(path, fs::perms::owner_all);
  }
  fs::path Path(const std::string& name) const { return dir.path / name; }

  // Starts the benchmark on the folder's programs, quick settings, a line
  // for each start; without a walk unless `walks` names the key scripts, and
  // with the ways to the waits of the folder's file `waits`.
  void Start(std::vector<std::string> programs, const std::string& walks = "", const Strings& options = {}) {
    std::vector<std::string> args = {kBenchmark, "--bin", dir.path.string(), "--runs", "1", "--keys", "1",
                                     "--sample", "0.2", "--quiet", "50", "--verbose", "--waits", Path("waits").string()};
    args.insert(args.end(), options.begin(), options.end());
    if (walks.empty()) args.push_back("--no-walk");
    else args.insert(args.end(), {"--walks", walks});
    args.insert(args.end(), programs.begin(), programs.end());
    const std::string out = (dir.path / "output").string();
    pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      std::freopen(out.c_str(), "w", stdout);
      dup2(1, 2);
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
  }
  // Waits for the benchmark to end: true with its wait status.
  bool Wait(int& status, Clock::duration timeout = 90s) {
    bool ended = Waited([&] { return waitpid(pid, &status, WNOHANG) == pid; }, timeout);
    if (!ended) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    return ended;
  }
  std::string Output() const { return ReadFile(dir.path / "output"); }
  // The windows passed over in the first run of a subject (-1 without a line for it).
  int Passed(const std::string& subject) const {
    std::istringstream lines(Output());
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      std::string run, number, name;
      if (!(words >> run >> number >> name) || run != "run" || number != "1" || name != subject) continue;
      size_t at = line.rfind(", ");
      return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + 2);
    }
    return -1;
  }

  TempDir dir{::testing::UnitTest::GetInstance()->current_test_info()->name()};
  pid_t pid = -1;
};

// Each way a start can fail ends everything it started, the stand-in's
// children in its process group and out of it.
TEST_F(ProgramBenchmark, EndsEveryChildWhenAStartFails) {
  const std::string children = "sleep 300 &\nsetsid sleep 300 &\n";
  struct Case {
    const char* name;
    std::string script;  // the bare window's stand-in; none when empty
    const char* error;
  } cases[] = {
      {"missing", "", "cannot start "},
      {"fails", children + "exit 3\n", "ended with status 3 before its first screen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(Path("bare_window"));
    if (!c.script.empty()) Script("bare_window", c.script);
    Start({"nosuch"});
    int status = 0;
    ASSERT_TRUE(Wait(status)) << Output();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_NE(Output().find(c.error), std::string::npos) << Output();
    EXPECT_NE(Output().find("cannot start " + Path("nosuch").string()), std::string::npos) << Output();
    EXPECT_EQ(Leftovers(), Strings{});
  }
}

// With --size the program is measured in a window of that size once it has
// settled at its menu: the walk and the waits after it are drawn at it (the
// menu's picture, taken at the start, at the size the window opens with).
// With --walk-keys each key of the walk has a line: its place, the keys that
// lead to it and its key to last drawing. A size the screen cannot hold is
// refused before anything starts.
TEST_F(ProgramBenchmark, MeasuresAtTheSizeAskedForAndListsEveryKeyOfTheWalk) {
  for (const char* size : {"0x5", "1920x", "1920x1080x", "4000x1000"}) {
    SCOPED_TRACE(size);
    std::string out;
    EXPECT_EQ(xtest::RunCommand({"/bin/sh", "-c", kBenchmark + " --size " + size + " --dry-run 2>&1"}, "", &out, 10s), 2)
        << out;
    EXPECT_NE(out.find("--size wants WIDTHxHEIGHT within 3840x2160"), std::string::npos) << out;
  }
  fs::create_symlink(kBareWindow, Path("bare_window"));
  fs::create_symlink(kBareWindow, Path("floor"));
  // The walk is its keys less the final phrase: 1 Enter 2 Enter k 3 Enter.
  std::ofstream(Path("walks")) << "floor 12:00:00 1\\n2\\nk3\\n9\\n\n";
  fs::create_directories(Path("shots"));
  Start({"floor"}, Path("walks").string(), {"--size", "1920x1080", "--walk-keys", "--shots", Path("shots").string()});
  int status = 0;
  ASSERT_TRUE(Wait(status)) << Output();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Output();
  EXPECT_NE(Output().find("the window at 1920x1080 after start-up"), std::string::npos) << Output();
  auto sizeOf = [&](const std::string& shot) {
    cairo_surface_t* png = cairo_image_surface_create_from_png(Path("shots/" + shot).c_str());
    const std::string size = std::to_string(cairo_image_surface_get_width(png)) + "x" +
                             std::to_string(cairo_image_surface_get_height(png));
    cairo_surface_destroy(png);
    return size;
  };
  EXPECT_EQ(sizeOf("floor-menu.png"), "1440x720");
  EXPECT_EQ(sizeOf("floor-after-walk.png"), "1920x1080");
  const char* places[] = {"1", "1\\n", "1\\n2", "1\\n2\\n", "2\\nk", "2\\nk3", "2\\nk3\\n"};
  const std::string out = Output();
  const size_t listing = out.find("floor\n");
  ASSERT_NE(listing, std::string::npos) << out;
  for (size_t i = 0; i < std::size(places); ++i) {
    std::ostringstream line;
    line << "\n    " << std::setw(4) << i + 1 << " " << std::left << std::setw(20) << places[i] << " ";
    const size_t at = out.find(line.str(), listing);
    ASSERT_NE(at, std::string::npos) << line.str() << "\n" << out;
    // The key's time: a median and its range over the one run.
    EXPECT_NE(out[at + line.str().size()], '-') << out.substr(at, 60);
  }
  EXPECT_EQ(out.find("\n       8 ", listing), std::string::npos) << out;
  EXPECT_EQ(Leftovers(), Strings{});
}

// A walk or a way to a wait that is no sound key script, holds a key that
// cannot be typed or leads to no kind of wait, and a file of them that
// cannot be read, end the benchmark before it starts anything.
TEST_F(ProgramBenchmark, ReadsTheKeyScriptsFirst) {
  struct Case {
    const char* file;  // the one that is wrong; the other holds nothing of the program
    const char* line;
    const char* message;
  } cases[] = {
      {"walks", "floor 12:00:00 12\\q", "line 2, the keys: position 3: unknown escape \\q"},
      {"walks", "floor 12:00:00 1\\n\\f", "line 2, the keys: key 3, \\x0C, cannot be typed here"},
      {"walks", "floor 12:00:00 １\\n", "line 2, the keys: key 1, １, cannot be typed here"},
      {"waits", "floor sub-menu 1\\n\\q", "line 2, the keys: position 4: unknown escape \\q"},
      {"waits", "floor entry １２", "line 2, the keys: key 1, １, cannot be typed here"},
      {"waits", "floor menu 8\\n", "line 2: menu is no kind of wait to lead to (sub-menu, any-key, next-step, entry)"},
      {"waits", "floor sub-menu", "line 2: wants the program, the kind of wait and its keys"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const bool walks = std::string(c.file) == "walks";
    std::ofstream(Path("walks")) << "# floor\n" << (walks ? c.line : "") << "\n";
    std::ofstream(Path("waits")) << "# floor\n" << (walks ? "" : c.line) << "\n";
    Start({"floor"}, Path("walks").string());
    int status = 0;
    ASSERT_TRUE(Wait(status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
    EXPECT_EQ(Output(), "program_benchmark: " + Path(c.file).string() + ", " + c.message + "\n");
  }
  fs::remove(Path("waits"));
  Start({"floor"}, Path("walks").string());
  int status = 0;
  ASSERT_TRUE(Wait(status));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
  EXPECT_EQ(Output(), "program_benchmark: cannot read " + Path("waits").string() + "\n");
}

// Stopped by a signal, or its X server gone from under it, mid-start.
TEST_F(ProgramBenchmark, EndsEveryChildWhenStopped) {
  Script("bare_window", "sleep 300 &\nsetsid sleep 300 &\ntouch \"$0.started\"\nexec sleep 300\n");
  struct Case {
    const char* name;
    int signal;  // sent to the benchmark, which then ends by it; 0: its X server is ended, and it with status 1
    const char* message;
  } cases[] = {
      {"SIGTERM", SIGTERM, "stopped by a signal"},
      {"SIGINT", SIGINT, "stopped by a signal"},
      {"the X server ended", 0, "lost the connection to an X server"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(Path("bare_window.started"));
    Start({"nosuch"});
    ASSERT_TRUE(Waited([&] { return fs::exists(Path("bare_window.started")); }, 30s)) << Output();
    if (c.signal) {
      kill(pid, c.signal);
    } else {
      for (const auto& [child, name] : ChildrenOf(pid))
        if (name == "Xvfb") kill(child, SIGTERM);
    }
    int status = 0;
    ASSERT_TRUE(Wait(status, 30s));
    if (c.signal) EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
    else EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_NE(Output().find(c.message), std::string::npos) << Output();
    EXPECT_EQ(Leftovers(), Strings{});
  }
}

// Windows that cannot be watched, an input-only one (as a bus launcher
// makes) and one gone before it is asked for, are passed over: the run goes
// on to its end.
TEST_F(ProgramBenchmark, PassesOverWindowsItCannotWatch) {
  Script("bare_window", "echo \"$DISPLAY\" > \"$0.display\"\n"
                        "while [ ! -e \"$0.windows\" ]; do sleep 0.01; done\n"
                        "exec " + kBareWindow + "\n");
  fs::create_symlink(kBareWindow, Path("floor"));
  Start({"floor"});
  std::string display;
  ASSERT_TRUE(Waited([&] { return !(display = ReadFile(Path("bare_window.display"))).empty(); }, 30s)) << Output();
  display.pop_back();  // the line break
  Display* x = XOpenDisplay(display.c_str());
  ASSERT_NE(x, nullptr) << display;
  // Kept when this connection closes.
  XSetCloseDownMode(x, RetainPermanent);
  XSetWindowAttributes none{};
  XCreateWindow(x, DefaultRootWindow(x), 0, 0, 1, 1, 0, 0, InputOnly, CopyFromParent, 0, &none);
  XDestroyWindow(x, XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 10, 10, 0, 0, 0));
  XCloseDisplay(x);
  std::ofstream(Path("bare_window.windows")) << "made\n";
  int status = 0;
  ASSERT_TRUE(Wait(status)) << Output();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Output();
  EXPECT_EQ(Passed("bare"), 2) << Output();
  EXPECT_NE(Output().find("bare_window\n  start to complete menu"), std::string::npos) << Output();
  EXPECT_NE(Output().find("floor\n  start to complete menu"), std::string::npos) << Output();
  EXPECT_EQ(Leftovers(), Strings{});
}

// The bare window started with a bus to launch, as a desktop's session may
// give it: the launcher's input-only window is passed over, and the
// launcher and the bus it starts in a session of their own are ended.
TEST_F(ProgramBenchmark, EndsTheBusLauncherOfAProgram) {
  if (!fs::exists("/usr/bin/dbus-launch")) GTEST_SKIP() << "no dbus-launch (dbus-x11)";
  Script("bare_window", "DBUS_SESSION_BUS_ADDRESS=autolaunch: exec " + kBareWindow + "\n");
  fs::create_symlink(kBareWindow, Path("floor"));
  Start({"floor"});
  int status = 0;
  ASSERT_TRUE(Wait(status)) << Output();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Output();
  // The launcher's window came, and went by.
  EXPECT_EQ(Passed("bare"), 1) << Output();
  EXPECT_EQ(Passed("floor"), 0) << Output();
  EXPECT_EQ(Leftovers(), Strings{});
}

}  // namespace
