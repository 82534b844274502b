// Lumrow from its start: unit 3 from the main menu, every item of its
// sub-menu in turn, back to the main menu and the end of the program.
#include <string>

#include "lesson_kit.h"
#include "lessons/lumrow/lumrow.h"

namespace {

using lessontest::AnyKeys;

class Unit3EndToEndTest : public ScriptedTest {};

TEST_F(Unit3EndToEndTest, EveryItemAndBack) {
  std::string script = "3\r";
  script += "1\r" + AnyKeys(8);
  script += "2\r" + AnyKeys(15);
  script += "3\r" + AnyKeys(8) + "2\r" + AnyKeys(8) + "1\r";  // two examples
  script += "4\r" + AnyKeys(6) + "1\r";
  script += "5\r" + AnyKeys(5) + "7\r" + AnyKeys(5) + "1\r" + AnyKeys(1);
  script += "6\r" + AnyKeys(10);
  script += "7\r" + AnyKeys(9);
  script += "8\r" + AnyKeys(6);
  script += "9\r";  // back to the main menu
  script += "3\r9\r";  // once more in and out
  script += "8\r";  // the end
  lessontest::ExpectWalk(rt, LumrowMain, script, [&] {
    int goals = 0;
    for (const FormulaNote& f : lessontest::LessonFormulas(rt)) goals += f.text == "<めあて>";
    EXPECT_EQ(goals, 2);
  });
}

}  // namespace
