// Pellmere unit 6, P50(基本の問題): the worked answers to the basic problems
// of textbook page 50. The unit has no goals screen; its entry (pellmere.h)
// is its sub-menu, and each screen below is one of its items.
#pragma once

#include <string>

inline const std::string kBasicProblemsP50Items = "P50基本の問題　①1,2,3　②4　③終了";
inline constexpr int kBasicProblemsP50Bound = 3;

// Item ①: problems 1, 2 and 3, each after a key press but the first.
void BasicProblemsP50Answers();
// Item ②: problem 4, drawn at once.
void BasicProblemsP50Answer4();
