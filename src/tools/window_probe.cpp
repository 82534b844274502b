// window_probe: opens the real window, draws a few primitives and a
// Japanese text at known places, and reports on stdout what it gets:
//
//   window W H        the window's size in pixels, once the picture is shown
//   key HH [HH ...]   each key PfINKEY24 returns, as its bytes in hexadecimal
//   list N            the number of operations the window keeps (after each key)
//   closed            the window was closed (exit status 0)
//
// Between keys it blinks an entry cursor as the programs do. With "idle" as
// its second argument it idles instead, as the error screen does, taking no
// keys. The window test drives it with xdotool.
#include <cstdio>
#include <string>

#include "runtime/runtime.h"
#include "runtime/window_backend.h"

int main(int argc, char** argv) {
  std::string title = argc > 1 ? argv[1] : "window_probe";
  bool idle = argc > 2 && std::string(argv[2]) == "idle";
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
    while (idle) PbCheckAll();
    for (;;) {
      PsCIRCLE(1064, 656, 4, 5, 0, 0, 1, 5);
      std::string key = PfINKEY24();
      PsCIRCLE(1064, 656, 4, 15, 0, 0, 1, 15);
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
