// bare_window: the floor of the window stack, for program_benchmark. A
// program of its own, linked with SDL2 and Cairo only: it opens a window as
// the programs do (titled, resizable, maximised, the plain framebuffer),
// draws one line with Cairo into the window's surface and shows it, then
// sleeps on the event queue; each key moves the line and shows the frame
// again, and a new size draws it again. Closing the window ends it with
// status 0. Its window library starts within the fences of the environment
// that the programs' opening puts up (runtime/window_opening.h: no session
// bus to start for the display when the user has none, no compose table
// unless the user names one), so that the floor pays what they pay.
//
//   bare_window [TITLE]     (needs a display)
#include <SDL.h>
#include <cairo.h>

#include <cstdio>

#include "runtime/window_opening.h"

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

}  // namespace

int main(int argc, char** argv) {
  const char* title = argc > 1 ? argv[1] : "bare_window";
  WindowOpening opening;
  opening.FenceEnvironment();
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1440, 720,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  opening.EndFences();
  int step = 0;
  DrawFrame(window, step);
  SDL_Event e;
  while (SDL_WaitEvent(&e)) {
    if (e.type == SDL_QUIT) break;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) break;
    if (e.type == SDL_KEYDOWN) DrawFrame(window, ++step);
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) DrawFrame(window, step);
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) SDL_UpdateWindowSurface(window);
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
