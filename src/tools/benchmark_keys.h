// The keys that the program benchmark types into a program, read from two
// files of key scripts that lie side by side:
//
//   walks.txt  the drawing walks, "program clock keys" a line; the walk
//              through every unit is a program's first one there, less its
//              final phrase (the key that ends the program and its Enter),
//              so that it ends back at the main menu;
//   waits.txt  "program wait keys" a line: from the main menu, the way to
//              each kind of wait in turn, in the order of the lines.
//
// Lines that start with # and blank lines are skipped. Keys are written
// with the escapes of key_script.h; a poll that finds no key (\_) is
// dropped, as the benchmark's keys come one after the other anyway. A key
// that the benchmark cannot type on the X server's keyboard is an error, as
// is a fault in the escapes: a file that cannot be read as it is meant is
// never typed as something else.
#pragma once

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/key_script.h"

namespace benchkeys {

// The kinds of wait the benchmark measures at, in the order it reports
// them. Each start settles at the main menu; waits.txt leads to the others.
inline const std::vector<std::string>& WaitKinds() {
  static const std::vector<std::string> kinds = {"menu", "sub-menu", "any-key", "next-step", "entry"};
  return kinds;
}

// True for a key that the benchmark types: printable ASCII, Enter,
// Backspace, Tab and Escape.
inline bool Typeable(const std::string& key) {
  if (key.size() != 1) return false;
  unsigned char c = static_cast<unsigned char>(key[0]);
  return c == '\r' || c == '\b' || c == '\t' || c == 0x1b || (c >= 0x20 && c < 0x7f);
}

// A key as a message or a listing names it: in the escapes of a key script.
inline std::string KeyName(const std::string& key) {
  if (key.empty()) return "\\_";
  if (key.size() == 1) {
    unsigned char c = static_cast<unsigned char>(key[0]);
    if (c == '\r') return "\\n";
    if (c == '\b') return "\\b";
    if (c == '\t') return "\\t";
    if (c == 0x1b) return "\\e";
    if (c == ' ') return "\\s";
    if (c == '\\') return "\\\\";
    if (c < 0x20 || c >= 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      return buf;
    }
  }
  return key;
}

// Where the `i`th key of a walk (from 0) stands, for a listing: the keys of
// its phrase up to it and of the phrase before (a phrase ends with Enter),
// in the escapes of a key script. "4\n1\n" is the Enter that takes the
// item 1 of the unit entered with 4.
inline std::string WalkPlace(const std::vector<std::string>& walk, size_t i) {
  if (i >= walk.size()) return "";
  size_t start = i, enters = 0;
  while (start > 0 && !(walk[start - 1] == "\r" && ++enters == 2)) --start;
  std::string place;
  for (size_t k = start; k <= i; ++k) place += KeyName(walk[k]);
  return place;
}

// The digit typed at the main menu for the `i`th measure of key to frame
// (each is cleared with Backspace before the next).
inline std::string KeyToFrameDigit(int i) { return std::string(1, static_cast<char>('1' + i % 9)); }

// The keys of `script` that the benchmark types, in order. False, with
// `error` saying what and where, when the script is not sound or holds a
// key that cannot be typed.
inline bool TypedKeys(std::string_view script, std::vector<std::string>& keys, std::string& error) {
  keyscript::Error bad;
  std::vector<std::string> polls;
  if (!keyscript::Parse(script, polls, bad)) {
    error = keyscript::Describe(bad);
    return false;
  }
  keys.clear();
  for (size_t i = 0; i < polls.size(); ++i) {
    if (polls[i].empty()) continue;
    if (!Typeable(polls[i])) {
      error = "key " + std::to_string(i + 1) + ", " + KeyName(polls[i]) + ", cannot be typed here";
      return false;
    }
    keys.push_back(polls[i]);
  }
  return true;
}

// Calls `line(number, fields)` for each line of `file` that is neither blank
// nor a comment, its blank-separated fields split out; stops at the first
// false it returns. False, with `error`, when the file cannot be read.
template <typename LineFn>
bool ForEachLine(const std::string& file, std::string& error, LineFn line) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read " + file;
    return false;
  }
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    std::istringstream words(text);
    std::vector<std::string> fields;
    for (std::string w; words >> w;) fields.push_back(w);
    if (fields.empty() || fields[0][0] == '#') continue;
    if (!line(number, fields)) return true;
  }
  return true;
}

// The walk through every unit of `program` (none when walks.txt has no walk
// of it). False, with a message, when the file cannot be read or the walk
// is not sound.
inline bool ReadWalk(const std::string& walksFile, const std::string& program, std::vector<std::string>& walk,
                     std::string& error) {
  walk.clear();
  bool sound = true;
  if (!ForEachLine(walksFile, error, [&](int number, const std::vector<std::string>& fields) {
        if (fields.size() < 3 || fields[0] != program) return true;
        if (!TypedKeys(fields[2], walk, error)) {
          error = walksFile + ", line " + std::to_string(number) + ", the keys: " + error;
          sound = false;
          return false;
        }
        if (!walk.empty() && walk.back() == "\r") walk.pop_back();
        while (!walk.empty() && walk.back()[0] >= '0' && walk.back()[0] <= '9') walk.pop_back();
        return false;
      }))
    return false;
  return sound;
}

// One step from the main menu on: the keys that lead to a kind of wait.
struct WaitPath {
  std::string wait;
  std::vector<std::string> keys;
};

// The ways of `program` to each kind of wait, in the order of waits.txt
// (none when it has no line of the program). False, with a message, when
// the file cannot be read, a line of the program lacks its keys, names no
// kind of wait beyond the menu or holds keys that are not sound.
inline bool ReadWaits(const std::string& waitsFile, const std::string& program, std::vector<WaitPath>& waits,
                      std::string& error) {
  waits.clear();
  bool sound = true;
  if (!ForEachLine(waitsFile, error, [&](int number, const std::vector<std::string>& fields) {
        if (fields[0] != program) return true;
        std::string where = waitsFile + ", line " + std::to_string(number);
        const std::vector<std::string>& kinds = WaitKinds();
        if (fields.size() < 3) {
          error = where + ": wants the program, the kind of wait and its keys";
        } else if (std::find(kinds.begin() + 1, kinds.end(), fields[1]) == kinds.end()) {
          error = where + ": " + fields[1] + " is no kind of wait to lead to (sub-menu, any-key, next-step, entry)";
        } else {
          WaitPath path{fields[1], {}};
          if (TypedKeys(fields[2], path.keys, error)) {
            waits.push_back(path);
            return true;
          }
          error = where + ", the keys: " + error;
        }
        sound = false;
        return false;
      }))
    return false;
  return sound;
}

}  // namespace benchkeys
