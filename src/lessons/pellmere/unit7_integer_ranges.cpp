// Unit 7, items ⑥ and ⑦. 課3: the whole numbers x with 3<√x<4, by squaring:
// 9<x<16, so 10 to 15. 課4: the whole numbers x with √10<x<√50: 10<x²<50,
// so 4, 5, 6 and 7. Fixed scripts, one row at each key press; the answers
// stand in colour 3.
#include "lessons/pellmere/unit7.h"
#include "records/records.h"
#include "shell/lesson_script.h"

namespace {

void ShowRangeTask(const std::vector<TextRow>& rows) {
  StartPage(EraseWholeScreen, 44, 30);
  DrawRows(rows);
}

}  // namespace

void RadicandRangeTask() {
  ShowRangeTask({
      {FromMargin(0, 0), 0, "課3 3<!xﾝ<4 をみたす"},
      {FromMargin(132, 60), 0, "整数xの値をすべて求めなさい。", kKey},
      {FromMargin(0, 80), 7, "考え方…2乗した数を使う", kKey},
      {FromMargin(0, 70), 3, "<解答>", kKey},
      {FromMargin(44, 70), 0, "9<x<16 だから", kKey},
      {FromMargin(44, 70), 3, "答　10,11,12,13,14,15"},
  });
}

void IntegerBetweenRootsTask() {
  ShowRangeTask({
      {FromMargin(0, 0), 0, "課4 !10ﾝ<x<!50ﾝ をみたす"},
      {FromMargin(132, 60), 0, "整数xの値をすべて求めなさい。", kKey},
      {FromMargin(0, 80), 7, "考え方…x^2を考える", kKey},
      {FromMargin(0, 70), 3, "<解答>", kKey},
      {FromMargin(44, 70), 0, "10<x^2<50 だから", kKey},
      {FromMargin(44, 70), 0, "4^2,5^2,6^2,7^2", kKey},
      {FromMargin(44, 70), 3, "答　4,5,6,7"},
  });
}
