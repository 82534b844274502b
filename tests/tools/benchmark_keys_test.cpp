// The program benchmark's keys, read from scripts/drawing as it reads them
// and typed into the programs themselves in the order it types them: the
// digits for key to frame leave the main menu as it was, the walk through
// every unit ends back at it, and from there each way ends at the kind of
// wait it names. So a change to a lesson that moves a wait shows here, not
// as figures measured at the wrong place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"
#include "lessons/lumrow/lumrow.h"
#include "lessons/pellmere/pellmere.h"
#include "lessons/quorrel/quorrel.h"
#include "runtime/display_list.h"
#include "tools/benchmark_keys.h"

namespace {

const std::string kDrawing = std::string(SR_SOURCE_DIR) + "/scripts/drawing/";

// The kind of wait the program sits at, named as benchkeys::WaitKinds names
// it, or "none": told by what the screen shows.
std::string WaitShown(const ScriptedBackend& rt) {
  DisplayList picture;
  for (const DrawOp& op : rt.Ops()) picture.Add(op);
  std::string texts;
  bool typed = false;       // digits in the entry
  bool bottomLine = false;  // a sub-menu's item line in the bottom band
  for (const DisplayList::Entry& e : picture.Entries()) {
    if (e.op.kind != OpKind::Text) continue;
    texts += e.op.text;
    typed = typed || (e.op.y1 == AnswerField.InputY && e.op.x1 >= AnswerField.InputX && e.op.colour == 5);
    bottomLine = bottomLine || (e.op.y1 == 666 && e.op.colour == 0);
  }
  auto shows = [&](const char* text) { return texts.find(text) != std::string::npos; };
  if (typed) return "entry";
  if (shows("何かキーを押して下さい。")) return "any-key";
  if (shows("次のステップは１を入力。")) return "next-step";
  if (shows("番号を入力して下さい。")) return "menu";
  if (bottomLine && shows("入力")) return "sub-menu";
  return "none";
}

struct Step {
  std::string wait;  // where the keys so far lead
  std::vector<std::string> keys;
};

// Types the steps' keys into the program one after the other and tells the
// wait the program sits at after each step's last key.
std::vector<std::string> WaitsReached(int (*programMain)(), const std::string& clock, const std::vector<Step>& steps) {
  ScriptedBackend rt;
  SetRuntime(&rt);
  ResetAllRecords();
  rt.SetClock(clock);
  std::vector<size_t> ends;  // keys typed at the end of each step
  for (const Step& step : steps) {
    for (const std::string& key : step.keys) rt.PushPoll(key);
    ends.push_back(rt.KeysLeft());
  }
  std::vector<std::string> reached;
  size_t typed = 0;
  auto note = [&] {
    while (reached.size() < ends.size() && ends[reached.size()] == typed) reached.push_back(WaitShown(rt));
  };
  rt.onPoll = [&](const std::string&) {
    note();
    ++typed;
  };
  try {
    programMain();
    ADD_FAILURE() << "the program ended before the last key";
  } catch (const ScriptExhausted&) {
    note();
  }
  SetRuntime(nullptr);
  return reached;
}

TEST(BenchmarkKeys, EachWayEndsAtTheWaitItNames) {
  struct Program {
    const char* name;
    int (*main)();
  } programs[] = {{"lumrow", LumrowMain}, {"pellmere", PellmereMain}, {"quorrel", QuorrelMain}};
  for (const Program& p : programs) {
    SCOPED_TRACE(p.name);
    std::string error;
    Step walk{"menu", {}};
    ASSERT_TRUE(benchkeys::ReadWalk(kDrawing + "walks.txt", p.name, walk.keys, error)) << error;
    EXPECT_GT(walk.keys.size(), 100u);
    std::vector<benchkeys::WaitPath> ways;
    ASSERT_TRUE(benchkeys::ReadWaits(kDrawing + "waits.txt", p.name, ways, error)) << error;
    // Every kind of wait but the menu, where each start settles, once.
    std::vector<std::string> named;
    for (const benchkeys::WaitPath& way : ways) named.push_back(way.wait);
    EXPECT_EQ(named, std::vector<std::string>(benchkeys::WaitKinds().begin() + 1, benchkeys::WaitKinds().end()));

    Step keyToFrame{"menu", {}};
    for (int i = 0; i < 20; ++i) keyToFrame.keys.insert(keyToFrame.keys.end(), {benchkeys::KeyToFrameDigit(i), "\b"});
    std::vector<Step> withWalk = {keyToFrame, walk}, withoutWalk = {keyToFrame};
    for (const benchkeys::WaitPath& way : ways) {
      withWalk.push_back({way.wait, way.keys});
      withoutWalk.push_back({way.wait, way.keys});
    }
    for (const std::vector<Step>* steps : {&withWalk, &withoutWalk}) {
      std::vector<std::string> expected;
      for (const Step& step : *steps) expected.push_back(step.wait);
      // The clock seeds the drills that the walk goes through.
      for (const char* clock : {"12:00:00", "07:31:52", "23:59:59"}) {
        SCOPED_TRACE(std::string(steps == &withWalk ? "with the walk" : "without it") + ", clock " + clock);
        EXPECT_EQ(WaitsReached(p.main, clock, *steps), expected);
      }
    }
  }
}

// A key of the walk is named by the keys that lead to it from the start of
// the phrase before its own (a phrase ends with Enter): the Enter into unit
// 4's item 1 is "4\n1\n" wherever it stands in the walk.
TEST(BenchmarkKeys, AKeyOfTheWalkIsNamedByThePhrasesThatLeadToIt) {
  const std::vector<std::string> walk = {"k", "4", "\r", "4", "\r", "1", "\r", "k", "k", "\b"};
  const struct {
    size_t key;
    const char* place;
  } cases[] = {
      {0, "k"}, {2, "k4\\n"}, {4, "k4\\n4\\n"}, {6, "4\\n1\\n"}, {8, "1\\nkk"}, {9, "1\\nkk\\b"}, {10, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(benchkeys::WalkPlace(walk, c.key), c.place) << c.key;
}

}  // namespace
