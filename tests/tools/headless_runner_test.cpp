// The headless runner as a reader uses it: pictures named after the keys,
// and a log of the operations and formulas.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct RunnerRun {
  int status = -1;
  std::vector<std::string> pictures;
  std::string log;
};

RunnerRun RunRunner(const std::string& args) {
  fs::path out = fs::temp_directory_path() / ("sr_runner_test_" + std::to_string(::getpid()));
  fs::remove_all(out);
  std::string command = std::string(SR_BINARY_DIR) + "/headless_runner -o " + out.string() + " " + args + " > /dev/null";
  RunnerRun run;
  int rc = std::system(command.c_str());
  run.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  if (fs::exists(out)) {
    for (const auto& e : fs::directory_iterator(out))
      if (e.path().extension() == ".png") run.pictures.push_back(e.path().filename().string());
    std::sort(run.pictures.begin(), run.pictures.end());
    std::ifstream in(out / "log.txt");
    std::stringstream ss;
    ss << in.rdbuf();
    run.log = ss.str();
  }
  fs::remove_all(out);
  return run;
}

TEST(HeadlessRunner, SceneWritesAPictureAtEachKeyWait) {
  RunnerRun run = RunRunner("-k '1\\_2\\b3\\n'");
  EXPECT_EQ(run.status, 0);
  // The empty poll takes no picture; each name tells the keys that led there.
  std::vector<std::string> expected = {"000-start.png", "001-after-1.png", "002-after-1-2.png", "003-after-1-2-BS.png",
                                       "004-after-1-2-BS-3.png", "005-end.png"};
  EXPECT_EQ(run.pictures, expected);
  EXPECT_NE(run.log.find("op 2: Text (24,12) colour 7 font ｺﾞｼｯｸ 16 bold hs 2 vs 2 \"描画の見本\""), std::string::npos);
  EXPECT_NE(run.log.find("== key 3: BS"), std::string::npos);
  // Out of sight drawing is left out unless asked for.
  EXPECT_EQ(run.log.find("out of sight"), std::string::npos);
  EXPECT_NE(RunRunner("--all-ops -k '\\n'").log.find("(hidden): Text (0,1800)"), std::string::npos);
}

TEST(HeadlessRunner, RejectsBadArguments) {
  EXPECT_EQ(RunRunner("-k '\\q' 2>/dev/null").status, 2);
  EXPECT_EQ(RunRunner("-k '\\x4' 2>/dev/null").status, 2);
  EXPECT_EQ(RunRunner("nosuchprogram 2>/dev/null").status, 2);
  EXPECT_EQ(RunRunner("--size 10 2>/dev/null").status, 2);
}

TEST(HeadlessRunner, LogsTheFormulasOfLumrow) {
  RunnerRun run = RunRunner("lumrow -k '8\\n' 2>/dev/null");
  if (run.status == 2) GTEST_SKIP() << "lumrow is not built";
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.log.find("formula (264,30) colour 15 \"＜Lumrow"), std::string::npos);
}

}  // namespace
