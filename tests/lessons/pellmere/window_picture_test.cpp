// Pellmere's walks as the window draws them: at every key wait of every
// unit the window's picture is exactly what the whole list renders, also on
// the number line whose dotted arc is drawn again over the same dots (unit 4
// item 1) and at a window of another shape.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cached_backend.h"
#include "lessons/pellmere/pellmere.h"
#include "records/records.h"

namespace {

struct Walk {
  std::string clock, keys;
};

// Pellmere's key scripts of scripts/drawing/walks.txt ("\n" is Enter).
std::vector<Walk> PellmereWalks() {
  std::ifstream in(SR_SOURCE_DIR "/scripts/drawing/walks.txt");
  std::vector<Walk> walks;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string program, clock, script;
    if (!(fields >> program >> clock >> script) || program != "pellmere") continue;
    std::string keys;
    for (size_t i = 0; i < script.size(); ++i) {
      if (script.compare(i, 2, "\\n") == 0) keys += '\r', ++i;
      else keys += script[i];
    }
    walks.push_back({clock, keys});
  }
  return walks;
}

TEST(PellmereWindowPicture, EveryWaitShowsWhatTheWholeListDraws) {
  const std::vector<Walk> walks = PellmereWalks();
  ASSERT_GE(walks.size(), 2u);
  for (auto [w, h] : {std::pair{1440, 720}, {1000, 800}}) {
    for (const Walk& walk : walks) {
      SCOPED_TRACE(walk.clock + " at " + std::to_string(w) + "x" + std::to_string(h));
      ResetAllRecords();
      cachetest::CachedBackend rt(w, h);
      rt.SetClock(walk.clock);
      rt.TypeKeys(walk.keys);
      SetRuntime(&rt);
      try {
        PellmereMain();
      } catch (const ScriptExhausted&) {
      }
      SetRuntime(nullptr);
      EXPECT_GT(rt.PollCount(), 50);
      EXPECT_EQ(rt.Faults(), std::vector<std::string>{});
    }
  }
}

}  // namespace
