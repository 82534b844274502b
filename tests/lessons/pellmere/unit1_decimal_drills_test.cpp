// Unit 1, item ②: the six decimal-place drills. Each generator swept through
// its range with fixed draws; every question line, answer and reading checked
// by value; the rows and the erases.
#include <cmath>
#include <set>

#include "units1to3_support.h"

namespace {

using namespace pellmeretest;
using lessontest::Draw;
using lessontest::EndX;
using lessontest::RowsAfter;
using lessontest::SweepKeys;

const char* const kTitles[6] = {
    "課1① 小数の整数部分をいいなさい。",     "課1② 小数の整数部分をいいなさい。",
    "課1③ 小数第1位をいいなさい。",          "課1④ 小数第1位をいいなさい。",
    "課1⑤ 小数xを小数第1位までいいなさい。", "課1⑥ 小数xを小数第2位までいいなさい。",
};

// The draws of one example of a drill that shows a fixed, middling example.
std::vector<float> OrdinaryDraws(int drill) {
  switch (drill) {
    case 3:
      return {Draw(12, 1, 50), Draw(0, 0, 7), Draw(5, 1, 9)};
    case 4:
      return {Draw(12, 1, 50), Draw(0, 0, 8), Draw(5, 1, 9)};
    case 5:
      return {Draw(59, 10, 50)};
    case 6:
      return {Draw(150, 101, 50)};
    default:
      return {Draw(7, 1, 50)};
  }
}

// The number a text shows, read from its digits and point ("12.0<" is 12).
double Number(const std::string& text) {
  std::string digits;
  for (char c : text)
    if ((c >= '0' && c <= '9') || c == '.') digits += c;
  return lessontest::ValueOf(digits);
}

// The two sides of "…か…" (with or without blanks around か).
std::pair<std::string, std::string> Either(const std::string& text) {
  const std::string ka = "か";
  const size_t at = text.find(ka);
  auto trim = [](std::string s) {
    while (!s.empty() && s.front() == ' ') s.erase(0, 1);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  };
  return {trim(text.substr(0, at)), trim(text.substr(at + ka.size()))};
}

class Unit1DecimalDrills : public ScriptedTest {
 protected:
  // Runs the six drills: drill `drill` shows one example for each entry of
  // `examples` (the draws of one example), the drills before it one
  // ordinary example each, those after it one example of the generator's own.
  // Returns the texts of the swept drill's examples: lower bound, sought
  // value, upper bound, answer, reading.
  std::vector<std::vector<std::string>> Sweep(int drill, const std::vector<std::vector<float>>& examples) {
    ResetAllRecords();
    rt.ClearOps();
    rt.ClearFormulas();
    std::vector<std::vector<float>> ordinary;
    for (int d = 1; d <= 6; ++d) ordinary.push_back(OrdinaryDraws(d));
    const std::string keys = SweepKeys(rt, drill, examples, ordinary, {1, 1, 1, 1, 1, 1});
    EXPECT_TRUE(lessontest::RunWithKeys(rt, DecimalPlaceDrills, keys));
    EXPECT_EQ(rt.KeysLeft(), 0u);
    auto rows = RowsAfter(rt, kTitles[drill - 1], kTitles[drill - 1], 0, 5);
    EXPECT_EQ(rows.size(), examples.size());
    return rows;
  }
};

// 課1①: a < ?.… < a + 2, for every a from 1 to 50.
TEST_F(Unit1DecimalDrills, IntegerPartOfTwo) {
  std::vector<std::vector<float>> examples;
  for (int a = 1; a <= 50; ++a) examples.push_back({Draw(a, 1, 50)});
  std::set<double> lows;
  for (const auto& row : Sweep(1, examples)) {
    ASSERT_EQ(row.size(), 5u);
    const double low = Number(row[0]), high = Number(row[2]);
    lows.insert(low);
    EXPECT_EQ(row[1], "?.…");
    EXPECT_EQ(high - low, 2);
    auto [first, second] = Either(row[3]);
    EXPECT_EQ(Number(first), low);
    EXPECT_EQ(Number(second), low + 1);
    auto [read1, read2] = Either(row[4]);
    EXPECT_EQ(read1, first + ".…");
    EXPECT_EQ(read2, second + ".…");
  }
  EXPECT_EQ(lows.size(), 50u);
  EXPECT_EQ(*lows.begin(), 1);
  EXPECT_EQ(*lows.rbegin(), 50);
  EXPECT_EQ(Sweep(1, {{Draw(7, 1, 50)}}).at(0), (std::vector<std::string>{"7<", "?.…", "<9", "7か8", "7.… か 8.…"}));
}

// 課1②: a < ?.… < a + 1, the integer part a.
TEST_F(Unit1DecimalDrills, IntegerPartOfOne) {
  std::vector<std::vector<float>> examples;
  for (int a = 1; a <= 50; ++a) examples.push_back({Draw(a, 1, 50)});
  int a = 0;
  for (const auto& row : Sweep(2, examples)) {
    ++a;
    const std::string n = std::to_string(a);
    EXPECT_EQ(row, (std::vector<std::string>{n + "<", "?.…", "<" + std::to_string(a + 1), n, n + ".… "}));
  }
}

// 課1③ and 課1④: m.d < m.?e < m.(d + 2) or m.(d + 1); the readings lie
// between the bounds and their first place is the answer.
TEST_F(Unit1DecimalDrills, FirstDecimalPlace) {
  for (int drill : {3, 4}) {
    SCOPED_TRACE(drill);
    const int places = drill == 3 ? 7 : 8;  // d from 0 to 6, or to 7
    std::vector<std::vector<float>> examples;
    for (int d = 0; d < places; ++d)
      for (int e = 1; e <= 9; ++e) examples.push_back({Draw(12, 1, 50), Draw(d, 0, places), Draw(e, 1, 9)});
    for (int m = 1; m <= 50; ++m)
      examples.push_back({Draw(m, 1, 50), Draw(m % places, 0, places), Draw(m % 9 + 1, 1, 9)});
    for (const auto& row : Sweep(drill, examples)) {
      ASSERT_EQ(row.size(), 5u);
      SCOPED_TRACE(row[1]);
      const double low = Number(row[0]), high = Number(row[2]);
      EXPECT_NEAR(high - low, drill == 3 ? 0.2 : 0.1, 1e-9);
      std::vector<std::string> answers, readings;
      if (drill == 3) {
        auto [a1, a2] = Either(row[3]);
        auto [r1, r2] = Either(row[4]);
        answers = {a1, a2};
        readings = {r1, r2};
      } else {
        answers = {row[3]};
        readings = {row[4]};
      }
      for (size_t i = 0; i < answers.size(); ++i) {
        const double value = Number(readings[i]);
        EXPECT_GT(value, low);
        EXPECT_LT(value, high);
        // The sought value with its digit in place of "?" is the reading.
        std::string filled = row[1];
        filled.replace(filled.find('?'), 1, answers[i]);
        EXPECT_EQ(filled, readings[i]);
      }
    }
  }
  EXPECT_EQ(Sweep(3, {{Draw(12, 1, 50), Draw(0, 0, 7), Draw(5, 1, 9)}}).at(0),
            (std::vector<std::string>{"12.0<", "12.?5", "<12.2", "0か1", "12.05 か 12.15"}));
}

// 課1⑤ and 課1⑥: a < x < a + 1 written to one place (1.0 to 5.9) or two
// (1.01 to 1.50); the box holds the lower bound.
TEST_F(Unit1DecimalDrills, DecimalToPlaces) {
  for (int drill : {5, 6}) {
    SCOPED_TRACE(drill);
    const int first = drill == 5 ? 10 : 101;
    const double step = drill == 5 ? 0.1 : 0.01;
    std::vector<std::vector<float>> examples;
    for (int a = first; a < first + 50; ++a) examples.push_back({Draw(a, first, 50)});
    int a = first;
    for (const auto& row : Sweep(drill, examples)) {
      ASSERT_EQ(row.size(), 5u);
      const std::string low = row[0].substr(0, row[0].size() - 1);
      EXPECT_NEAR(Number(low), a * step, 1e-9);
      EXPECT_NEAR(Number(row[2]) - Number(low), step, 1e-9);
      EXPECT_EQ(low.size(), drill == 5 ? 3u : 4u) << low << ": one digit, the point, the places";
      EXPECT_EQ(row[1], "x");
      EXPECT_EQ(row[3], low);
      EXPECT_EQ(row[4], "x=" + low + "…");
      ++a;
    }
  }
  EXPECT_EQ(Sweep(5, {{Draw(59, 10, 50)}, {Draw(10, 10, 50)}}),
            (std::vector<std::vector<std::string>>{{"5.9<", "x", "<6.0", "5.9", "x=5.9…"},
                                                   {"1.0<", "x", "<1.1", "1.0", "x=1.0…"}}));
  EXPECT_EQ(Sweep(6, {{Draw(150, 101, 50)}}).at(0),
            (std::vector<std::string>{"1.50<", "x", "<1.51", "1.50", "x=1.50…"}));
}

// The rows: ① 20, ② 150, ③ 280, ④ 410, then ① and ② erased and ⑤ 20, ⑥ 150.
// Another example (2, 0 or an empty entry) erases its row first.
TEST_F(Unit1DecimalDrills, RowsAndErases) {
  std::string keys = Keys(1, "2") + Keys(1, "0") + Keys(1) + "\r" + Keys(1, "1");
  for (int d = 2; d <= 6; ++d) keys += Keys(1, "1");
  ASSERT_TRUE(lessontest::RunWithKeys(rt, DecimalPlaceDrills, keys));
  ASSERT_EQ(rt.KeysLeft(), 0u);
  const float rows[6] = {20, 150, 280, 410, 20, 150};
  for (int d = 0; d < 6; ++d) {
    SCOPED_TRACE(kTitles[d]);
    const auto titles = lessontest::FormulasWith(rt, kTitles[d]);
    ASSERT_EQ(titles.size(), d == 0 ? 4u : 1u);
    for (const FormulaNote& t : titles) {
      EXPECT_EQ(t.x, 40);
      EXPECT_EQ(t.y, rows[d]);
      EXPECT_EQ(t.colour, 0);
    }
  }
  EXPECT_EQ(lessontest::FilledBoxesAt(rt, 0, 20, 1600, 140).size(), 4u + 1u);
  EXPECT_EQ(lessontest::FilledBoxesAt(rt, 0, 150, 1600, 270).size(), 2u);
  EXPECT_EQ(lessontest::FilledBoxesAt(rt, 0, 280, 1600, 400).size(), 1u);
  EXPECT_EQ(lessontest::FilledBoxesAt(rt, 0, 20, 1600, 260).size(), 1u) << "the rows of ① and ② after ④";
  // ⑤'s box, 80 right of its question line, and its reading 80 right of the box.
  const FormulaNote low = lessontest::FormulasWith(rt, kTitles[4]).at(0);
  const auto all = lessontest::LessonFormulas(rt);
  auto it = std::find_if(all.begin(), all.end(), [&](const FormulaNote& f) { return f.text == kTitles[4]; });
  ASSERT_GT(all.end() - it, 6);
  const FormulaNote& lower = it[1];
  const FormulaNote& upper = it[3];
  EXPECT_EQ(lower.x, 160);
  EXPECT_EQ(lower.y, low.y + 60);
  const float boxX = EndX(upper.text, upper.x) + 80;
  const std::vector<DrawOp> box = lessontest::FilledBoxesAt(rt, boxX, 80, boxX + 176, 131);
  ASSERT_EQ(box.size(), 1u);
  EXPECT_EQ(box[0].colour, 3);
  EXPECT_EQ(box[0].fill, 13);
  EXPECT_EQ(it[4].colour, 5);
  EXPECT_EQ(it[5].x, boxX + 176 + 80);
  EXPECT_EQ(it[5].colour, 3);
}

}  // namespace
