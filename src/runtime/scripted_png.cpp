// The scripted backend's pictures: the recorded operations rendered as the
// window would show them.
#include <cairo.h>

#include <stdexcept>

#include "runtime/cairo_renderer.h"
#include "runtime/display_list.h"
#include "runtime/scripted_backend.h"

void ScriptedBackend::WritePng(const std::string& path, int width, int height) const {
  DisplayList list;
  for (const DrawOp& op : ops_) list.Add(op);  // a Clear starts the picture afresh
  cairo_surface_t* surface = RenderImage(list, width, height);
  cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + path + ": " + cairo_status_to_string(status));
}
