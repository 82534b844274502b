// The program quorrel in its window.
#include "lessons/quorrel/quorrel.h"
#include "runtime/window_backend.h"

int main() {
  WindowBackend window("Quorrel");
  SetRuntime(&window);
  return QuorrelMain();
}
