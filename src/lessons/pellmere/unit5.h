// Pellmere unit 5, 有理数と無理数: rational and irrational numbers. The
// definitions with their examples, task 1 and the answers of question 6 on
// page 48, the diagram of the number sets, task 2 on the number line and the
// answers of question 7 on page 49, and finite and recurring decimals.
//
// UnitRationalIrrational (pellmere.h) shows the goals and runs the sub-menu;
// the screens below are its items. Each erases its own area first and
// returns with its page left on the screen, the item line beneath it.
#pragma once

#include <string>

inline const std::string kRationalIrrationalItems =
    "①説明　②課題　③問６　④数分類　⑤数直線例　⑥問７　⑦循環小数　⑧終了";
inline constexpr int kRationalIrrationalBound = 8;

void ShowRationalGoals();

// ① what rational and irrational numbers are, with twelve examples.
void RationalDefinitions();
// ② 課1: are these five numbers rational? ③ the answers of question 6.
void RationalityTask();
void Question6Answers();
// ④ the number sets, built in five steps.
void ShowNumberSetDiagram();
// ⑤ 課2: seven numbers marked on the line from -4 to 4; ⑥ question 7's answers.
void NumberLineTask();
void Question7Answers();
// ⑦ 3/4 and 1/7 as decimals, the kinds of decimals, 0.3535… = 35/99, 4/3 and 1/8.
void ShowRecurringDecimals();
