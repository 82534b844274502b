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

LessonLayoutRecord& L = LessonLayout;

// Examples on one line, each after a key, the first at (x, y).
void RevealExamplesFrom(float x, float y, std::initializer_list<const char*> examples) {
  L.LineEndX = x;
  L.LineY = y;
  for (const char* example : examples) RevealContinued(0, example);
}

}  // namespace

void ShowRationalGoals() { ShowGoals({{65, "有理数と無理数を分類しよう。"}}); }

const UnitDefinition UnitRationalIrrational = {
    .goals = ShowRationalGoals,
    .itemLine = kRationalIrrationalItems,
    .bound = kRationalIrrationalBound,
    .screens = {RationalDefinitions, RationalityTask, Question6Answers, ShowNumberSetDiagram, NumberLineTask,
                Question7Answers, ShowRecurringDecimals},
};

// The rational examples follow the first " 例 ", the irrational ones the second.
void RationalDefinitions() {
  StartPage(EraseExplanationPage, 88, 30);
  DrawRows({
      {kNow, FromMargin(-44, 0), 7, "<有理数と無理数>"},
      {kNow, FromMargin(0, 70), 0, "　m,nを整数（n≠0)とするとき、"},
      {kNow, FromMargin(0, 80), 0, "① "},
      {kNow, OnLine(), 3, "有理数"},
      {kNow, OnLine(), 0, "…分数 ﾀm/nﾀ の形に表すことができる数"},
      {kNow, FromMargin(0, 120), 0, " 例 "},
  });
  L.BookmarkX = TextPen.PenX;
  L.BookmarkY = TextPen.PenY;
  DrawRows({
      {kNow, FromMargin(0, 80), 0, "② "},
      {kNow, OnLine(), 3, "無理数"},
      {kNow, OnLine(), 0, "…分数の形に表すことができない数"},
      {kNow, FromMargin(0, 90), 0, " 例 "},
  });
  L.SecondBookmarkX = TextPen.PenX;
  L.SecondBookmarkY = TextPen.PenY;

  RevealExamplesFrom(L.BookmarkX, L.BookmarkY,
                     {"ﾀ3/5ﾀ,", "-ﾀ3/5ﾀ", "=ﾀ-3/5ﾀ,", "4", "=ﾀ4/1ﾀ,", "0.3", "=ﾀ3/10ﾀ,", "!4ﾝ", "=2=ﾀ2/1ﾀ"});
  RevealExamplesFrom(L.SecondBookmarkX, L.SecondBookmarkY, {"!2ﾝ ,", "-!50ﾝ ,", "π"});
}
