// The headless runner as a reader uses it: pictures named after the keys,
// and a log of the operations and formulas.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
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
  std::string output;    // what it printed
  std::string lastLine;  // its last line
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

RunnerRun RunRunner(const std::string& args) {
  fs::path out = fs::temp_directory_path() / ("sr_runner_test_" + std::to_string(::getpid()));
  fs::path printed = out.string() + ".out";
  fs::remove_all(out);
  std::string command =
      std::string(SR_BINARY_DIR) + "/headless_runner -o " + out.string() + " " + args + " > " + printed.string();
  RunnerRun run;
  int rc = std::system(command.c_str());
  run.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  run.output = ReadFile(printed);
  fs::remove(printed);
  std::string trimmed = run.output.substr(0, run.output.find_last_not_of('\n') + 1);
  run.lastLine = trimmed.substr(trimmed.find_last_of('\n') + 1);
  if (fs::exists(out)) {
    for (const auto& e : fs::directory_iterator(out))
      if (e.path().extension() == ".png") run.pictures.push_back(e.path().filename().string());
    std::sort(run.pictures.begin(), run.pictures.end());
    run.log = ReadFile(out / "log.txt");
  }
  fs::remove_all(out);
  return run;
}

TEST(HeadlessRunner, SceneWritesAPictureAtEachKeyWait) {
  RunnerRun run = RunRunner("-k '1\\_2\\b3\\n'");
  EXPECT_EQ(run.status, 3);  // Enter ends the scene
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
  EXPECT_EQ(RunRunner("--keys-file /nonexistent/keys 2>/dev/null").status, 2);
  // A fault in a script is told with where it is: in a file, its line.
  fs::path keys = fs::temp_directory_path() / ("sr_runner_bad_keys_" + std::to_string(::getpid()));
  fs::path err = keys.string() + ".err";
  std::ofstream(keys) << "12\\n\n5あ\\x4\n";
  EXPECT_EQ(RunRunner("--keys-file " + keys.string() + " 2>" + err.string()).status, 2);
  EXPECT_EQ(ReadFile(err), "headless_runner: " + keys.string() + ", line 2, position 3: \\x needs two hexadecimal digits\n");
  EXPECT_EQ(RunRunner("-k '12\\q' 2>" + err.string()).status, 2);
  EXPECT_EQ(ReadFile(err), "headless_runner: --keys, position 3: unknown escape \\q\n");
  fs::remove(keys);
  fs::remove(err);
}

// The exit status and the last line tell a used-up script, the program's end
// and the error screen apart, in both modes; the error screen's run stops at
// once, with the line and code the screen shows.
// True when `text` reads as `pattern`, in which each # stands for a number.
bool Reads(const std::string& text, const std::string& pattern) {
  size_t t = 0;
  for (char p : pattern) {
    if (p != '#') {
      if (t >= text.size() || text[t++] != p) return false;
      continue;
    }
    if (t >= text.size() || !std::isdigit(static_cast<unsigned char>(text[t]))) return false;
    while (t < text.size() && std::isdigit(static_cast<unsigned char>(text[t]))) ++t;
  }
  return t == text.size();
}

TEST(HeadlessRunner, TellsHowTheRunEnded) {
  struct Case {
    const char* args;
    int status;
    const char* lastLine;  // # stands for a number
  } cases[] = {
      {"fault -k 'ab'", 0, "script used up"},
      {"fault -k 'a\\n'", 4, "error screen: line #, code 11"},
      {"fault --long -k 'a\\_\\n'", 4, "error screen: line #, code 11"},
      {"scene -k '1\\n'", 3, "program ended"},
      {"scene --long -k '1'", 0, "script used up"},
      {"lumrow -k '8\\n' 2>/dev/null", 3, "program ended"},
      {"lumrow --long --no-pictures -k '9\\n8\\n' 2>/dev/null", 3, "program ended"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    RunnerRun run = RunRunner(c.args);
    EXPECT_EQ(run.status, c.status) << run.output;
    EXPECT_TRUE(Reads(run.lastLine, c.lastLine)) << run.lastLine;
  }
  // The error screen is drawn and the run stops there, its keys left over.
  RunnerRun error = RunRunner("fault -k 'a\\n1234'");
  EXPECT_NE(error.log.find("エラーが発生しました"), std::string::npos);
  EXPECT_NE(error.log.find("after 2 keys, 2 polls"), std::string::npos) << error.log;
}

// The long mode over a long key script, read from a file: one picture, a log
// of two lines, and a record that stays bounded however many keys are typed.
TEST(HeadlessRunner, LongModeKeepsBoundedHistory) {
  // Lumrow's walk through every screen, without its closing 8, over and over.
  std::ifstream walks(std::string(SR_SOURCE_DIR) + "/scripts/drawing/walks.txt");
  std::string walk;
  for (std::string line; std::getline(walks, line);)
    if (line.rfind("lumrow 12:00:00 ", 0) == 0) walk = line.substr(16);
  ASSERT_GT(walk.size(), 200u);
  ASSERT_EQ(walk.substr(walk.size() - 3), "8\\n");
  walk.resize(walk.size() - 3);

  struct Figures {
    long keys = 0, drawn = 0, kept = 0;
  };
  auto run = [&](int times) {
    fs::path keys = fs::temp_directory_path() / ("sr_runner_keys_" + std::to_string(::getpid()));
    {
      std::ofstream out(keys);
      for (int i = 0; i < times; ++i) out << walk << "\n";  // a line break is no key
    }
    RunnerRun r = RunRunner("lumrow --long --keys-file " + keys.string());
    fs::remove(keys);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.lastLine, "script used up");
    EXPECT_EQ(r.pictures, std::vector<std::string>{"end.png"});
    EXPECT_EQ(std::count(r.log.begin(), r.log.end(), '\n'), 3) << r.log;  // start, the picture, the end
    Figures f;
    size_t at = r.output.find(" keys, ");
    EXPECT_EQ(std::sscanf(r.output.c_str() + r.output.rfind(" after ", at), " after %ld", &f.keys), 1) << r.output;
    EXPECT_EQ(std::sscanf(r.output.c_str() + r.output.find("; ", at), "; %ld operations drawn, at most %ld kept",
                          &f.drawn, &f.kept),
              2)
        << r.output;
    return f;
  };
  Figures once = run(1), many = run(25);
  EXPECT_EQ(many.keys, 25 * once.keys);
  EXPECT_GT(many.drawn, 24 * once.drawn);
  // 4096 operations before the first compaction, and never twice that.
  EXPECT_LT(many.kept, 8192);
  EXPECT_LT(many.kept, many.drawn / 20);
}

TEST(HeadlessRunner, LogsTheFormulasOfLumrow) {
  RunnerRun run = RunRunner("lumrow -k '8\\n' 2>/dev/null");
  if (run.status == 2) GTEST_SKIP() << "lumrow is not built";
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.log.find("formula (264,30) colour 15 \"＜Lumrow"), std::string::npos);
}

}  // namespace
