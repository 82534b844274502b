#include <string>

#include "lesson_kit.h"
#include "lessons/lumrow/lumrow.h"

using lessontest::Keys;

namespace {

using Units1And2EndToEndTest = ScriptedTest;

// From the main menu through every offered item of units 1 and 2, back to
// the main menu from each unit, and out with 8.
TEST_F(Units1And2EndToEndTest, EveryOfferedItemOfUnits1And2) {
  std::string keys;
  keys += "1\r";                                             // unit 1
  keys += "3\r" + Keys(3, "2") + Keys(3, "1");               // the adding drill, two examples
  keys += "4\r11\r";                                         // an item not offered, then 終了
  keys += "2\r";                                             // unit 2
  keys += "1\r";                                             // an item not offered
  keys += "6\r" + Keys(3, "1") + Keys(3, "0") + Keys(3, "1") + Keys(3, "1") + Keys(1);
  keys += "7\r" + Keys(12);
  keys += "8\r" + Keys(4);
  keys += "9\r" + Keys(8, "5") + Keys(8, "1") + Keys(1);
  keys += "10\r" + Keys(9);
  keys += "11\r";
  keys += "8\r";                                             // end of the program
  lessontest::ExpectWalk(rt, LumrowMain, keys, [&] {
    for (const char* text : {"課1 次の計算をしなさい。", "教科書P58 問1　をしなさい。", "課3 次の計算をしなさい。",
                             "教科書P60 問2,問3　をしなさい。", "問2 解答", "問3 解答", "課4 次の計算をしなさい。",
                             "教科書P61 問4　をしなさい。", "問4 解答"}) {
      EXPECT_GE(lessontest::CountOf(rt, text), 1) << text;
    }
    EXPECT_EQ(lessontest::CountOf(rt, "<めあて>"), 2);
  });
}

}  // namespace
