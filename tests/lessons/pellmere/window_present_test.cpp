// The slowest screen to show in a maximised window, unit 4's item 1 (the
// whole page erased, a number line and two dotted arcs), costs a frame with
// room to spare: the window is given only the rows that changed, and the
// erased page is not rendered again. The window shows exactly what the
// whole list draws at each wait on the way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/pellmere/pellmere.h"
#include "presented_backend.h"
#include "records/records.h"

namespace {

TEST(PellmereWindowPresent, TheEnterIntoTheNumberLineCostsLittleOfTheWindow) {
  ResetAllRecords();
  cachetest::PresentedBackend rt(1920, 1080);
  rt.TypeKeys("4\r1\r");  // unit 4, then its item 1
  SetRuntime(&rt);
  try {
    PellmereMain();
  } catch (const ScriptExhausted&) {
  }
  SetRuntime(nullptr);
  EXPECT_EQ(rt.Faults(), std::vector<std::string>{});
  // The last present shows the item's first wait: the page with the number
  // line. Rendering the whole page again, or copying it whole, fails this.
  ASSERT_FALSE(rt.Costs().empty());
  const cachetest::PresentCost& enter = rt.Costs().back();
  EXPECT_LE(enter.copied, rt.Pixels() * 3 / 10);
  EXPECT_LE(enter.repainted, rt.Pixels() / 100);
}

}  // namespace
