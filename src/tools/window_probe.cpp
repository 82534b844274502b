// window_probe: opens the real window, draws a few primitives and a
// Japanese text at known places, and reports on stdout what it gets:
//
//   window W H        the window's size in pixels, once the picture is shown
//                     (again after each change of size, once shown)
//   key HH [HH ...]   each key PfINKEY24 returns, as its bytes in hexadecimal
//   list N            the number of operations the window keeps (after each key)
//   closed            the window was closed (exit status 0)
//
// Between keys it blinks an entry cursor as the programs do. With "idle" as
// its second argument it idles instead, as the error screen does, taking no
// keys. With "stall" it first draws the cursor on and on without taking keys,
// like a program busy with a long computation, until it gets SIGUSR1; then
// it takes keys as usual. The window test drives it with xdotool.
//
//   window_probe [TITLE [idle|stall]]     (needs a display)
#include <signal.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "runtime/runtime.h"
#include "runtime/window_backend.h"

namespace {

// Draws the cursor on and off until SIGUSR1 comes (blocked from the start,
// so that one sent early is not lost).
void StallUntilSignalled(const sigset_t& wake) {
  const timespec pause{0, 1000000};
  for (;;) {
    PsCIRCLE(1064, 656, 4, 5, 0, 0, 1, 5);
    PsCIRCLE(1064, 656, 4, 15, 0, 0, 1, 15);
    if (sigtimedwait(&wake, nullptr, &pause) == SIGUSR1) return;
  }
}

void Usage(std::FILE* to) {
  std::fprintf(to,
               "usage: window_probe [TITLE [idle|stall]]\n"
               "Opens a window titled TITLE (default window_probe; it needs a display, e.g. xvfb-run -a),\n"
               "draws known shapes and a text, and reports on stdout its size (window W H), each key it\n"
               "takes (key HH ...) with the operations kept (list N), and its end (closed). With idle it\n"
               "idles as the error screen does; with stall it draws without taking keys until SIGUSR1.\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help")) {
    Usage(stdout);
    return 0;
  }
  std::string title = argc > 1 ? argv[1] : "window_probe";
  std::string mode = argc > 2 ? argv[2] : "";
  sigset_t wake;
  sigemptyset(&wake);
  sigaddset(&wake, SIGUSR1);
  sigprocmask(SIG_BLOCK, &wake, nullptr);
  WindowBackend window(title);
  SetRuntime(&window);
  try {
    FE_SETMAPMODE(1);
    FE_MAXIMIZEWINDOW();
    FE_SETFONTNAME("ｺﾞｼｯｸ");
    FE_SETFONTSIZE(16);
    FE_SETDRAWWIDTH(3);
    PsLINE(40, 40, 0, 400, 40, 0, 0);
    PsLINE(40, 80, 1, 200, 100, 13, 2, 4);
    PsCIRCLE(600, 130, 50, 5, 0, 0, 1, 11);
    PsCONNECT({{800, 80}, {900, 80}, {850, 180}}, 6, 1, 12);
    // The text the test looks for: six full-width glyphs in cells of 32 x 48.
    PsSYMBOL40(200, 300, 2, 3, 0, "平方根の加減");
    PsSYMBOL40(0, 1800, 1, 1, 0, "out of sight");
    window.Present();
    int w = 0, h = 0;
    window.DeviceSize(w, h);
    std::printf("window %d %d\n", w, h);
    std::fflush(stdout);
    while (mode == "idle") PbCheckAll();
    if (mode == "stall") StallUntilSignalled(wake);
    for (;;) {
      PsCIRCLE(1064, 656, 4, 5, 0, 0, 1, 5);
      std::string key = PfINKEY24();
      PsCIRCLE(1064, 656, 4, 15, 0, 0, 1, 15);
      // PfINKEY24 has shown the picture at the window's present size.
      int nw = 0, nh = 0;
      window.DeviceSize(nw, nh);
      if (nw != w || nh != h) {
        w = nw;
        h = nh;
        std::printf("window %d %d\n", w, h);
        std::fflush(stdout);
      }
      if (key.empty()) continue;
      std::printf("key");
      for (unsigned char c : key) std::printf(" %02X", c);
      std::printf("\nlist %zu\n", window.DisplayListSize());
      std::fflush(stdout);
    }
  } catch (const WindowClosed&) {
    std::printf("closed\n");
    std::fflush(stdout);
  }
  SetRuntime(nullptr);
  return 0;
}
