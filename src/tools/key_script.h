// Key scripts: the keys that the headless runner and the program benchmark
// type into a program, written as one line of text. Each character is one
// key press (a whole UTF-8 character is one key), with these escapes:
//
//   \n or \r  Enter            \s  a blank
//   \b        Backspace        \\  a backslash
//   \t        Tab              \_  a poll that finds no key
//   \e        Escape           \xHH  the byte HH (two hexadecimal digits)
//   \f        character 12
//
// Anything else after a backslash, a backslash at the end and \x without
// two hexadecimal digits are errors, told with the character at which the
// escape starts, so that a mistyped script is never run as something else.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace keyscript {

struct Error {
  size_t position = 0;  // of the backslash, in characters from 1
  std::string what;
};

// Length in bytes of the UTF-8 character that starts at `s[i]` (a stray or
// cut byte is a character of its own, as the programs read it).
inline size_t CharLength(std::string_view s, size_t i) {
  unsigned char lead = static_cast<unsigned char>(s[i]);
  size_t n = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 1;
  return i + n > s.size() ? s.size() - i : n;
}

inline int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The polls of `script`, in order, added to `polls`: each key as the text
// the program reads ("\r" for Enter), "" for \_. On an error `polls` is left
// as it was and `error` tells what and where.
inline bool Parse(std::string_view script, std::vector<std::string>& polls, Error& error) {
  std::vector<std::string> keys;
  size_t position = 0;  // characters before i
  for (size_t i = 0; i < script.size(); ++position) {
    size_t n = CharLength(script, i);
    if (script[i] != '\\') {
      keys.emplace_back(script.substr(i, n));
      i += n;
      continue;
    }
    auto fail = [&](std::string what) {
      error = Error{position + 1, std::move(what)};
      return false;
    };
    if (i + 1 >= script.size()) return fail("the script ends with a lone backslash");
    char c = script[i + 1];
    i += 2;
    switch (c) {
      case 'n':
      case 'r': keys.emplace_back("\r"); break;
      case 'b': keys.emplace_back("\b"); break;
      case 't': keys.emplace_back("\t"); break;
      case 'e': keys.emplace_back("\x1b"); break;
      case 'f': keys.emplace_back("\f"); break;
      case 's': keys.emplace_back(" "); break;
      case '\\': keys.emplace_back("\\"); break;
      case '_': keys.emplace_back(""); break;
      case 'x': {
        int high = i < script.size() ? HexDigit(script[i]) : -1;
        int low = i + 1 < script.size() ? HexDigit(script[i + 1]) : -1;
        if (high < 0 || low < 0) return fail("\\x needs two hexadecimal digits");
        keys.emplace_back(1, static_cast<char>(high * 16 + low));
        i += 2;
        position += 2;
        break;
      }
      default:
        return fail("unknown escape \\" + std::string(script.substr(i - 1, CharLength(script, i - 1))));
    }
    ++position;  // the escape's second character
  }
  polls.insert(polls.end(), keys.begin(), keys.end());
  return true;
}

// "position P: what", for messages.
inline std::string Describe(const Error& error) {
  return "position " + std::to_string(error.position) + ": " + error.what;
}

}  // namespace keyscript
