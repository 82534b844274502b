#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/runtime.h"
#include "runtime/text.h"

namespace {

struct Str244Case {
  float value;
  const char* text;
};

TEST(NumberText, MatchesTheRuntimeForm) {
  const Str244Case cases[] = {
      {0.4242f, " .4242"}, {-3.0f, "-3"},          {1.732f, " 1.732"},   {std::sqrt(2.0f), " 1.41421"},
      {0.0f, " 0"},        {7.0f, " 7"},           {12.0f, " 12"},       {2.5f, " 2.5"},
      {0.75f, " .75"},     {0.1428571f, " .142857"}, {-0.5f, "-.5"},     {13.69f, " 13.69"},
      {1.9881f, " 1.9881"}, {100.0f, " 100"},      {-13.0f, "-13"},      {123456.0f, " 123456"},
      {0.05f, " .05"},     {1000000.0f, " 1000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(PfSTR244(c.value), c.text) << c.value;
}

TEST(NumberText, ValueTakesTheLeadingNumber) {
  EXPECT_FLOAT_EQ(PfVAL("12"), 12);
  EXPECT_FLOAT_EQ(PfVAL(" -3"), -3);
  EXPECT_FLOAT_EQ(PfVAL("3/4"), 3);
  EXPECT_FLOAT_EQ(PfVAL(""), 0);
  EXPECT_FLOAT_EQ(PfVAL("-"), 0);
  EXPECT_FLOAT_EQ(PfVAL("."), 0);
  EXPECT_FLOAT_EQ(PfVAL("1-2"), 1);
  EXPECT_FLOAT_EQ(PfVAL(".5"), 0.5f);
  EXPECT_FLOAT_EQ(PfVAL("x1"), 0);
}

TEST(Characters, CountCharactersNotBytes) {
  const std::string s = "!5ﾝ＋あa";
  EXPECT_EQ(PfKLEN(s), 6);
  EXPECT_EQ(PfLEN(s), 1 + 1 + 1 + 2 + 2 + 1);
  EXPECT_EQ(PfKMID24(s, 3, 1), "ﾝ");
  EXPECT_EQ(PfKLEFT24(s, 4), "!5ﾝ＋");
  EXPECT_EQ(PfKRIGHT24(s, 2), "あa");
  EXPECT_EQ(PfKINSTR(s, "あ"), 5);
  EXPECT_EQ(PfKINSTR(s, "z"), 0);
  EXPECT_TRUE(IsSingleByteChar("ﾀ"));
  EXPECT_TRUE(IsSingleByteChar("a"));
  EXPECT_FALSE(IsSingleByteChar("√"));
  EXPECT_FALSE(IsSingleByteChar("　"));
}

}  // namespace

namespace {

TEST(Characters, ClassesFollowTheirCodePage932Length) {
  // One byte: ASCII and the half-width katakana and punctuation; two bytes:
  // everything else, the full-width forms, Greek and the math signs.
  for (const char* one : {"a", "0", "!", "^", "\\", "ﾝ", "ﾀ", "ｰ", "｡", "ﾟ"}) EXPECT_TRUE(IsSingleByteChar(one)) << one;
  for (const char* two : {"あ", "漢", "０", "Ａ", "×", "÷", "±", "°", "√", "①", "χ", "―", "　", "ℓ"})
    EXPECT_FALSE(IsSingleByteChar(two)) << two;
}

TEST(Characters, CountingWorksOnMixedTexts) {
  const std::string s = "x=-!2ﾝ+ﾀ3/4ﾀ　答え";
  EXPECT_EQ(PfKLEN(s), 15);
  EXPECT_EQ(PfLEN(s), 12 + 3 * 2);
  EXPECT_EQ(PfKMID24(s, 4, 3), "!2ﾝ");
  EXPECT_EQ(PfKMID24(s, 14), "答え");
  EXPECT_EQ(PfKMID24(s, 16), "");
  EXPECT_EQ(PfKMID24(s, 15, 5), "え");
  EXPECT_EQ(PfKLEFT24(s, 0), "");
  EXPECT_EQ(PfKRIGHT24(s, 40), s);
  EXPECT_EQ(PfKINSTR(s, "ﾀ"), 8);
  EXPECT_EQ(PfKINSTR(s, "ﾀ", 9), 12);
  EXPECT_EQ(PfKINSTR(s, "ﾀ", 13), 0);
  EXPECT_EQ(PfKINSTR(s, "答え"), 14);
  EXPECT_EQ(SplitChars("aあﾝ").size(), 3u);
}

TEST(NumberText, ValueReadsSignsPointsAndExponents) {
  struct Case {
    const char* text;
    float value;
  } cases[] = {{"+3", 3},    {"-.5", -0.5f}, {"1e3", 1000}, {"2.5E-1", 0.25f}, {"1e", 1},   {"3.", 3},
               {"  7 8", 7}, {"９", 0},      {"-0", 0},     {"12abc", 12},     {"1/0", 1}, {"0.0001", 0.0001f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(PfVAL(c.text), c.value) << c.text;
  EXPECT_THROW(PfVAL("1e99"), RuntimeError);
}

TEST(NumberText, WholeAndNearestNumbers) {
  EXPECT_FLOAT_EQ(PnFInt(2.7f), 2);
  EXPECT_FLOAT_EQ(PnFInt(-2.2f), -3);
  EXPECT_EQ(PbFstInt(2.5f), 3);
  EXPECT_EQ(PbFstInt(-2.5f), -3);
  EXPECT_EQ(PbFstInt(1.49f), 1);
  EXPECT_THROW(PbFstInt(std::numeric_limits<float>::quiet_NaN()), RuntimeError);
  EXPECT_THROW(PfSTR244(std::numeric_limits<float>::infinity()), RuntimeError);
  EXPECT_EQ(PfSTR244(-0.0f), " 0");
  EXPECT_EQ(PfSTR244(999999.6f), " 1000000");
}

}  // namespace
