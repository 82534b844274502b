// Pellmere's walks of scripts/drawing/walks.txt at every key wait, and its
// drills at more clocks with more examples each: every text keeps clear of
// box borders and of other ink (tests/support/ink_clearance.h), but for the
// pairs of tests/support/meant_to_touch.h.
#include <gtest/gtest.h>

#include "lessons/pellmere/pellmere.h"
#include "meant_to_touch.h"

namespace {

CLEARANCE_WALK_TESTS(Pellmere, "pellmere", PellmereMain);

}  // namespace
