/*
 * Draws the fixture scenes off screen and compares single pixels or counts of matching samples.
 * Show prepares the scene and the renderer; a test then changes effects or adds nodes, captures a
 * frame and looks up canvas points in it. Exact colours are expected on flat areas, and counts or
 * limits where text, sparks or effects vary.
 */
#include "platform/fixture_scene.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/sdl/png.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

constexpr Pixel Night{0x1d, 0x19, 0x23, 255};
constexpr Pixel Paper{0xea, 0xd9, 0xb0, 255};

class RendererTest : public EngineTest {
 protected:
  void Show(Vector2 windowSize) {
    Scene::Current().Resize(windowSize);
    // Bloom would spread light over neighbouring pixels and spoil the exact comparisons. Tests of
    // the effects turn it on after Show.
    PostEffects::Current().IsBloomEnabled = false;
    Build(FixtureCanvas);
    Build(FixtureWorld, Scene::World());
    // Gives the sparks time to fly apart before a frame is taken.
    RunSeconds(0.5f);
    _screen.emplace();
  }

  static Pixel At(const Bitmap& frame, Vector2 canvasPoint) {
    // Uses the scene's present viewport, so a frame must be read before the window is resized.
    const glm::ivec2 pixel = Scene::Current().GetViewport().CanvasToPixel(canvasPoint);
    return frame.At(pixel.x, pixel.y);
  }

  template <class Test>
  static int CountIn(const Rect& canvasArea, Test test) {
    int count = 0;
    for (float y = canvasArea.Min.y; y < canvasArea.Max.y; y += 2) {
      for (float x = canvasArea.Min.x; x < canvasArea.Max.x; x += 2) count += test(Vector2(x, y));
    }
    return count;
  }

  // Empty until Show has run, so a test must call Show before it captures.
  std::optional<OffscreenRenderer> _screen;
};

TEST_F(RendererTest, DrawsTheWholeSceneInOneCall) {
  Show({540, 960});
  const Bitmap frame = _screen->Capture();
  EXPECT_EQ(_screen->Renderer().DrawCalls(), 1);

  const Rect story{{-440, 570}, {440, 870}};
  EXPECT_GT(CountIn(story, [&](Vector2 p) { return At(frame, p) == Pixel{0x2a, 0x20, 0x18, 255}; }), 300);
  EXPECT_GT(CountIn(story, [&](Vector2 p) { return At(frame, p) == Pixel{0xc1, 0x40, 0x3d, 255}; }), 30);
  EXPECT_GT(At(frame, {-470, 720})[0], 190) << "a nine-slice keeps its border narrow";

  const Pixel green{0, 128, 0, 255};
  // The list is 300 high around y = 280, so it ends at 130. The green picture starts 240 below the
  // list's top, at 190, and would reach down to -10 if it were not clipped.
  EXPECT_EQ(At(frame, {-420, 135}), green);
  EXPECT_NE(At(frame, {-420, 125}), green) << "the list is clipped";
  EXPECT_EQ(At(frame, {190, 310}), (Pixel{128, 128, 128, 255}));
  EXPECT_EQ(At(frame, {150, 190}), Night) << "the dial is filled less than a third";
  // The bar runs from x = 230 to 510. Three fifths of its 280 units are 168, so the fill ends at
  // 398, between the two points.
  EXPECT_NE(At(frame, {380, 280}), Night);
  EXPECT_EQ(At(frame, {420, 280}), Night) << "the bar is filled three fifths";

  EXPECT_GT(CountIn({{100, -700}, {500, -400}}, [&](Vector2 p) { return At(frame, p)[0] > 200; }), 200) << "sparks";
  EXPECT_EQ(At(frame, Scene::MainCamera().WorldToCanvas({-2, -1.2f})), (Pixel{0, 0, 128, 255})) << "order beats tree";
}

TEST_F(RendererTest, BloomLightsUpAroundLampsButLeavesPaperAlone) {
  Show({540, 960});
  PostEffects::Current().IsBloomEnabled = true;
  const Bitmap frame = _screen->Capture();

  EXPECT_GT(At(frame, {-300, -500})[1], Night[1] + 10);
  // Both points lie 10 units over the top edge of a picture, one over the lamp and this one over
  // the card.
  EXPECT_EQ(At(frame, {-80, -500}), Night);
  EXPECT_EQ(At(frame, {-80, -560}), Paper);
}

TEST_F(RendererTest, RippleBendsOnlyItsRingAndCostsNothingWhenIdle) {
  Show({540, 960});
  PostEffects::Current().IsBloomEnabled = true;
  const Bitmap still = _screen->Capture();
  const int idleCalls = _screen->Renderer().DrawCalls();

  PostEffects::Current().Ripple = {
      {0.5f, 0.4f, 0.08f, 0}, {0.25f, 0.02f, 15, 6}, {0.045f, 0.25f, 1, 0.7f}, {0.6f, 0.9f, 1, 0.28f}};
  // No time is run between the captures, so the sparks stand still and any difference comes from
  // the ripple.
  const Bitmap rippled = _screen->Capture();
  SavePng(rippled, ShippedAssets() + "/../fixture-scene.png");  // For a person to look at.
  const auto differs = [&](Vector2 p) { return At(rippled, p) != At(still, p); };
  EXPECT_EQ(_screen->Renderer().DrawCalls(), idleCalls + 1);
  EXPECT_GT(At(rippled, {480, -192})[2], Night[2] + 30) << "the front is lit";
  EXPECT_GT(CountIn({{-360, -260}, {-220, -200}}, differs), 100) << "the trail is bent";
  EXPECT_EQ(CountIn({{-80, -270}, {80, -110}}, differs), 0) << "the middle is left alone";
  EXPECT_EQ(CountIn({{-500, 600}, {500, 900}}, differs), 0) << "the wave has not come this far";

  PostEffects::Current().Ripple = {};
  EXPECT_TRUE(_screen->Capture().Pixels == still.Pixels);
}

TEST_F(RendererTest, AWideWindowIsLetterboxedAndGroupsFade) {
  Show({800, 480});
  Build(R"(<CanvasGroup alpha="0.5"><Image size="9000" color="#fff"/></CanvasGroup>)");
  const Bitmap frame = _screen->Capture();

  // At a height of 480 the canvas is 270 wide, which leaves 265 columns on either side. It covers
  // columns 265 to 534, and the oversized white picture must not spill into the bars.
  EXPECT_EQ(frame.At(264, 5), Night);
  EXPECT_NEAR(frame.At(265, 5)[0], (Night[0] + 255) / 2, 2);
  EXPECT_NEAR(frame.At(534, 475)[0], (Night[0] + 255) / 2, 2);
  EXPECT_EQ(frame.At(535, 475), Night);
}

TEST_F(RendererTest, TouchesPassThroughTheClearPartsOfAPicture) {
  PngAlpha alpha;
  Node& disc = Build(R"(<Button sprite="Circle" size="400"/>)");
  disc.GetComponent<Image>()->SetAlphaHitThreshold(0.1f);

  EXPECT_EQ(Input::PressTargetAt({0, 150}), &disc);
  // This point is inside the button's square but about 262 units from the centre, beyond the
  // circle's radius of 200.
  EXPECT_EQ(Input::PressTargetAt({185, 185}), nullptr);
}

}  // namespace
}  // namespace lanternfall
