// Random keys into every program: never the error screen, never an exception
// but the used-up script, every unit of the main menu entered, and a record
// that stays bounded. The run here is bounded to seconds; scripts/soak.sh
// runs the same with as many keys as asked (SR_SOAK_KEYS).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "runtime/display_list.h"
#include "shell/shell.h"
#include "soak.h"

#include "lessons/lumrow/lumrow.h"
#include "lessons/pellmere/pellmere.h"
#include "lessons/quorrel/quorrel.h"

namespace {

using soak::Program;

const std::vector<Program>& Programs() {
  static const std::vector<Program> programs = {
      {"lumrow", LumrowMain, "＜Lumrow　メニュー＞", 7},
      {"pellmere", PellmereMain, "＜Pe", 7},
      {"quorrel", QuorrelMain, "＜Quorre", 5},
  };
  return programs;
}

// Keys a program in the test suite's run, shared among the seeds.
constexpr long kBoundedKeys = 40000;

class Soak : public ::testing::TestWithParam<Program> {};

TEST_P(Soak, RandomKeys) {
  const Program& program = GetParam();
  const soak::Settings settings = soak::SettingsFromEnvironment(kBoundedKeys);
  ASSERT_EQ(settings.error, "");
  ASSERT_FALSE(settings.seeds.empty());
  const long budget = settings.keysPerProgram / static_cast<long>(settings.seeds.size());

  const auto start = std::chrono::steady_clock::now();
  long keys = 0, starts = 0, drawn = 0;
  size_t peakKept = 0;
  std::set<std::string> screens, units;
  std::string seedsAndClocks;
  for (size_t i = 0; i < settings.seeds.size(); ++i) {
    const std::uint32_t seed = settings.seeds[i];
    const std::string& clock = settings.clocks[i % settings.clocks.size()];
    seedsAndClocks += (i ? ", " : "") + std::to_string(seed) + "@" + clock;
    const soak::RunResult run = soak::RunSoak(program, seed, clock, budget);
    ASSERT_EQ(run.failure, "");
    EXPECT_GE(run.keys, budget);
    // Each run gets out of the main menu and into more than one screen.
    EXPECT_GE(run.units.size(), 1u) << "seed " << seed << ", clock " << clock << ", " << budget << " keys";
    EXPECT_GE(run.screens.size(), 3u) << "seed " << seed << ", clock " << clock << ", " << budget << " keys";
    keys += run.keys;
    starts += run.starts;
    drawn += run.drawn;
    peakKept = std::max(peakKept, run.peakKept);
    screens.insert(run.screens.begin(), run.screens.end());
    units.insert(run.units.begin(), run.units.end());
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("soak %s: %ld keys, seeds@clocks %s; %ld starts, %zu screens, %zu of %zu units entered; "
              "%ld operations drawn, at most %zu kept; %.1f s\n",
              program.name, keys, seedsAndClocks.c_str(), starts, screens.size(), units.size(), program.units, drawn,
              peakKept, seconds);
  // SR_SOAK_LIST=1 lists the screens reached, by their first two formulas.
  if (std::getenv("SR_SOAK_LIST"))
    for (const std::string& name : screens) std::printf("  %s%s\n", units.count(name) ? "unit: " : "", name.c_str());

  // Progress: every unit of the main menu was entered, and the walk went on
  // well past them.
  const std::string shortfall = settings.keysPerProgram < soak::kLeastKeys
                                    ? " (fewer keys than soak::kLeastKeys, which may be too few)"
                                    : " (few seeds may need more keys)";
  EXPECT_EQ(units.size(), program.units) << "not every unit entered" << shortfall;
  EXPECT_GE(screens.size(), 2 * program.units) << shortfall;
  // The record stays bounded however long the run.
  EXPECT_LE(peakKept, 2 * ScriptedBackend::kMinBoundedOps);
}

INSTANTIATE_TEST_SUITE_P(Programs, Soak, ::testing::ValuesIn(Programs()),
                         [](const ::testing::TestParamInfo<Program>& p) { return std::string(p.param.name); });

// A program that fails at the first Enter, as the headless runner's "fault"
// does: the soak names the error screen, the seed and the clock, shows the
// last keys, and its key script brings the runner to the same error screen.
int FaultMain() {
  return ProgramMain(ProgramDefinition{"Fault", [] {
                                         while (PfINKEY24() != "\r") {
                                         }
                                         RaiseRuntimeError(kErrDivisionByZero);
                                       }});
}

TEST(SoakFailure, NamesTheRunAndReplaysInTheRunner) {
  const soak::RunResult run = soak::RunSoak(Program{"fault", FaultMain, "＜Fault　メニュー＞", 1}, 5, "08:09:10", 1000);
  EXPECT_LT(run.keys, 1000);
  const std::string& f = run.failure;
  EXPECT_NE(f.find("fault reached the error screen:"), std::string::npos) << f;
  EXPECT_NE(f.find("エラーが発生しました"), std::string::npos) << f;
  EXPECT_NE(f.find("seed 5, clock 08:09:10, 1000 keys"), std::string::npos) << f;
  EXPECT_NE(f.find("SR_SOAK_SEEDS=5 SR_SOAK_CLOCKS=08:09:10 SR_SOAK_KEYS=1000"), std::string::npos) << f;
  ASSERT_NE(f.find("the last "), std::string::npos) << f;
  const std::string keysFile = std::string(SR_BINARY_DIR) + "/soak-fault-5.keys";
  ASSERT_NE(f.find(keysFile), std::string::npos) << f;
  const std::string command = std::string(SR_BINARY_DIR) + "/headless_runner fault --long --no-pictures -o " +
                              SR_BINARY_DIR + "/soak-fault-replay --clock 08:09:10 --keys-file " + keysFile +
                              " > /dev/null";
  const int rc = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 4) << "the replay did not reach the error screen: " << rc;
  std::remove(keysFile.c_str());
}

// The mix is the same for the same seed, and differs between seeds.
TEST(SoakKeyMix, IsDeterministic) {
  auto keys = [](std::uint32_t seed) {
    soak::KeyMix mix(seed);
    std::string s;
    for (int i = 0; i < 500; ++i)
      for (const std::string& k : mix.Next()) s += soak::Escaped(k);
    return s;
  };
  EXPECT_EQ(keys(7), keys(7));
  EXPECT_NE(keys(7), keys(8));
  // Every kind of key of the mix is in it.
  const std::string s = keys(7);
  for (const char* part : {"\\n", "\\b", "\\t", "\\e", "\\s", "\\_", "\\x8", "\\xF", "-", ".", "/", "\xEF\xBC", "　", "a"})
    EXPECT_NE(s.find(part), std::string::npos) << part;
}

// A bounded record draws exactly the picture that the whole record draws,
// wherever the run stops.
TEST(BoundedHistory, KeepsThePictureExact) {
  for (const Program& program : Programs()) {
    for (long budget : {300L, 1700L, 5000L}) {
      SCOPED_TRACE(std::string(program.name) + ", " + std::to_string(budget) + " keys");
      DisplayList pictures[2];
      size_t kept[2] = {0, 0};
      for (int bounded = 0; bounded < 2; ++bounded) {
        ScriptedBackend rt;
        rt.SetBoundedHistory(bounded == 1);
        soak::KeyMix mix(99);
        long n = 0;
        while (n < budget)
          for (const std::string& k : mix.Next()) rt.PushPoll(k), ++n;
        ResetAllRecords();
        SetRuntime(&rt);
        lessontest::RunProgram(program.main);
        SetRuntime(nullptr);
        for (const DrawOp& op : rt.Ops()) pictures[bounded].Add(op);
        kept[bounded] = rt.Ops().size();
        if (bounded == 1 && budget == 5000) {
          EXPECT_LT(kept[1] * 4, kept[0]) << "the record was not cut down";
        }
      }
      const auto& whole = pictures[0].Entries();
      const auto& cut = pictures[1].Entries();
      ASSERT_EQ(whole.size(), cut.size());
      for (size_t i = 0; i < whole.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(SameGeometry(whole[i].op, cut[i].op));
        EXPECT_EQ(whole[i].op.colour, cut[i].op.colour);
        EXPECT_EQ(whole[i].op.fill, cut[i].op.fill);
      }
    }
  }
}

}  // namespace
