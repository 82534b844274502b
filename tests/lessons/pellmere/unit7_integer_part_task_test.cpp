// Unit 7, 課1: the three squares, the typed areas compared as text with "4"
// and "9" (-1 by value gives up), and the closing reveal of 2<√5<3.

#include "rendered.h"
#include "units6to7_support.h"

namespace {

using namespace lessontest;
using units67::Units6To7Test;

class IntegerPartTaskTest : public Units6To7Test {
 protected:
  // How many times the figure was drawn: each drawing erases its panel first.
  size_t FigureDrawings() const { return FilledBoxesAt(rt, 877, 100, 1408, 980).size(); }
};

TEST_F(IntegerPartTaskTest, ThreeSquaresFigure) {
  auto& label = NumberWork.NumText;
  label[1] = "!3ﾝ";
  label[2] = "3";
  label[3] = "!5ﾝ";
  label[4] = "5";
  label[5] = "②";
  label[6] = "";
  FE_SETDRAWWIDTH(5);
  DrawThreeSquares();

  EXPECT_EQ((std::vector<float>{NumberWork.FigX[31], NumberWork.FigX[32], NumberWork.FigX[33], NumberWork.FigX[34]}),
            (std::vector<float>{792, 968, 1100, 1232}));
  EXPECT_EQ((std::vector<float>{NumberWork.FigY[31], NumberWork.FigY[32], NumberWork.FigY[33], NumberWork.FigY[34]}),
            (std::vector<float>{30, 162, 294, 470}));
  EXPECT_EQ(FigurePanel.FigurePanelX, 880);
  EXPECT_EQ(FigurePanel.FigurePanelY, 100);
  // The panel erased first, then the squares largest first, sharing the corner (792, 470).
  ASSERT_GE(rt.Ops().size(), 4u);
  EXPECT_EQ(rt.Ops()[0].kind, OpKind::FilledBox);
  EXPECT_EQ(rt.Ops()[0].fill, 15);
  EXPECT_EQ(FigureDrawings(), 1u);
  ExpectBox(rt, 792, 30, 440, 440, 3, 13);
  ExpectBox(rt, 792, 162, 308, 308, 0, 15);
  ExpectBox(rt, 792, 294, 176, 176, 7, 11);
  EXPECT_EQ(rt.Ops()[1].y1, 30);
  EXPECT_EQ(rt.Ops()[3].y1, 294);
  EXPECT_EQ(rt.Ops()[3].penWidth, 5);
  // The areas inside their squares; the sides under dotted arcs below the common edge.
  ExpectPlaced(rt, {{"3", 0, 858, 338, 0}, {"5", 0, 1012, 206, 5}});
  for (const auto& [text, colour] : std::vector<std::pair<std::string, int>>{{"!3ﾝ", 0}, {"!5ﾝ", 5}, {"②", 3}}) {
    FormulaNote side = OnlyInSight(rt, text);
    EXPECT_EQ(side.colour, colour) << text;
  }
  // √3 over the small square's arc (16 deep), lifted 70 to stand inside the
  // square on its bottom edge: its top at 470 + 16 - 70.
  EXPECT_FLOAT_EQ(OnlyInSight(rt, "!3ﾝ").y, 416);
  EXPECT_FLOAT_EQ(OnlyInSight(rt, "!3ﾝ").x, 880 - EndX("!3ﾝ", 0) / 2);
  // √5 over an arc 50 deep, shifted (49, -100), inside the middle square right
  // of the small one; ② under one 80 deep, shifted (50, 10).
  EXPECT_FLOAT_EQ(OnlyInSight(rt, "!5ﾝ").y, 420);
  EXPECT_FLOAT_EQ(OnlyInSight(rt, "!5ﾝ").x, 946 + 49 - EndX("!5ﾝ", 0) / 2);
  EXPECT_FLOAT_EQ(OnlyInSight(rt, "②").y, 560);
  EXPECT_FLOAT_EQ(OnlyInSight(rt, "②").x, 1012 + 50 - EndX("②", 0) / 2);
  // The dots of the three arcs: every 6, 4 and 2 degrees, in the labels' colours.
  size_t dots[16] = {};
  for (const DrawOp& op : OpsOf(OpKind::Disc)) ++dots[op.colour];
  EXPECT_EQ(dots[0], 31u);
  EXPECT_EQ(dots[5], 46u);
  EXPECT_EQ(dots[3], 91u);
}

// The labels that change, as the learner sees them at every stage (typed
// entries short and long among them), keep 2 units clear of every edge and
// arc: each label's pixels (what the figure with it has and the figure
// without it lacks) lie 2 units or more from anything drawn in the figure
// without it but the squares' fills.
TEST_F(IntegerPartTaskTest, LabelsClearOfEdgesAndArcs) {
  struct Stage {
    int label;  // NumText(label)
    const char* text;
  };
  const Stage stages[] = {
      {1, "①"},          {1, "!3ﾝ"},      {1, "!4ﾝ=2"},     {1, "!8/2ﾝ"},      {1, "!12345ﾝ"},
      {1, "!9/9/9/9/9ﾝ"}, {1, "!-.5555555ﾝ"}, {3, "!5ﾝ"},   {2, "16/4"},       {2, "9/9/9/9/9"},
      {2, "-12.5"},       {6, "18/2"},     {6, "999999999"}, {6, "-12.5"},
  };
  const Rect area{760, 20, 1260, 600};
  auto figure = [&](int which, const std::string& text) {
    rt.ClearOps();
    auto& label = NumberWork.NumText;
    for (int i = 1; i <= 6; ++i) label[i] = i == which ? text : "";
    FE_SETDRAWWIDTH(5);
    DrawThreeSquares();
    return Ops();
  };
  const std::vector<DrawOp> bare = figure(0, "");
  const Rendered without(bare, area, 4);
  const std::vector<PaletteColour> fills = {PaletteEntry(11), PaletteEntry(15), PaletteEntry(13)};
  const int reach = static_cast<int>(2 * without.Scale());
  for (const Stage& stage : stages) {
    SCOPED_TRACE("label " + std::to_string(stage.label) + " \"" + stage.text + "\"");
    const Rendered with(figure(stage.label, stage.text), area, 4);
    int labelPixels = 0, crowded = 0;
    for (int y = reach; y < with.Height() - reach; ++y)
      for (int x = reach; x < with.Width() - reach; ++x) {
        if (with.SameAs(without, x, y)) continue;
        ++labelPixels;
        bool nearLine = false;
        for (int dy = -reach; dy <= reach && !nearLine; ++dy)
          for (int dx = -reach; dx <= reach && !nearLine; ++dx) {
            bool onFill = false;
            for (const PaletteColour& f : fills) onFill = onFill || without.DistanceTo(x + dx, y + dy, f) < Rendered::kFaint;
            nearLine = !onFill;
          }
        if (nearLine) ++crowded;
      }
    EXPECT_GT(labelPixels, 0);
    EXPECT_EQ(crowded, 0) << "pixels of the label within 2 units of an edge or an arc";
  }
}

// The entry loops: what each square shows at the end, and how often the
// figure was drawn (once at the start and once a pass, twice on the right area).
TEST_F(IntegerPartTaskTest, TypedAreas) {
  struct Case {
    std::vector<std::string> first, second;
    std::string side1, area1, side2, area2;
    size_t drawings;
  };
  const std::vector<Case> cases = {
      {{"4"}, {"9"}, "!4ﾝ=2", "4", "!9ﾝ=3", "9", 7},
      {{"3", "-1"}, {"-1"}, "!3ﾝ", "3", "②", "", 4},
      {{"-1"}, {"9"}, "①", "", "!9ﾝ=3", "9", 5},
      {{"9", "4"}, {"4", "9"}, "!4ﾝ=2", "4", "!9ﾝ=3", "9", 9},
      {{"8/2", "4.0", "04", "4"}, {"-2/2"}, "!4ﾝ=2", "4", "②", "", 8},
      {{"3", "", "4"}, {"5", "-1.0"}, "!4ﾝ=2", "4", "!5ﾝ", "5", 8},
      {{"-1"}, {"-1"}, "①", "", "②", "", 3},
      // Too long for their squares at the labels' size: kept whole all the same.
      {{"16/4", "-1"}, {"999999999", "-1"}, "!16/4ﾝ", "16/4", "!999999999ﾝ", "999999999", 5},
  };
  for (const Case& c : cases) {
    std::string keys = AnyKeys(2);
    std::string trace;
    for (const std::string& e : c.first) keys += Typed(e) + (e == "4" ? kAnyKey : ""), trace += e + " ";
    trace += "/ ";
    for (const std::string& e : c.second) keys += Typed(e) + (e == "9" ? kAnyKey : ""), trace += e + " ";
    keys += AnyKeys(9);
    SCOPED_TRACE(trace);
    ResetAllRecords();
    rt.ClearOps();
    rt.ClearFormulas();
    ASSERT_TRUE(Run(IntegerPartTask, keys));
    EXPECT_EQ(rt.KeysLeft(), 0u);
    const auto& label = NumberWork.NumText;
    EXPECT_EQ(label[1], c.side1);
    EXPECT_EQ(label[2], c.area1);
    EXPECT_EQ(label[5], c.side2);
    EXPECT_EQ(label[6], c.area2);
    EXPECT_EQ(label[3], "!5ﾝ");
    EXPECT_EQ(label[4], "5");
    EXPECT_EQ(FigureDrawings(), c.drawings);
    // Every entry but -1 was drawn into the figure as typed, as the square's side and area.
    for (const std::string& e : c.first)
      if (!e.empty() && e.rfind("-", 0) != 0) {
        EXPECT_GE(CountOf(rt, "!" + e + "ﾝ"), 1) << e;
        EXPECT_GE(CountOf(rt, e), 1) << e;
      }
  }
}

// Each label of a typed area shows the whole entry: at the typesetter's
// size where it fits the room it has, smaller where it does not, filling
// that room, never below half the size (that of the typesetter's smallest
// characters), and only past that cut at the end with "…" (inside the root).
// The rooms: ①'s inside for its side, ②'s arc for its side, an area's part
// of its square from its place on, each 2 units clear of the border (5
// wide). A label keeps its place and the middle of its line (44 high).
TEST_F(IntegerPartTaskTest, TypedLabelsShowTheWholeEntryAsTheirRoomAllows) {
  enum Size { kFull, kSmaller, kHalf };
  struct Shown {
    std::string text;
    Size size;
  };
  struct Case {
    std::string typed;
    int side;  // 1 for square ①, 5 for ②
    Shown area, root;
  };
  const Case cases[] = {
      {"16/4", 1, {"16/4", kSmaller}, {"!16/4ﾝ", kFull}},
      {"4.00", 1, {"4.00", kFull}, {"!4.00ﾝ", kFull}},
      {"12345", 1, {"12345", kSmaller}, {"!12345ﾝ", kSmaller}},
      {"9/9/9/9/9", 1, {"9/9/9/…", kHalf}, {"!9/9/9/9/9ﾝ", kSmaller}},
      {"999999999", 1, {"999999…", kHalf}, {"!999999999ﾝ", kSmaller}},
      {"18/2", 5, {"18/2", kSmaller}, {"!18/2ﾝ", kFull}},
      {"12.5", 5, {"12.5", kSmaller}, {"!12.5ﾝ", kFull}},
      {"999999999", 5, {"9999…", kHalf}, {"!999999999ﾝ", kFull}},
  };
  constexpr float kInset = 5 + 2, kOverlineEnd = 1.5f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed + " for square " + std::to_string(c.side));
    rt.ClearOps();
    rt.ClearFormulas();
    auto& label = NumberWork.NumText;
    label[1] = c.side == 1 ? "!" + c.typed + "ﾝ" : "①";
    label[2] = c.side == 1 ? c.typed : "";
    label[3] = "!5ﾝ";
    label[4] = "5";
    label[5] = c.side == 5 ? "!" + c.typed + "ﾝ" : "②";
    label[6] = c.side == 5 ? c.typed : "";
    FE_SETDRAWWIDTH(5);
    DrawThreeSquares();

    // The size a label is drawn at: its first digit's font size over the typesetter's 16.
    auto scaleOf = [&](const FormulaNote& note) {
      for (const DrawOp& op : OpsOf(OpKind::Text))
        if (op.y1 == note.y && op.x1 >= note.x && op.x1 < note.x + 40 && op.text >= "0" && op.text <= "9")
          return op.font.size / 16;
      ADD_FAILURE() << "no digit of " << note.text;
      return 0.0f;
    };
    auto expectSize = [&](const Shown& shown, float scale, float width, float room) {
      EXPECT_LE(width, room + 0.01f);
      switch (shown.size) {
        case kFull: EXPECT_EQ(scale, 1); break;
        case kSmaller:
          EXPECT_GT(scale, 0.5f);
          EXPECT_LT(scale, 1);
          EXPECT_NEAR(width, room, 0.01f) << "as large as the room allows";
          break;
        case kHalf: EXPECT_EQ(scale, 0.5f); break;
      }
    };

    // The area from its place to its square's right border.
    const float areaX = c.side == 1 ? 858 : 1144, areaY = c.side == 1 ? 338 : 74;
    const float squareRight = c.side == 1 ? 968 : 1232;
    const FormulaNote area = OnlyInSight(rt, c.area.text);
    const float areaScale = scaleOf(area);
    EXPECT_EQ(area.x, areaX);
    EXPECT_FLOAT_EQ(area.y, areaY + 22 * (1 - areaScale));
    expectSize(c.area, areaScale, areaScale * EndX(c.area.text, 0), squareRight - kInset - areaX);

    // The side centred under its arc's middle: ①'s inside ①, ②'s within the arc.
    const float centreX = c.side == 1 ? 880 : 1062, top = c.side == 1 ? 416 : 560;
    const float room = (c.side == 1 ? 176 : 440) - 2 * kInset - 2 * kOverlineEnd;
    const FormulaNote root = OnlyInSight(rt, c.root.text);
    const float rootScale = scaleOf(root);
    const float rootWidth = rootScale * EndX(c.root.text, 0);
    EXPECT_NEAR(root.x + rootWidth / 2, centreX, 0.01f);
    EXPECT_FLOAT_EQ(root.y, top + 22 * (1 - rootScale));
    expectSize(c.root, rootScale, rootWidth, room);
  }
}

// Whatever was typed, the same closing reveal, one step a key, and the box
// anchored after the heading "<さがし方>".
TEST_F(IntegerPartTaskTest, ClosingReveal) {
  RevealLog reveal(rt);
  ASSERT_TRUE(Run(IntegerPartTask, AnyKeys(2) + Typed("-1") + Typed("-1") + AnyKeys(9)));
  ExpectPlaced(rt, {
                       {"課1 !5ﾝの整数部分をいいなさい。", 0, 44, 30, 0},
                       {"①<", 0, 176, 110, 0},
                       {"!5ﾝ", 0, EndX("①<", 176), 110, 3},
                       {"<②", 0, EndX("①<!5ﾝ", 176), 110, 0},
                       {"2<!5ﾝ<3", 0, 176, 110, 3},
                       {"整数部分は ", 0, 132, 180, 0},
                       {"2", 0, EndX("整数部分は ", 132), 180, 3},
                       {"<さがし方>", 0, 44, 250, 7},
                       {"4<5<9", 0, 88, 320, 0},
                       {"2^2<5<3^2 だから", 0, 88, 390, 0},
                       {"!2^2ﾝ<!5ﾝ<!3^2ﾝ", 0, 88, 460, 0},
                       {"2<!5ﾝ<3", 1, 88, 530, 3},
                   });
  const float boxX = EndX("<さがし方>", 44) + 44;
  ExpectBox(rt, boxX, 272, 308, 60, 11, 10);
  // Its border 3 wide, clear of its text, whatever the squares were drawn with.
  EXPECT_EQ(FilledBoxesAt(rt, boxX, 272, boxX + 308, 332).at(0).penWidth, 3);
  EXPECT_EQ(OnlyInSight(rt, "2乗　差が１").y, 280);
  EXPECT_EQ(OnlyInSight(rt, "2乗　差が１").colour, 13);
  // √5's row is erased before 2<√5<3 takes its place, the circles' tops too.
  EXPECT_EQ(FilledBoxesAt(rt, 44, 102, 572, 266).size(), 1u);
  EXPECT_EQ(FE_GETDRAWWIDTH(), 5);
  // The last groups: the row, 整数部分は, 2, the heading, the four rows, the box.
  const size_t polls = reveal.Polls();
  ASSERT_EQ(polls, 11u + 2u * 3u);  // the waits, and the keys of the two entries
  EXPECT_EQ(reveal.Group(polls - 8), (std::vector<std::string>{"2<!5ﾝ<3"}));
  EXPECT_EQ(reveal.Group(polls - 7), (std::vector<std::string>{"整数部分は "}));
  EXPECT_EQ(reveal.Group(polls - 6), (std::vector<std::string>{"2"}));
  EXPECT_EQ(reveal.Group(polls - 5), (std::vector<std::string>{"<さがし方>"}));
  EXPECT_EQ(reveal.Group(polls - 4), (std::vector<std::string>{"4<5<9"}));
  EXPECT_EQ(reveal.Group(polls), (std::vector<std::string>{"2乗　差が１"}));
}

// The prompt of each square, drawn again at each entry; square ②'s prompt
// comes at once after a give-up on square ①.
TEST_F(IntegerPartTaskTest, PromptsAtEachEntry) {
  ASSERT_TRUE(Run(IntegerPartTask, AnyKeys(2) + Typed("3") + Typed("-1") + Typed("7") + Typed("-1") + AnyKeys(9)));
  EXPECT_EQ(Occurrences(DrawnText(), "①の面積を入力"), 2);
  EXPECT_EQ(Occurrences(DrawnText(), "②の面積を入力"), 2);
}

}  // namespace
