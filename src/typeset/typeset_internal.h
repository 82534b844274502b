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
