// Shared details of the typesetter's sources.
#pragma once

#include <string>

#include "runtime/text.h"

// Texts are measured by laying them out on this line, below the visible area.
inline constexpr float kMeasuringLineY = 1800;

// The faces the text drawers request.
inline const std::string kGothicFace = "ゴシック";
inline const std::string kItalicFace = "Times New Roman";
inline const std::string kScriptFace = "MT Extra";

// The first character of a text ("" for an empty text), a double-byte
// character counting as one.
inline std::string FirstChar(const std::string& s) {
  if (s.empty()) return std::string();
  size_t n = 1;
  unsigned char lead = static_cast<unsigned char>(s[0]);
  if ((lead & 0xE0) == 0xC0) n = 2;
  else if ((lead & 0xF0) == 0xE0) n = 3;
  else if ((lead & 0xF8) == 0xF0) n = 4;
  if (n > s.size()) n = s.size();
  return s.substr(0, n);
}
