// The fixed screens of units 2 and 3 (the rules for a√b, the answers to 問3
// to 問6 and the problem with √2 and √20): their key waits, what each key
// reveals, where every line stands, and that each sets its own layout.
#include <map>
#include <string>
#include <vector>

#include "same_recording.h"
#include "units2to3_support.h"

namespace {

using lessontest::EndX;
using lessontest::ExpectPlaced;
using lessontest::ScreenRow;
using lessontest::Placed;
using lessontest::RevealLog;
using lessontest::RunsWithExactly;
using units2to3::FixedScreens;

using Groups = std::vector<std::vector<std::string>>;

class Units2To3ScreensTest : public ScriptedTest {
 protected:
  void RunScreen(const ScreenRow& s) {
    ResetAllRecords();
    rt.ClearFormulas();
    rt.ClearOps();
    ASSERT_TRUE(RunsWithExactly(rt, s.screen, s.waits));
  }
};

// The screen needs exactly its number of key presses and returns after the
// last with no wait of its own.
TEST_F(Units2To3ScreensTest, KeyWaits) {
  for (const ScreenRow& s : FixedScreens()) {
    SCOPED_TRACE(s.name);
    lessontest::ExpectTakesExactly(rt, s.screen, lessontest::AnyKeys(s.waits));
  }
}

// What each key press brings: group 0 is on the screen before the first key.
TEST_F(Units2To3ScreensTest, WhatEachKeyReveals) {
  const Groups ladder72 = {{"2)", " 72", " 36", "2)", " 36", " 18", "2)", " 18", " 9", "3)", " 9", " 3"}};
  const Groups ladder96 = {
      {"2)", " 96", " 48", "2)", " 48", " 24", "2)", " 24", " 12", "2)", " 12", " 6", "2)", " 6", " 3"}};
  const std::map<std::string, Groups> expected = {
      {"SimplifyFormRules",
       {{" <a!bﾝ への変形>", "① 平方数を使う ", "!16*2ﾝ=4!2ﾝ", "② 素因数分解を使う　", "!2^2*3^2*2ﾝ=2*3*!2ﾝ=6!2ﾝ",
         "  素数でなくてもよい　", "!4^2*6^2*2ﾝ=4*6*!2ﾝ=24!2ﾝ", "③ !bﾝで、bはこれ以上変形できない自然数にする。",
         "!72ﾝ=3!8ﾝ は、3*2!2ﾝ=6!2ﾝまで変形する。"},
        {"教科書P53 問3　をしなさい。"}}},
      {"Problem3Answers",
       {{"問3 解答"}, {"(1) !12ﾝ"}, {"=!4*3ﾝ"}, {"=2!3ﾝ", "(2) !28ﾝ"}, {"=!4*7ﾝ"}, {"=2!7ﾝ", "(3) !27ﾝ"},
        {"=!9*3ﾝ"}, {"=3!3ﾝ", "(4) !200ﾝ"}, {"=!100*2ﾝ"}, {"=10!2ﾝ", "(5) !72ﾝ"}, ladder72[0], {"=2*3*!2ﾝ"},
        {"=6!2ﾝ", "(6) !96ﾝ"}, ladder96[0], {"=2*2*!2*3ﾝ"}, {"=4!6ﾝ"}}},
      {"Problem4Answers",
       {{"問4 解答"},
        {"(1) #ﾀ3/49ﾀﾝ"},
        {"=ﾀ!3ﾝ/!49ﾝﾀ", "=ﾀ!3ﾝ/7ﾀ", "(2) !0.07ﾝ"},
        {"=#ﾀ7/100ﾀﾝ"},
        {"=ﾀ!7ﾝ/!100ﾝﾀ", "=ﾀ!7ﾝ/10ﾀ", "(3) !0.64ﾝ"},
        {"=#ﾀ64/100ﾀﾝ", "=ﾀ!64ﾝ/!100ﾝﾀ"},
        {"=ﾀ8/10ﾀ"},
        {"=ﾀ4/5ﾀ (0.8)"}}},
      {"Problem5Answers",
       {{"問5 解答", "(1) !500ﾝ"}, {"=!100*5ﾝ"}, {"=!100ﾝ*!5ﾝ"}, {"=10*!5ﾝ"}, {"=10*2.236"},
        {"=22.36", "(2) !5000ﾝ"}, {"=!100*50ﾝ"}, {"=10*!50ﾝ"}, {"=10*7.071"}, {"=70.71", "(3) !0.05ﾝ"},
        {"=#ﾀ5/100ﾀﾝ"}, {"=ﾀ1/10ﾀ*!5ﾝ"}, {"=ﾀ1/10ﾀ*2.236"}, {"=0.2236"}}},
      {"TwoValuesProblem",
       {{"問題 !2ﾝ=1.414,!20ﾝ=4.472として、", "次の数の値を求めなさい。", "(1) !180ﾝ", "(2) !0.18ﾝ"},
        {"=!9*20ﾝ"},
        {"=3!20ﾝ"},
        {"=3*4.472"},
        {"=13.416"},
        {"=#ﾀ18/100ﾀﾝ"},
        {"=#ﾀ9*2/100ﾀﾝ"},
        {"=ﾀ3/10ﾀ*!2ﾝ"},
        {"=ﾀ3/10ﾀ*1.414"},
        {"=0.4242"},
        {"教科書P54 問6", "をしなさい。"}}},
      {"Problem6Answers",
       {{"問6 解答", "(1) !0.3ﾝ"}, {"=#ﾀ30/100ﾀﾝ"}, {"=ﾀ1/10ﾀ*!30ﾝ"}, {"=ﾀ1/10ﾀ*5.477"}, {"=0.5477", "(2) !12ﾝ"},
        {"=!4*3ﾝ"}, {"=2*!3ﾝ"}, {"=2*1.732"}, {"=3.464", "(3) !0.75ﾝ"}, {"=#ﾀ75/100ﾀﾝ"}, {"=#ﾀ25*3/100ﾀﾝ"},
        {"=ﾀ5/10ﾀ*!3ﾝ"}, {"=ﾀ1/2ﾀ*1.732"}, {"=0.866"}}},
  };
  for (const ScreenRow& s : FixedScreens()) {
    SCOPED_TRACE(s.name);
    RevealLog log(rt);
    RunScreen(s);
    const Groups& groups = expected.at(s.name);
    ASSERT_EQ(log.Polls() + 1, groups.size());
    for (size_t g = 0; g < groups.size(); ++g) EXPECT_EQ(log.Group(g), groups[g]) << "after key " << g;
  }
}

// Every line at its place and in its colour; the columns follow the drawn
// widths of the lines they start from.
TEST_F(Units2To3ScreensTest, WhereEveryLineStands) {
  // 問3: columns 160, 132 and 132 right of the answers that end the one before.
  const float p3c2 = EndX("=2!7ﾝ", 132) + 160;
  const float p3c3 = EndX("=10!2ﾝ", p3c2) + 132;
  const float p3c4 = EndX("=6!2ﾝ", p3c3) + 132;
  // 問4: 220 and 176 right of the answers of columns 1 and 2.
  const float p4c2 = EndX("=ﾀ!3ﾝ/7ﾀ", 132) + 220;
  const float p4c3 = EndX("=ﾀ!7ﾝ/10ﾀ", p4c2) + 176;
  // 問5 and 問6: 132 right of each label; the problem: 220 right of its first label.
  const float p5c2 = EndX("(1) !500ﾝ", 44) + 132;
  const float p5c3 = EndX("(2) !5000ﾝ", p5c2) + 132;
  const float p6c2 = EndX("(1) !0.3ﾝ", 44) + 132;
  const float p6c3 = EndX("(2) !12ﾝ", p6c2) + 132;
  const float twoC2 = EndX("(1) !180ﾝ", 44) + 220;
  const std::map<std::string, std::vector<Placed>> expected = {
      {"SimplifyFormRules",
       {{" <a!bﾝ への変形>", 0, 44, 30, 7},
        {"① 平方数を使う ", 0, 88, 100, 3},
        {"!16*2ﾝ=4!2ﾝ", 0, EndX("① 平方数を使う ", 88), 100, 0},
        {"② 素因数分解を使う　", 0, 88, 170, 3},
        {"!2^2*3^2*2ﾝ=2*3*!2ﾝ=6!2ﾝ", 0, 176, 230, 0},
        {"  素数でなくてもよい　", 0, 88, 300, 7},
        {"!4^2*6^2*2ﾝ=4*6*!2ﾝ=24!2ﾝ", 0, 176, 360, 0},
        {"③ !bﾝで、bはこれ以上変形できない自然数にする。", 0, 88, 430, 3},
        {"!72ﾝ=3!8ﾝ は、3*2!2ﾝ=6!2ﾝまで変形する。", 0, 176, 490, 0},
        {"教科書P53 問3　をしなさい。", 0, 44, 570, 7}}},
      {"Problem3Answers",
       {{"問3 解答", 0, 132, 30, 7},
        {"(1) !12ﾝ", 0, 44, 90, 0},
        {"=!4*3ﾝ", 0, 132, 150, 0},
        {"=2!3ﾝ", 0, 132, 210, 3},
        {"(2) !28ﾝ", 0, 44, 290, 0},
        {"=2!7ﾝ", 0, 132, 410, 3},
        {"(3) !27ﾝ", 0, p3c2 - 88, 90, 0},
        {"=3!3ﾝ", 0, p3c2, 210, 3},
        {"(4) !200ﾝ", 0, p3c2 - 88, 310, 0},
        {"=10!2ﾝ", 0, p3c2, 430, 3},
        {"(5) !72ﾝ", 0, p3c3 - 88, 90, 0},
        {"2)", 0, p3c3, 270, 0},
        {" 3", 0, p3c3 + 60, 526, 0},
        {"=2*3*!2ﾝ", 0, p3c3, 150, 0},
        {"=6!2ﾝ", 0, p3c3, 210, 3},
        {"(6) !96ﾝ", 0, p3c4 - 88, 30, 0},
        {"2)", 3, p3c4, 210, 0},
        {" 3", 1, p3c4 + 60, 530, 0},
        {"=2*2*!2*3ﾝ", 0, p3c4, 90, 0},
        {"=4!6ﾝ", 0, p3c4, 150, 3}}},
      {"Problem4Answers",
       {{"問4 解答", 0, 132, 30, 7},
        {"(1) #ﾀ3/49ﾀﾝ", 0, 44, 110, 0},
        {"=ﾀ!3ﾝ/!49ﾝﾀ", 0, 132, 230, 0},
        {"=ﾀ!3ﾝ/7ﾀ", 0, 132, 350, 3},
        {"(2) !0.07ﾝ", 0, p4c2 - 88, 30, 0},
        {"=#ﾀ7/100ﾀﾝ", 0, p4c2, 130, 0},
        {"=ﾀ!7ﾝ/!100ﾝﾀ", 0, p4c2, 250, 0},
        {"=ﾀ!7ﾝ/10ﾀ", 0, p4c2, 370, 3},
        {"(3) !0.64ﾝ", 0, p4c3 - 88, 30, 0},
        {"=#ﾀ64/100ﾀﾝ", 0, p4c3, 130, 0},
        {"=ﾀ!64ﾝ/!100ﾝﾀ", 0, p4c3, 250, 0},
        {"=ﾀ8/10ﾀ", 0, p4c3, 370, 0},
        {"=ﾀ4/5ﾀ (0.8)", 0, p4c3, 490, 3}}},
      {"Problem5Answers",
       {{"問5 解答", 0, 44, 30, 7},
        {"(1) !500ﾝ", 0, 44, 90, 0},
        {"=!100*5ﾝ", 0, 44, 160, 0},
        {"=10*2.236", 0, 44, 370, 0},
        {"=22.36", 0, 44, 440, 3},
        {"(2) !5000ﾝ", 0, p5c2, 90, 0},
        {"=!100*50ﾝ", 0, p5c2, 160, 0},
        {"=70.71", 0, p5c2, 370, 3},
        {"(3) !0.05ﾝ", 0, p5c3, 90, 0},
        {"=#ﾀ5/100ﾀﾝ", 0, p5c3, 170, 0},
        {"=ﾀ1/10ﾀ*!5ﾝ", 0, p5c3, 290, 0},
        {"=ﾀ1/10ﾀ*2.236", 0, p5c3, 410, 0},
        {"=0.2236", 0, p5c3, 510, 3}}},
      {"TwoValuesProblem",
       {{"問題 !2ﾝ=1.414,!20ﾝ=4.472として、", 0, 44, 30, 0},
        {"次の数の値を求めなさい。", 0, 176, 90, 0},
        {"(1) !180ﾝ", 0, 44, 150, 3},
        {"(2) !0.18ﾝ", 0, twoC2, 150, 3},
        {"=!9*20ﾝ", 0, 44, 220, 0},
        {"=3*4.472", 0, 44, 360, 0},
        {"=13.416", 0, 44, 430, 3},
        {"=#ﾀ18/100ﾀﾝ", 0, twoC2, 230, 0},
        {"=#ﾀ9*2/100ﾀﾝ", 0, twoC2, 330, 0},
        {"=ﾀ3/10ﾀ*!2ﾝ", 0, twoC2, 410, 0},
        {"=ﾀ3/10ﾀ*1.414", 0, twoC2, 490, 0},
        {"=0.4242", 0, twoC2, 570, 3},
        {"教科書P54 問6", 0, 44, 510, 7},
        {"をしなさい。", 0, 44, 570, 7}}},
      {"Problem6Answers",
       {{"問6 解答", 0, 44, 30, 7},
        {"(1) !0.3ﾝ", 0, 44, 90, 0},
        {"=#ﾀ30/100ﾀﾝ", 0, 44, 170, 0},
        {"=ﾀ1/10ﾀ*!30ﾝ", 0, 44, 290, 0},
        {"=ﾀ1/10ﾀ*5.477", 0, 44, 410, 0},
        {"=0.5477", 0, 44, 510, 3},
        {"(2) !12ﾝ", 0, p6c2, 90, 0},
        {"=!4*3ﾝ", 0, p6c2, 160, 0},
        {"=3.464", 0, p6c2, 370, 3},
        {"(3) !0.75ﾝ", 0, p6c3, 90, 0},
        {"=#ﾀ75/100ﾀﾝ", 0, p6c3, 170, 0},
        {"=#ﾀ25*3/100ﾀﾝ", 0, p6c3, 270, 0},
        {"=ﾀ5/10ﾀ*!3ﾝ", 0, p6c3, 350, 0},
        {"=ﾀ1/2ﾀ*1.732", 0, p6c3, 430, 0},
        {"=0.866", 0, p6c3, 510, 3}}},
  };
  // The page each screen erases first.
  const std::map<std::string, std::vector<float>> pages = {
      {"SimplifyFormRules", {1320, 1500}}, {"Problem3Answers", {1320, 1300}}, {"Problem4Answers", {1320, 1300}},
      {"Problem5Answers", {1320, 1300}},   {"TwoValuesProblem", {1760, 1800}}, {"Problem6Answers", {1320, 1300}},
  };
  for (const ScreenRow& s : FixedScreens()) {
    SCOPED_TRACE(s.name);
    RunScreen(s);
    ExpectPlaced(rt, expected.at(s.name));
    const std::vector<float>& page = pages.at(s.name);
    ASSERT_FALSE(rt.Ops().empty());
    EXPECT_TRUE(lessontest::IsPageErase(rt.Ops().front(), page[0], page[1]));
  }
}

// Each screen sets every layout field it reads: entered with the layout
// disturbed, it draws the same formulas at the same places.
TEST_F(Units2To3ScreensTest, SamePictureHoweverEntered) {
  for (const ScreenRow& s : FixedScreens()) {
    SCOPED_TRACE(s.name);
    lessontest::ExpectSameHoweverEntered(
        rt, [&] { return RunsWithExactly(rt, s.screen, s.waits); }, lessontest::DisturbLayout,
        lessontest::FormulasKept::Lesson, lessontest::OpsCompared::None);
  }
}

}  // namespace
