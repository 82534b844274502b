// bare_window: the floor of the window stack, for program_benchmark. A
// program of its own, linked with SDL2, Cairo and Xlib only: it opens its
// window through the programs' own opening (runtime/window_opening.h:
// titled, resizable, maximised, the plain framebuffer, asked for again while
// the window manager has not mapped it), draws one line with Cairo into the
// window's surface and shows it, then sleeps on the event queue; each key
// moves the line and shows the frame again, and a new size draws it again.
// Its window library starts within the fences of the environment that the
// programs' opening puts up (no session bus to start for the display when
// the user has none, no compose table unless the user names one), so that
// the floor pays what they pay. It ends as the programs end: closing the
// window, or another client destroying it, ends it with status 0; without
// an X display it says so on one line and ends with status 1.
//
//   bare_window [TITLE]     (needs a display)
#include <SDL.h>
#include <SDL_syswm.h>
#include <cairo.h>

#include <cstdio>
#include <string>

#include "runtime/window_opening.h"
#include "runtime/x_watch.h"

namespace {

void DrawFrame(SDL_Window* window, int step) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return;
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  // The window's surface is 32-bit XRGB on X11, which is Cairo's RGB24.
  cairo_surface_t* target = cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface->pixels), CAIRO_FORMAT_RGB24,
                                                                surface->w, surface->h, surface->pitch);
  cairo_t* cr = cairo_create(target);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 3);
  double y = 40 + (step % 16) * 20;
  cairo_move_to(cr, 40, y);
  cairo_line_to(cr, 400, y);
  cairo_stroke(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(target);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurface(window);
}

void Usage(std::FILE* to) {
  std::fprintf(to,
               "usage: bare_window [TITLE]\n"
               "Opens a window titled TITLE (default bare_window) as the programs open theirs (it needs a\n"
               "display, e.g. xvfb-run -a), draws one line, and moves it at each key until the window is\n"
               "closed. The floor that program_benchmark sets the programs against.\n");
}

// Another client destroyed the window (an X event of the window library's).
bool Destroyed(const SDL_Event& e, unsigned long window) {
  return e.type == SDL_SYSWMEVENT && e.syswm.msg && e.syswm.msg->subsystem == SDL_SYSWM_X11 &&
         e.syswm.msg->msg.x11.event.type == DestroyNotify && e.syswm.msg->msg.x11.event.xdestroywindow.window == window;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    const std::string a = argv[1];
    if (a == "-h" || a == "--help") {
      Usage(stdout);
      return 0;
    }
    if (argc > 2 || a.empty() || a[0] == '-') {
      Usage(stderr);
      return 2;
    }
  }
  const char* title = argc > 1 ? argv[1] : "bare_window";
  WatchXServer("bare_window");
  WindowOpening opening;
  opening.FenceEnvironment();
  std::string error;
  if (!StartVideo(error)) {
    std::fprintf(stderr, "bare_window: %s\n", error.c_str());
    return 1;
  }
  // The window's own X events: its destruction by another client.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  SDL_Window* window = CreateShownWindow(title, error);
  if (!window) {
    std::fprintf(stderr, "bare_window: %s\n", error.c_str());
    return 1;
  }
  opening.EndFences();
  const unsigned long xWindow = WatchedXWindow();
  int step = 0;
  DrawFrame(window, step);
  SDL_Event e;
  while (!XWindowLost() && SDL_WaitEvent(&e)) {
    if (e.type == SDL_QUIT) break;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) break;
    if (Destroyed(e, xWindow)) NoteXWindowLost();
    if (e.type == SDL_KEYDOWN) DrawFrame(window, ++step);
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) DrawFrame(window, step);
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) SDL_UpdateWindowSurface(window);
  }
  // A window that is gone is left as it is: the window library would ask
  // the server about it, and the process ends, its connection with it.
  EndXWatch();
  if (!XWindowLost()) {
    SDL_DestroyWindow(window);
    SDL_Quit();
  }
  ForgetXWindow();
  return 0;
}
