// The soak: random keys from a realistic mix typed into a whole program, for
// as many keys as asked, restarting the program whenever the walk ends it.
// Everything follows from the key mix's seed and the clock (no timing), so a
// failing run can be replayed: the failure names both, shows the last keys
// and writes the key script since the last start for the headless runner.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fixture.h"
#include "records/records.h"
#include "runtime/font_metrics.h"
#include "runtime/plane.h"
#include "runtime/runtime.h"
#include "runtime/scripted_backend.h"

namespace soak {

// ---------------------------------------------------------------------------
// The key mix.

// What a learner (or a cat on the keyboard) types: number-then-Enter phrases
// that choose menu items and leave drills, single digits, Enter, Backspace,
// signs, blanks, idle polls, letters for the any-key waits, bytes that are no
// UTF-8 (lone continuation bytes, leads with nothing after them), full-width
// digits (which the window backend maps to half-width; fed in both forms
// here), Escape, Tab and over-long entries. Only the generator's own output
// is used (no distribution of the library), so a seed gives the same keys
// everywhere.
class KeyMix {
 public:
  explicit KeyMix(std::uint32_t seed) : rng_(seed) {}

  // The next phrase: one or more poll results ("" finds no key).
  std::vector<std::string> Next() {
    std::vector<std::string> keys;
    const unsigned pick = Below(100);
    if (pick < 26) {
      Number(keys);
      keys.push_back("\r");
    } else if (pick < 38) {
      keys.push_back(std::string(1, static_cast<char>((Below(2) ? 'a' : 'A') + Below(26))));
    } else if (pick < 48) {
      keys.push_back(std::string(1, static_cast<char>('0' + Below(10))));
    } else if (pick < 58) {
      keys.push_back("\r");
    } else if (pick < 66) {
      for (unsigned n = 1 + Below(3); n > 0; --n) keys.push_back("");
    } else if (pick < 71) {
      keys.push_back("\b");
    } else if (pick < 80) {
      static const char* const kSigns[] = {"-", ".", "/"};
      keys.push_back(kSigns[Below(3)]);
    } else if (pick < 84) {
      keys.push_back(Below(4) ? " " : "　");
    } else if (pick < 88) {
      keys.push_back(FullWidthDigit(Below(10)));
    } else if (pick < 92) {
      // A byte of 0x80 and above on its own: a continuation byte, or a lead byte.
      keys.push_back(std::string(1, static_cast<char>(0x80 + Below(128))));
    } else if (pick < 94) {
      keys.push_back("\x1b");
    } else if (pick < 96) {
      keys.push_back("\t");
    } else if (pick < 98) {
      static const char* const kOthers[] = {"+", "*", "=", ",", "(", ")", "\f", "\x7f", "\\", "'"};
      keys.push_back(kOthers[Below(10)]);
    } else {
      // An over-long entry.
      for (unsigned n = 10 + Below(30); n > 0; --n) keys.push_back(std::string(1, static_cast<char>('0' + Below(10))));
      keys.push_back("\r");
    }
    return keys;
  }

 private:
  unsigned Below(unsigned n) { return static_cast<unsigned>(rng_() % n); }

  static std::string FullWidthDigit(unsigned d) {
    std::string s = "０";  // U+FF10..U+FF19: EF BC 90..99
    s[2] = static_cast<char>(static_cast<unsigned char>(s[2]) + d);
    return s;
  }

  void Digits(std::vector<std::string>& keys, unsigned value, bool fullWidth) {
    for (char c : std::to_string(value))
      keys.push_back(fullWidth ? FullWidthDigit(static_cast<unsigned>(c - '0')) : std::string(1, c));
  }

  // A number as a learner types it: mostly a menu item, now and then a
  // larger, negative, decimal or fractional one, or in full-width digits.
  void Number(std::vector<std::string>& keys) {
    const unsigned form = Below(100);
    if (form < 70) {
      Digits(keys, Below(13), false);
    } else if (form < 80) {
      Digits(keys, 13 + Below(87), false);
    } else if (form < 85) {
      keys.push_back("-");
      Digits(keys, Below(10), false);
    } else if (form < 90) {
      Digits(keys, Below(10), false);
      keys.push_back(".");
      Digits(keys, Below(10), false);
    } else if (form < 95) {
      Digits(keys, Below(16), false);
      keys.push_back("/");
      Digits(keys, Below(4), false);
    } else {
      Digits(keys, 1 + Below(9), true);
    }
  }

  std::mt19937 rng_;
};

// A poll result as the headless runner's key script writes it.
inline std::string Escaped(const std::string& key) {
  if (key.empty()) return "\\_";
  if (key == "\r") return "\\n";
  if (key == "\b") return "\\b";
  if (key == "\t") return "\\t";
  if (key == "\x1b") return "\\e";
  if (key == " ") return "\\s";
  if (key == "\\") return "\\\\";
  const unsigned char c = static_cast<unsigned char>(key[0]);
  if (key.size() == 1 && (c < 0x20 || c >= 0x7f)) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\x%02X", c);
    return buf;
  }
  return key;
}

// ---------------------------------------------------------------------------
// The backend: scripted, with a bounded history, that tells screens apart.

// A screen begins where the whole screen is erased (a Clear, or a filled box
// over all of it); it is named by its first two formula texts with the
// digits masked, so that a drill's random numbers make no new screens.
class SoakBackend : public ScriptedBackend {
 public:
  explicit SoakBackend(std::string menuHeading) : menuHeading_(std::move(menuHeading)) { SetBoundedHistory(true); }

  void Draw(const DrawOp& op) override {
    if (op.kind == OpKind::Clear || (op.kind == OpKind::FilledBox && FilledArea(op).Contains(kPlaneRect))) EndScreen();
    ScriptedBackend::Draw(op);
    peakKept_ = std::max(peakKept_, Ops().size());
  }
  void NoteFormula(const std::string& text, float x, float y, int colour) override {
    ScriptedBackend::NoteFormula(text, x, y, colour);
    if (formulas_++ >= 2) return;
    for (char c : text) current_ += (c >= '0' && c <= '9') ? '#' : c;
    current_ += '|';
  }

  // Ends the screen being drawn (at an erase, and when the program stops).
  void EndScreen() {
    formulas_ = 0;
    if (current_.empty()) return;
    const bool menu = current_.rfind(menuHeading_, 0) == 0;
    screens.insert(current_);
    if (afterMenu_ && !menu) units.insert(current_);
    afterMenu_ = menu;
    current_.clear();
  }
  size_t PeakKept() const { return peakKept_; }

  std::set<std::string> screens;  // every screen reached
  std::set<std::string> units;    // the screens entered from the main menu

 private:
  std::string menuHeading_;
  std::string current_;
  int formulas_ = 0;
  bool afterMenu_ = false;
  size_t peakKept_ = 0;
};

// ---------------------------------------------------------------------------
// A run.

struct Program {
  const char* name;
  int (*main)();
  const char* menuHeading;  // the first formula of its main menu
  size_t units;             // the units its main menu enters
};

// Shown by name in the test's messages.
inline void PrintTo(const Program& program, std::ostream* os) { *os << program.name; }

struct Settings {
  long keysPerProgram = 0;
  std::vector<std::uint32_t> seeds;
  std::vector<std::string> clocks;
  std::string error;  // what of the environment could not be read; empty when all could
};

// The fewest keys a program with which the soak's runs enter every unit
// of every program, as it expects: the most that ten sets of two to
// sixteen seeds needed was 18,875, the default eight seeds of
// scripts/soak.sh 6,375. One seed alone may need twice as many. The script
// refuses fewer keys than this, which would fail for want of keys rather
// than for a fault; the test suite's own run has more.
constexpr long kLeastKeys = 25000;

inline std::vector<std::string> SplitList(const std::string& s) {
  std::vector<std::string> out;
  std::stringstream ss(s);
  for (std::string item; std::getline(ss, item, ',');) out.push_back(item);
  return out;
}

// A whole number from 0 to `most`, all of `text`.
inline bool WholeNumber(const std::string& text, unsigned long long most, unsigned long long& n) {
  if (text.empty() || text.size() > 19 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  n = std::stoull(text);
  return n <= most;
}

// hh:mm:ss within a day, the only clock a program's seed is made from.
inline bool IsClock(const std::string& text) {
  unsigned long long h = 0, m = 0, s = 0;
  return text.size() == 8 && text[2] == ':' && text[5] == ':' && WholeNumber(text.substr(0, 2), 23, h) &&
         WholeNumber(text.substr(3, 2), 59, m) && WholeNumber(text.substr(6, 2), 59, s);
}

// The bounded run of the test suite, or what SR_SOAK_KEYS (keys a program),
// SR_SOAK_SEEDS and SR_SOAK_CLOCKS (lists, comma-separated) ask for. Each
// seed is a run of its own with the clocks taken in turn, and the keys are
// shared out among the runs. What cannot be read is told in `error`, never
// run as something else (a seed "x" as seed 0).
inline Settings SettingsFromEnvironment(long defaultKeys) {
  Settings s;
  auto variable = [](const char* name, const char* otherwise) {
    const char* value = std::getenv(name);
    return std::string(value && *value ? value : otherwise);
  };
  unsigned long long n = 0;
  const std::string keys = variable("SR_SOAK_KEYS", std::to_string(defaultKeys).c_str());
  if (WholeNumber(keys, 1'000'000'000'000ULL, n) && n > 0) s.keysPerProgram = static_cast<long>(n);
  else s.error = "SR_SOAK_KEYS wants a whole number of 1 or more, not '" + keys + "'";
  const std::string seeds = variable("SR_SOAK_SEEDS", "1,2,3,4,5");
  for (const std::string& item : SplitList(seeds)) {
    if (!WholeNumber(item, 0xFFFFFFFFULL, n)) {
      s.error = "SR_SOAK_SEEDS wants whole numbers separated by commas, not '" + seeds + "'";
      break;
    }
    s.seeds.push_back(static_cast<std::uint32_t>(n));
  }
  const std::string clocks = variable("SR_SOAK_CLOCKS", "12:00:00,07:31:52,23:59:59,00:00:00,09:15:42");
  s.clocks = SplitList(clocks);
  if (s.clocks.empty() || !std::all_of(s.clocks.begin(), s.clocks.end(), IsClock))
    s.error = "SR_SOAK_CLOCKS wants times hh:mm:ss within a day separated by commas, not '" + clocks + "'";
  return s;
}

struct RunResult {
  long keys = 0;      // poll results handed out, idle polls included
  long starts = 0;    // program starts (the first and every restart after the end item)
  long drawn = 0;     // operations drawn
  size_t peakKept = 0;
  std::set<std::string> screens, units;
  std::string failure;  // empty when the run passed
};

// Types `budget` keys of the mix of `seed` into the program at `clock`,
// starting it again each time it ends. Fails on the error screen and on any
// exception but the used-up script.
inline RunResult RunSoak(const Program& program, std::uint32_t seed, const std::string& clock, long budget) {
  RunResult result;
  SoakBackend rt(program.menuHeading);
  rt.SetClock(clock);
  rt.SetIdleLimit(0);  // the error screen's first idle call ends the run
  KeyMix mix(seed);
  std::deque<std::string> lastKeys;  // the last few hundred, for the failure
  std::string sinceStart;            // the key script since the last start
  auto feed = [&] {
    for (const std::string& k : mix.Next()) rt.PushPoll(k);
  };
  rt.onPoll = [&](const std::string& key) {
    ++result.keys;
    lastKeys.push_back(key);
    if (lastKeys.size() > 300) lastKeys.pop_front();
    sinceStart += Escaped(key);
    if (rt.KeysLeft() == 1 && result.keys < budget) feed();
  };
  feed();

  std::string how;
  while (how.empty()) {
    ++result.starts;
    sinceStart.clear();
    ResetAllRecords();  // as a fresh start of the program finds them
    SetRuntime(&rt);
    int status = 0;
    try {
      status = lessontest::RunProgram(program.main);
    } catch (const RuntimeError& e) {
      how = "runtime error " + std::to_string(e.code) + " escaped at " + e.file + ":" + std::to_string(e.line);
    } catch (const std::exception& e) {
      how = std::string("exception escaped: ") + e.what();
    } catch (...) {
      how = "an exception escaped";
    }
    SetRuntime(nullptr);
    rt.EndScreen();
    if (!how.empty()) break;
    if (rt.IdleCount() > 0 || lessontest::ShowsErrorScreen(rt)) {
      how = "the error screen";
      for (const DrawOp& op : rt.Ops())
        if (op.kind == OpKind::Text && op.text.find("エラー") != std::string::npos) how += ": " + op.text;
    } else if (status == -1) {
      break;  // the script is used up: the run is done
    } else if (status != 0) {
      how = "the program returned " + std::to_string(status);
    } else if (result.keys >= budget && rt.KeysLeft() == 0) {
      break;  // ended on the last key
    }
  }
  result.drawn = rt.DrawCount();
  result.peakKept = rt.PeakKept();
  result.screens = rt.screens;
  result.units = rt.units;
  if (how.empty()) return result;

  std::ostringstream o;
  o << program.name << " reached " << how << " after " << result.keys << " keys, in start " << result.starts
    << " of the program\n  seed " << seed << ", clock " << clock << ", " << budget << " keys\n  replay: SR_SOAK_SEEDS=" << seed
    << " SR_SOAK_CLOCKS=" << clock << " SR_SOAK_KEYS=" << budget
    << " tests/test_soak --gtest_filter='Programs/Soak.RandomKeys/" << program.name << "'\n  the last "
    << lastKeys.size() << " keys: ";
  for (const std::string& k : lastKeys) o << Escaped(k);
  const std::string file = std::string(SR_BINARY_DIR) + "/soak-" + program.name + "-" + std::to_string(seed) + ".keys";
  std::ofstream(file) << sinceStart << "\n";
  o << "\n  the keys since the last start: " << file << "\n  headless_runner " << program.name << " --clock " << clock
    << " --long --keys-file " << file;
  result.failure = o.str();
  return result;
}

}  // namespace soak
