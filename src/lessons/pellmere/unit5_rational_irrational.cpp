// Unit 5, 有理数と無理数: its goals, its sub-menu and the definitions of
// rational and irrational numbers, with examples revealed one at a time.
#include <initializer_list>
#include <string>

#include "lessons/pellmere/pellmere.h"
#include "lessons/pellmere/unit5.h"
#include "records/records.h"
#include "shell/lesson_script.h"
#include "shell/shell.h"

namespace {

// Examples on one line, each after a key, the first at (x, y).
void RevealExamplesFrom(float x, float y, std::initializer_list<const char*> examples) {
  LessonLayout.LineEndX = x;
  LessonLayout.LineY = y;
  for (const char* example : examples) RevealContinued(0, example);
}

}  // namespace

void UnitRationalIrrational() {
  ShowRationalGoals();
  RationalIrrationalMenu();
}

void ShowRationalGoals() { ShowGoals({{65, "有理数と無理数を分類しよう。"}}); }

void RationalIrrationalMenu() {
  RunSubMenu(kRationalIrrationalItems, kRationalIrrationalBound,
             {RationalDefinitions, RationalityTask, Question6Answers, ShowNumberSetDiagram, NumberLineTask,
              Question7Answers, ShowRecurringDecimals});
}

// The rational examples follow the first " 例 ", the irrational ones the second.
void RationalDefinitions() {
  auto& lay = LessonLayout;
  StartPage(EraseExplanationPage, 88, 30);
  DrawRows({
      {kNow, AtPoint(lay.LeftMargin - 44, lay.LineY), 7, "<有理数と無理数>"},
      {kNow, NewRowAt(lay.LeftMargin, 70), 0, "　m,nを整数（n≠0)とするとき、"},
      {kNow, NewRowAt(lay.LeftMargin, 80), 0, "① "},
      {kNow, OnLine(), 3, "有理数"},
      {kNow, OnLine(), 0, "…分数 ﾀm/nﾀ の形に表すことができる数"},
      {kNow, NewRowAt(lay.LeftMargin, 120), 0, " 例 "},
  });
  lay.BookmarkX = TextPen.PenX;
  lay.BookmarkY = TextPen.PenY;
  DrawRows({
      {kNow, NewRowAt(lay.LeftMargin, 80), 0, "② "},
      {kNow, OnLine(), 3, "無理数"},
      {kNow, OnLine(), 0, "…分数の形に表すことができない数"},
      {kNow, NewRowAt(lay.LeftMargin, 90), 0, " 例 "},
  });
  lay.SecondBookmarkX = TextPen.PenX;
  lay.SecondBookmarkY = TextPen.PenY;

  RevealExamplesFrom(lay.BookmarkX, lay.BookmarkY,
                     {"ﾀ3/5ﾀ,", "-ﾀ3/5ﾀ", "=ﾀ-3/5ﾀ,", "4", "=ﾀ4/1ﾀ,", "0.3", "=ﾀ3/10ﾀ,", "!4ﾝ", "=2=ﾀ2/1ﾀ"});
  RevealExamplesFrom(lay.SecondBookmarkX, lay.SecondBookmarkY, {"!2ﾝ ,", "-!50ﾝ ,", "π"});
}
