// The program pellmere in its window.
#include "lessons/pellmere/pellmere.h"
#include "runtime/window_backend.h"

int main() {
  WindowBackend window("Pellmere");
  SetRuntime(&window);
  return PellmereMain();
}
