// The scripts of scripts/ as a new user meets them: --help tells the usage
// on standard output with status 0, and a bad argument or setting is
// refused with one line and status 2 before anything is built. The scripts
// run with a cmake that only notes it was called, so that a refusal that
// came too late would show without a build.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "files.h"

namespace {

namespace fs = std::filesystem;

struct ScriptRun {
  int status = -1;
  std::string out, err;
  bool built = false;  // whether it called cmake
};

class Scripts : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "bin");
    const fs::path cmake = dir_ / "bin" / "cmake";
    std::ofstream(cmake) << "#!/bin/sh\ntouch \"$(dirname \"$0\")/../cmake-called\"\nexit 1\n";
    fs::permissions(cmake, fs::perms::owner_all);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs scripts/NAME.sh with `args` and the variables of `environment`
  // ("A=b C=d"), from a folder of its own.
  ScriptRun Run(const std::string& name, const std::string& args, const std::string& environment = "") {
    fs::remove(dir_ / "cmake-called");
    const std::string command = "cd " + dir_.string() + " && env PATH=" + (dir_ / "bin").string() + ":\"$PATH\" " +
                                environment + " timeout 60 bash " + SR_SOURCE_DIR + "/scripts/" + name + ".sh " + args +
                                " > out 2> err";
    const int rc = std::system(command.c_str());
    ScriptRun run;
    run.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    run.out = ReadFile(dir_ / "out");
    run.err = ReadFile(dir_ / "err");
    run.built = fs::exists(dir_ / "cmake-called");
    return run;
  }

  const fs::path dir_ = fs::temp_directory_path() / ("sr_scripts_test_" + std::to_string(::getpid()));
};

TEST_F(Scripts, HelpTellsTheUsage) {
  for (const char* name : {"benchmark", "drawing_diff", "fuzz", "soak", "test"}) {
    for (const char* help : {"--help", "-h"}) {
      SCOPED_TRACE(std::string(name) + " " + help);
      const ScriptRun run = Run(name, help);
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(run.out.rfind("usage: bash scripts/" + std::string(name) + ".sh", 0), 0u) << run.out;
      EXPECT_EQ(run.err, "");
      EXPECT_FALSE(run.built);
    }
  }
}

TEST_F(Scripts, RefuseWhatTheyCannotUse) {
  struct Case {
    const char* script;
    const char* args;
    const char* environment;
    const char* says;  // within the one line on standard error
  } cases[] = {
      {"benchmark", "0", "", "RUNS wants a whole number of 1 or more, not '0'"},
      {"benchmark", "abc --verbose", "", "not 'abc'"},
      {"benchmark", "-3", "", "not '-3'"},
      {"benchmark", "1234567890123", "", "not '1234567890123'"},
      {"drawing_diff", "no-such-revision", "", "no-such-revision names no commit"},
      {"drawing_diff", "HEAD HEAD", "", "one revision at most"},
      {"drawing_diff", "--nosuch", "", "unknown option --nosuch"},
      {"fuzz", "0", "", "TEXTS wants a whole number of 1 or more, not '0'"},
      {"fuzz", "1e6", "", "not '1e6'"},
      {"soak", "x", "", "KEYS-PER-PROGRAM wants a whole number of 1 or more, not 'x'"},
      {"soak", "3000", "", "3000 keys are too few to enter every unit, which the soak expects: 25000 or more"},
      {"soak", "24999", "SR_SOAK_SEEDS=1,2,3", "24999 keys are too few"},
      {"soak", "1000000", "SR_SOAK_SEEDS=x", "SR_SOAK_SEEDS wants whole numbers separated by commas, not 'x'"},
      {"soak", "1000000", "SR_SOAK_SEEDS=1,,2", "not '1,,2'"},
      {"soak", "1000000", "SR_SOAK_CLOCKS=12:00:00,25:00:00", "SR_SOAK_CLOCKS wants times hh:mm:ss"},
      {"soak", "1000000", "SR_SOAK_CLOCKS=12:00", "not '12:00'"},
      {"test", "--all", "", "takes no arguments"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.environment) + " " + c.script + " " + c.args);
    const ScriptRun run = Run(c.script, c.args, c.environment);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(OneLineSaying(run.err, std::string(c.script) + ": ", c.says));
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(run.built);
  }
}

}  // namespace
