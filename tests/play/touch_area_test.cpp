#include "engine/text/text.h"
#include "play/play_test.h"
#include "playtest/gallery/gallery.h"
#include "windows/player_info/click_action_switch.h"
#include "windows/player_info/hud_column.h"
#include "windows/player_info/window_player_info.h"

namespace lanternfall {
namespace {

// What a thumb and an eye need, in canvas units.
constexpr float LeastTouch = 120;
constexpr float LeastCaption = 30;
constexpr float LeastBody = 40;
// The HUD owns these bands of the canvas, and screens under it keep their controls clear of them.
constexpr float HudBand = 190;
constexpr float HudColumnWidth = 125;

std::string Describe(const Rect& rect) {
  return fmt::format("{:.0f}x{:.0f} at ({:.0f}, {:.0f})", rect.Size().x, rect.Size().y, rect.Center().x,
                     rect.Center().y);
}

bool Contains(const Rect& outer, const Rect& inner) {
  return outer.Min.x <= inner.Min.x && outer.Min.y <= inner.Min.y && inner.Max.x <= outer.Max.x &&
         inner.Max.y <= outer.Max.y;
}

template <class T>
bool IsWithin(const Node& node) {
  for (const Node* above = &node; above; above = above->Parent()) {
    if (above->GetComponent<T>()) return true;
  }
  return false;
}

// The part of a control's touch area that the masks above it leave.
Rect SeenArea(const Node& control) {
  Rect area = TouchArea(control);
  for (const Node* above = control.Parent(); above; above = above->Parent()) {
    if (!above->GetGraphic() || !above->GetGraphic()->ClipsChildren()) continue;
    const Affine frame = above->GlobalTransform();
    const Rect rect = above->LocalRect();
    area = area.Intersection({frame.Apply(rect.Min), frame.Apply(rect.Max)});
  }
  return area;
}

struct Probe {
  GalleryScene Scene;
  int Height;
};

void PrintTo(const Probe& probe, std::ostream* stream) { *stream << probe.Scene.Name << " at " << probe.Height; }

// Each picture of the gallery, at the shortest and the tallest canvas.
class GalleryTouch : public PlayTest, public testing::WithParamInterface<Probe> {
 protected:
  GalleryTouch() : PlayTest({.Size = {1080, GetParam().Height}, .LeastPrinted = LogKind::Error}) {}

  void SetUp() override { GetParam().Scene.Stage(_driver); }

  // The middle of the canvas, which the HUD leaves to the screens under it.
  static Rect ClearOfHud() {
    const Vector2 half = Scene::Canvas().Size() * 0.5f;
    return {-half + Vector2(HudColumnWidth, HudBand), half - Vector2(HudColumnWidth, HudBand)};
  }

  static const Node* FindHud() {
    const Node* hud = nullptr;
    Scene::Canvas().Visit([&](Node& node) {
      if (node.IsActiveInScene() && node.GetComponent<WindowPlayerInfo>()) hud = &node;
    });
    return hud;
  }
};

TEST_P(GalleryTouch, ControlsAreBigEnoughForAThumb) {
  for (const ReachableButton& button : ReachableButtons()) {
    // The HUD's columns and its tap-meaning switch are narrow by design, to leave the board its width.
    if (IsWithin<HudColumn>(*button.Target) || IsWithin<ClickActionSwitch>(*button.Target)) continue;
    const Vector2 size = TouchArea(*button.Target).Size();
    EXPECT_TRUE(size.x >= LeastTouch && size.y >= LeastTouch)
        << button.Owner << " " << button.Name << ": " << Describe(TouchArea(*button.Target));
  }
}

TEST_P(GalleryTouch, ControlsUnderTheHudStayClearOfIt) {
  const Node* hud = FindHud();
  if (!hud) return;
  const Rect clear = ClearOfHud();
  bool isUnder = true;  // The canvas draws in tree order, so what comes before the HUD lies under it.
  for (const ReachableButton& button : ReachableButtons()) {
    for (const Node* above = button.Target.Get(); above && isUnder; above = above->Parent()) isUnder = above != hud;
    if (!isUnder) break;
    const Rect seen = SeenArea(*button.Target);
    // A backdrop that takes a tap anywhere is still reached beside the HUD.
    if (Contains(seen, clear)) continue;
    EXPECT_TRUE(Contains(clear, seen)) << button.Owner << " " << button.Name << ": " << Describe(seen);
  }
}

TEST_P(GalleryTouch, TextsAreBigEnoughToRead) {
  for (const Text* text : Scene::Canvas().GetComponentsInChildren<Text>()) {
    if (!text->IsActiveInScene() || text->PlainText().empty()) continue;
    const float size = text->FontSize() * Length(text->GetNode().GlobalTransform().YAxis);
    // A caption keeps to a line; a text that its box wraps onto more is read as body text.
    const bool isBody = text->GetNode().Size().x > 0 && text->ContentSize().y > 1.8f * text->FontSize();
    EXPECT_GE(size, isBody ? LeastBody : LeastCaption)
        << OwnerOf(text->GetNode()) << " " << text->GetNode().Name() << ": " << text->PlainText();
  }
}

std::vector<Probe> AllProbes() {
  std::vector<Probe> probes;
  for (const GalleryScene& scene : AllGalleryScenes()) {
    for (const int height : {1920, 2520}) probes.push_back({scene, height});
  }
  return probes;
}

INSTANTIATE_TEST_SUITE_P(Every, GalleryTouch, testing::ValuesIn(AllProbes()), [](const auto& probe) {
  std::string name = fmt::format("{}_{}", probe.param.Scene.Name, probe.param.Height);
  std::ranges::replace(name, '-', '_');
  return name;
});

}  // namespace
}  // namespace lanternfall
