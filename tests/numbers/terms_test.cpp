// Number texts, the texts of coefficients as first and later terms, and the
// root of a text.
#include <gtest/gtest.h>

#include <utility>

#include "numbers/numbers.h"

namespace {

TEST(Terms, NumberAndCoefficientTexts) {
  struct Case {
    float value;
    const char* number;
    const char* first;
    const char* later;
  };
  const Case cases[] = {
      {1, "1", "", "+"},          {-1, "-1", "-", "-"},        {3, "3", "3", "+3"},
      {-12, "-12", "-12", "-12"}, {0.5f, ".5", ".5", "+.5"},   {-0.25f, "-.25", "-.25", "-.25"},
      {13.69f, "13.69", "13.69", "+13.69"}, {0, "0", "0", "0"}, {1234567, "1234570", "1234570", "+1234570"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumberText(c.value), c.number) << c.value;
    EXPECT_EQ(FirstTermText(c.value), c.first) << c.value;
    EXPECT_EQ(LaterTermText(c.value), c.later) << c.value;
  }
}

// The root closes over exactly the text it is given, a product or a
// fraction's numerator as well as a number.
TEST(Terms, RootOfAText) {
  const std::pair<const char*, const char*> cases[] = {
      {"3", "!3ﾝ"}, {"12", "!12ﾝ"}, {".5", "!.5ﾝ"}, {"2*3", "!2*3ﾝ"}, {"a", "!aﾝ"}, {"7^2*2", "!7^2*2ﾝ"},
  };
  for (const auto& [radicand, root] : cases) EXPECT_EQ(Root(radicand), root) << radicand;
}

}  // namespace
