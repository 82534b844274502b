// A whole number as the tools take it on their command lines: decimal
// digits alone, no sign and no blank, and few enough of them that it fits.
#pragma once

#include <algorithm>
#include <string>

// The number that `text` writes with 1 to `mostDigits` digits (9 at most);
// false for anything else.
inline bool DigitsNumber(const std::string& text, size_t mostDigits, int& n) {
  if (text.empty() || text.size() > std::min<size_t>(mostDigits, 9) ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  n = std::stoi(text);
  return true;
}
