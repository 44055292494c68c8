/*
 * Checks how XML templates become nodes: styles and shared pieces merge, parts bind to component
 * fields, anchors and layouts place nodes, and bad markup is refused. The fixture registers Dialog
 * and stores a style sheet and a piece, which the tests then use by name. Positions are measured
 * from the centre of the parent, with y upwards, so the expected numbers can be worked out by
 * hand.
 */
#include "engine/templates/properties.h"
#include "engine/ui/button.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

// Describes one property of each sort: a value that keeps its default of 1 if the markup is
// silent, a field that must be bound, and one that may stay empty. The refusal of a bare Dialog
// rests on ok being required.
struct Dialog final : Component {
  void Describe(Properties& properties) override {
    properties.Value("seconds", Seconds);
    properties.Field("ok", Ok);
    properties.OptionalField("icon", Icon);
  }

  float Seconds = 1;
  Handle<Button> Ok;
  Handle<Image> Icon;
};

class TemplateFiles : public EngineTest {
 protected:
  TemplateFiles() {
    Templates::Current().Register<Dialog>();
    // The style red builds on big, so whatever wears red also gets the size 300.
    PutResource("Prefabs/Styles.xml",
                R"(<Styles><Style id="big" size="300"/><Style id="red" style="big" color="red"/></Styles>)");
    PutResource("Piece.xml", R"(<Button size="10" pos="1 2"><Image name="Mark" style="red"/></Button>)");
  }
};

TEST_F(TemplateFiles, StylesAndSharedPiecesMergeAndFieldsBindThroughThem) {
  // The attributes on Use win over the piece's own, so size 10 becomes 50 by 60 while the position
  // 1, 2 stays. Set does the same to the part Mark: size 7 beats the style's 300, but the style's
  // colour remains.
  const auto* dialog = Build(R"(<Dialog seconds="2.5">
    <Use template="Piece" field="ok" size="50 60"><Set part="Mark" field="icon" size="7"/><Node name="Extra"/></Use>
  </Dialog>)")
                           .GetComponent<Dialog>();

  EXPECT_EQ(dialog->Seconds, 2.5f);
  const Node& ok = dialog->Ok->GetNode();
  EXPECT_EQ(ok.Size(), Vector2(50, 60));
  EXPECT_EQ(ok.Position(), Vector2(1, 2));
  EXPECT_TRUE(ok.Find("Extra"));
  EXPECT_EQ(dialog->Icon->GetColor(), colors::Red);
  EXPECT_EQ(dialog->Icon->GetNode().Size(), Vector2(7));
  // A plain build of the same piece still has the style's size, so the changes above did not leak
  // into the shared template.
  EXPECT_EQ(Templates::Build("Piece")->Find("Mark")->Size(), Vector2(300));
}

TEST_F(TemplateFiles, AnchorsFollowTheHeightOfTheCanvas) {
  Node& root = Build(R"(<Node anchor="fill" inset="40 190">
    <Node name="bar" anchor="fill-top" size="0 100"/>
    <Node name="corner" anchor="bottom-right" pos="-50 50" scale="2" rotation="90"><Node name="dot" pos="10 0"/></Node>
  </Node>)");
  // The expected numbers fit a canvas of 1080 by 2400 units. Less the inset on both sides the
  // outer node is 1000 by 2020, so its top is at 1010 and the centre of the 100 high bar at 960.
  // The corner sits at (500 - 50, -1010 + 50) = (450, -960), and the dot's offset of 10, doubled
  // and turned by 90 degrees, lifts it to -940.
  Scene::Current().Resize({540, 1200});

  EXPECT_EQ(root.Find("bar")->Size(), Vector2(1000, 100));
  EXPECT_EQ(root.Find("bar")->GlobalCenter(), Vector2(0, 960));
  EXPECT_LT(Distance(root.Find("corner/dot")->GlobalPosition(), {450, -940}), 0.01f);
}

TEST_F(TemplateFiles, AGridFillsRowByRowAndGrowsWithItsContent) {
  Node& grid =
      Build(R"(<GridLayout size="500 0" cell="100" spacing="20" columns="2" fitContent="true" centerLastRow="true">
    <Node/><Node/><Node/>
  </GridLayout>)");
  RunFrames();
  // Three cells in two columns make two rows: 100 + 20 + 100 = 220 high. Cell centres lie 60
  // either side of the middle, and the lone cell of the last row is centred at x 0.
  EXPECT_EQ(grid.Size(), Vector2(500, 220));
  EXPECT_EQ(grid.Child(1).Position(), Vector2(60, 60));
  EXPECT_EQ(grid.Child(2).Position(), Vector2(0, -60));
}

TEST_F(TemplateFiles, ARowThatFitsItsContentNarrowsItsGapsToFitItsParent) {
  Node& parent = Build(R"(<Node size="340 100">
    <RowLayout spacing="30" fitContent="true" squeeze="true"><Node size="100"/><Node size="100"/><Node size="100"/></RowLayout>
  </Node>)");
  Node& row = parent.Child(0);
  RunFrames();
  // Three nodes and two gaps of 30 need 360, so the gaps shrink to (340 - 300) / 2 = 20. The last
  // node is then centred at 170 - 50 = 120.
  EXPECT_EQ(row.Size().x, 340);
  EXPECT_EQ(row.Child(2).Position(), Vector2(120, 0));

  // Past gaps of nothing it runs over, for a scale to take up.
  row.Child(0).SetSizeDelta({200, 100});
  RunFrames();
  // The nodes alone now take 200 + 100 + 100 = 400, so the gaps are 0 and the last centre is at
  // 200 - 50 = 150.
  EXPECT_EQ(row.Size().x, 400);
  EXPECT_EQ(row.Child(2).Position(), Vector2(150, 0));
}

TEST_F(TemplateFiles, ABrokenTemplateIsRefusedWithItsFileAndLine) {
  // Pairs a faulty line with a part of the message it must cause. The template named Broken is the
  // very file that the line is put into, which is how it comes to use itself.
  const std::pair<const char*, const char*> cases[] = {
      {R"(<Imag/>)", "unknown element"},
      {R"(<Node class="Nope"/>)", "unknown element or class Nope"},
      {R"(<Node colour="red"/>)", "unknown attribute colour"},
      {R"(<Node size="1 x"/>)", "numbers"},
      {R"(<Image sprite="Nope"/>)", "not a sprite"},
      {R"(<Node style="nope"/>)", "unknown style"},
      {R"(<Node field="nope"/>)", "field nope"},
      {R"(<Dialog/>)", "nothing is bound to field ok"},
      {R"(<Dialog><Image field="ok"/></Dialog>)", "kind of component"},
      {R"(<Use template="Nope"/>)", "unknown template"},
      {R"(<Use template="Broken"/>)", "uses itself"},
      {R"(<Use template="Piece"><Set part="Nope"/></Use>)", "no part"},
      {R"(<Node size=1/>)", "attribute"},
  };
  for (const auto& [line, complaint] : cases) {
    // Each case has its own Templates with the classes registered anew, because Broken.xml is
    // rewritten under the same path each time.
    Templates unread;
    unread.Register<Button, Dialog, Image>();
    // Two lines come before the faulty one, hence the 3 in the expected prefix.
    PutResource("Broken.xml", fmt::format("<Node>\n  <Node/>\n  {}\n</Node>", line));
    EXPECT_THAT([] { Templates::Build("Broken"); },
                testing::ThrowsMessage<TemplateError>(
                    testing::AllOf(testing::StartsWith("Broken.xml:3: "), testing::HasSubstr(complaint))))
        << line;
  }
}

}  // namespace
}  // namespace lanternfall
