// window_benchmark: the CPU that a window uses while a program waits for a
// key. It draws a screen, then runs the entry loop of the programs (cursor
// drawn, PfINKEY24, cursor erased) for a few seconds and reports the CPU
// time of the process as a share of one core. A wait with no key sleeps
// until an event comes, so the run is ended as a user's SIGTERM ends it: the
// wait throws WindowClosed.
//
//   window_benchmark [SECONDS]     (default 5; needs a display, e.g. xvfb-run -a)
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "runtime/runtime.h"
#include "runtime/window_backend.h"

namespace {

struct Cpu {
  double user = 0, system = 0;
};

Cpu CpuNow() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return Cpu{static_cast<double>(u.ru_utime.tv_sec) + u.ru_utime.tv_usec / 1e6,
             static_cast<double>(u.ru_stime.tv_sec) + u.ru_stime.tv_usec / 1e6};
}

void Usage(std::FILE* to) {
  std::fprintf(to,
               "usage: window_benchmark [SECONDS]\n"
               "Opens a window (it needs a display, e.g. xvfb-run -a), draws a screen like a main menu and\n"
               "runs the programs' entry loop for SECONDS (default 5), then reports the CPU time the process\n"
               "used as a share of one core, and how often the wait for a key returned.\n");
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 5.0;
  if (argc > 1) {
    const std::string a = argv[1];
    if (a == "-h" || a == "--help") {
      Usage(stdout);
      return 0;
    }
    char* end = nullptr;
    seconds = std::strtod(argv[1], &end);
    if (argc > 2 || end == argv[1] || *end != '\0' || !(seconds > 0 && seconds <= 86400)) {
      Usage(stderr);
      return 2;
    }
  }
  WindowBackend window("window_benchmark");
  SetRuntime(&window);
  FE_SETFONTNAME("ｺﾞｼｯｸ");
  FE_SETFONTSIZE(16);
  FE_SETDRAWWIDTH(3);
  // A screen like a main menu: a panel and rows of text.
  PsLINE(22, 10, 1, 1320, 600, 15, 2, 10);
  FE_SETFONTBOLD(-1);
  for (int i = 0; i < 8; ++i) PsSYMBOL40(44, 120 + 60.0f * i, 2, 3, i % 2 ? 15 : 13, std::to_string(i + 1) + "　平方根の加減");
  FE_SETFONTBOLD(0);
  PsSYMBOL40(816, 648, 1, 1, 0, "番号を入力して下さい。");
  PsSYMBOL40(1008, 648, 1, 1, 0, "入力");
  window.Present();

  using Clock = std::chrono::steady_clock;
  auto start = Clock::now();
  Cpu cpuStart = CpuNow();
  long polls = 0, keys = 0;
  long presentsStart = window.Presents();
  // Ends the waiting as SIGTERM from outside would, SECONDS from now.
  std::thread([seconds] {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    kill(getpid(), SIGTERM);
  }).detach();
  try {
    while (true) {
      PsCIRCLE(1064, 656, 4, 5, 0, 0, 1, 5);
      std::string key = PfINKEY24();
      PsCIRCLE(1064, 656, 4, 15, 0, 0, 1, 15);
      ++polls;
      if (!key.empty()) ++keys;
    }
  } catch (const WindowClosed&) {
  }
  double wall = std::chrono::duration<double>(Clock::now() - start).count();
  Cpu end = CpuNow();
  double user = end.user - cpuStart.user, system = end.system - cpuStart.system;
  std::printf("waited %.2f s: CPU %.3f s (user %.3f, system %.3f) = %.2f%% of one core; %ld polls (%.0f per second), "
              "%ld keys, %ld presents, display list %zu operations\n",
              wall, user + system, user, system, 100 * (user + system) / wall, polls, polls / wall, keys,
              window.Presents() - presentsStart, window.DisplayListSize());
  SetRuntime(nullptr);
  return 0;
}
