#include <gtest/gtest.h>

#include <cmath>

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
