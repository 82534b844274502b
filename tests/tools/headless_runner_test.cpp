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
#include <tuple>
#include <utility>
#include <vector>

#include "files.h"

namespace {

namespace fs = std::filesystem;

struct RunnerRun {
  int status = -1;
  std::vector<std::string> pictures;
  std::string log;
  std::string output;    // what it printed
  std::string lastLine;  // its last line
};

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
  // Each refused with one line saying what is wrong, before anything runs.
  struct Case {
    const char* args;
    const char* says;
  } cases[] = {
      {"-k '\\q'", "--keys, position 1: unknown escape \\q"},
      {"-k '\\x4'", "--keys, position 1: \\x needs two hexadecimal digits"},
      {"nosuchprogram", "no program nosuchprogram here (scene, fault, lumrow, pellmere, quorrel)"},
      {"lumrow pellmere", "one program a run: lumrow, then pellmere"},
      {"--nosuch", "unknown option --nosuch"},
      {"--keys-file /nonexistent/keys", "cannot read /nonexistent/keys"},
      {"--keys", "--keys needs a value"},
      // A clock other than a time of the day would seed the program with
      // digits nobody chose.
      {"--clock 25:00:00", "--clock wants hh:mm:ss within a day, 00:00:00 to 23:59:59, not 25:00:00"},
      {"--clock 24:00:00", "not 24:00:00"},
      {"--clock 12:60:00", "not 12:60:00"},
      {"--clock 99:99:99", "not 99:99:99"},
      {"--clock 12:00", "not 12:00"},
      {"--clock abc", "not abc"},
      {"--clock 1:00:000", "not 1:00:000"},
      {"--size 800x600x3", "--size wants WxH, each 16 to 8000, e.g. 1920x1080, not 800x600x3"},
      {"--size 10", "not 10"},
      {"--size 10x10", "not 10x10"},
      {"--size 800x", "not 800x"},
      {"--size +800x600", "not +800x600"},
  };
  fs::path err = fs::temp_directory_path() / ("sr_runner_err_" + std::to_string(::getpid()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    RunnerRun run = RunRunner(std::string(c.args) + " 2>" + err.string());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_TRUE(run.pictures.empty());
    EXPECT_TRUE(OneLineSaying(ReadFile(err), "headless_runner: ", c.says));
  }
  // The ends of the day are times of it.
  for (const char* clock : {"00:00:00", "23:59:59"}) {
    SCOPED_TRACE(clock);
    RunnerRun run = RunRunner(std::string("--clock ") + clock + " -k '1'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.log.find(std::string("--clock ") + clock + "\n"), std::string::npos) << run.log;
  }
  // A fault in a script is told with where it is: in a file, its line.
  fs::path keys = fs::temp_directory_path() / ("sr_runner_bad_keys_" + std::to_string(::getpid()));
  std::ofstream(keys) << "12\\n\n5あ\\x4\n";
  EXPECT_EQ(RunRunner("--keys-file " + keys.string() + " 2>" + err.string()).status, 2);
  EXPECT_EQ(ReadFile(err), "headless_runner: " + keys.string() + ", line 2, position 3: \\x needs two hexadecimal digits\n");
  EXPECT_EQ(RunRunner("-k '12\\q' 2>" + err.string()).status, 2);
  EXPECT_EQ(ReadFile(err), "headless_runner: --keys, position 3: unknown escape \\q\n");
  fs::remove(keys);
  fs::remove(err);
}

// The output folder may hold the user's own files: a run clears only the
// pictures that an earlier run of the runner wrote there, and a log.txt
// that is not the runner's stops it before it touches anything.
TEST(HeadlessRunner, ClearsOnlyItsOwnPictures) {
  const fs::path out = fs::temp_directory_path() / ("sr_runner_own_" + std::to_string(::getpid()));
  fs::remove_all(out);
  fs::create_directories(out);
  const std::vector<std::string> users = {"holiday.png", "001-mine.png", "12-after-1.png", "001-after-party.png",
                                          "002-after-.png", "end-of-term.png", "003-after-1-2-3-4-5-6-7-8-9.png",
                                          "start.png", "notes.txt"};
  const std::vector<std::string> stale = {"000-start.png", "007-after-1-Enter.png", "012-after-U3042-minus-xFF.png",
                                          "1234-end.png", "end.png"};
  auto present = [&] {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(out)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  auto runIn = [&](const std::string& args) {
    std::string command = std::string(SR_BINARY_DIR) + "/headless_runner -o " + out.string() + " " + args +
                          " > /dev/null 2> " + (out / "err.txt").string();
    int rc = std::system(command.c_str());
    std::string err = ReadFile(out / "err.txt");
    fs::remove(out / "err.txt");
    return std::make_pair(WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, err);
  };
  for (const std::string& name : users) std::ofstream(out / name) << "the user's\n";
  for (const std::string& name : stale) std::ofstream(out / name) << "an earlier run's\n";

  // Someone else's log.txt: refused, and nothing goes.
  std::ofstream(out / "log.txt") << "my own notes\n";
  std::vector<std::string> before = present();
  auto [status, err] = runIn("-k ''");
  EXPECT_EQ(status, 2);
  EXPECT_NE(err.find("log.txt is not a log of this runner"), std::string::npos) << err;
  EXPECT_EQ(present(), before);

  // An empty one (a run stopped before its first line) is the runner's to write.
  std::ofstream(out / "log.txt").close();
  std::tie(status, err) = runIn("-k '1'");
  EXPECT_EQ(status, 0) << err;
  std::vector<std::string> expected = users;
  expected.insert(expected.end(), {"000-start.png", "001-end.png", "log.txt"});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(present(), expected);
  for (const std::string& name : users) EXPECT_EQ(ReadFile(out / name), "the user's\n") << name;

  // The long mode's one picture replaces the numbered ones; the user's stay.
  std::tie(status, err) = runIn("--long -k '1'");
  EXPECT_EQ(status, 0) << err;
  expected = users;
  expected.insert(expected.end(), {"end.png", "log.txt"});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(present(), expected);
  fs::remove_all(out);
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
