// The program lumrow in its window.
#include "lessons/lumrow/lumrow.h"
#include "runtime/window_backend.h"

int main() {
  WindowBackend window("Lumrow");
  SetRuntime(&window);
  return LumrowMain();
}
