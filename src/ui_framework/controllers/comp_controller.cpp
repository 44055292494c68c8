/*
 * Turns template records into snapshots of a node's look, one per page, and applies one of them on
 * request. `Describe` fills a binding for each controller record, and `ApplySnapshot` finds the
 * binding by controller and the snapshot by page. Position, rotation, scale, size, colour and
 * alpha are then set at once or tweened, as the binding says, while activity, sprite and text
 * change immediately either way.
 */
#include "ui_framework/controllers/comp_controller.h"

#include "engine/core/lists.h"
#include "engine/templates/properties.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace lanternfall {
namespace {

// An absent property leaves the optional empty, which later means that the page does not control
// it. A present one is read straight into the value that `emplace` creates.
template <class T>
void ReadIfGiven(Properties& properties, std::string_view name, std::optional<T>& value) {
  if (properties.Has(name)) properties.Value(name, value.emplace());
}

// Degrees about z, or "x y z".
std::optional<Vector3> ReadRotation(Properties& page) {
  std::vector<float> degrees;
  page.Value("rotation", degrees);
  // Without numbers the page leaves the rotation alone. "90" gives (0, 0, 90), and a list of two
  // or four is refused.
  if (degrees.empty()) return std::nullopt;
  if (degrees.size() == 1) return Vector3(0, 0, degrees[0]);
  if (degrees.size() != 3) page.Fail("a rotation is one number or three");
  return Vector3(degrees[0], degrees[1], degrees[2]);
}

PropertySnapshot ReadSnapshot(Properties& page) {
  PropertySnapshot snapshot;
  page.Value("name", snapshot.PageName);
  page.Value("sprite", snapshot.Sprite);
  ReadIfGiven(page, "active", snapshot.Active);
  ReadIfGiven(page, "pos", snapshot.Position);
  snapshot.Rotation = ReadRotation(page);
  ReadIfGiven(page, "scale", snapshot.Scale);
  ReadIfGiven(page, "size", snapshot.SizeDelta);
  ReadIfGiven(page, "color", snapshot.Color);
  ReadIfGiven(page, "alpha", snapshot.Alpha);
  ReadIfGiven(page, "text", snapshot.Text);
  return snapshot;
}

// The same direction as `to`, within half a turn of `from` about each axis.
Vector3 NearestRotation(Vector3 from, Vector3 to) {
  // `remainder` yields the turn between -180 and 180. From 350 to 10 the difference is -340, which
  // becomes 20, so the target is 370 and the node turns 20 degrees forward instead of 340 back.
  for (int axis = 0; axis < Vector3::length(); ++axis)
    to[axis] = from[axis] + std::remainder(to[axis] - from[axis], 360.0f);
  return to;
}

}  // namespace

PropertySnapshot* ControllerBinding::GetSnapshot(std::string_view pageName) {
  return FindIf(Snapshots, [&](const PropertySnapshot& snapshot) { return snapshot.PageName == pageName; });
}

// The reference points into `Snapshots`, so adding or removing a snapshot later may invalidate it.
PropertySnapshot& ControllerBinding::GetOrCreateSnapshot(std::string_view pageName) {
  PropertySnapshot* found = GetSnapshot(pageName);
  return found ? *found : Snapshots.emplace_back(PropertySnapshot{.PageName = std::string(pageName)});
}

void ControllerBinding::RemoveSnapshot(std::string_view pageName) {
  std::erase_if(Snapshots, [&](const PropertySnapshot& snapshot) { return snapshot.PageName == pageName; });
}

void CompController::Describe(Properties& properties) {
  properties.Records("Binding", [this](Properties& record) {
    // This reference holds while the pages are read, because they are added to the binding's own
    // list and not to `_bindings`.
    ControllerBinding& binding = _bindings.emplace_back();
    record.Value("controller", binding.ControllerName);
    record.Value("useTween", binding.UseTween);
    record.Value("duration", binding.TweenDuration);
    record.Value("ease", binding.TweenEase);
    record.Records("Page", [&](Properties& page) { binding.Snapshots.push_back(ReadSnapshot(page)); });
  });
}

ControllerBinding* CompController::FindBinding(std::string_view controllerName) {
  return FindIf(_bindings, [&](const ControllerBinding& binding) { return binding.ControllerName == controllerName; });
}

// As with snapshots, the reference may not outlive the next binding that is added.
ControllerBinding& CompController::GetOrCreateBinding(std::string_view controllerName) {
  ControllerBinding* found = FindBinding(controllerName);
  return found ? *found : _bindings.emplace_back(ControllerBinding{.ControllerName = std::string(controllerName)});
}

void CompController::ApplySnapshot(std::string_view controllerName, std::string_view pageName) {
  ControllerBinding* binding = FindBinding(controllerName);
  const PropertySnapshot* snapshot = binding ? binding->GetSnapshot(pageName) : nullptr;
  // Leaves before anything is touched, so a page that this node does not know does not even stop
  // its running tweens.
  if (!snapshot) return;

  // First, so that what the node starts when it is switched on survives.
  if (binding->UseTween) KillTweens(GetNode());
  if (snapshot->Active) SetActive(*snapshot->Active);
  if (binding->UseTween) {
    ApplyAsTween(*snapshot, binding->TweenDuration, binding->TweenEase);
  } else {
    ApplyAtOnce(*snapshot);
  }
  // A sprite or a text has no halfway state, so it switches at once even when the rest is tweened.
  ApplyContent(*snapshot);
}

void CompController::ApplyAtOnce(const PropertySnapshot& snapshot) const {
  Node& node = GetNode();
  if (snapshot.Position) node.SetPosition(*snapshot.Position);
  if (snapshot.Rotation) node.SetRotation(*snapshot.Rotation);
  if (snapshot.Scale) node.SetScale(*snapshot.Scale);
  if (snapshot.SizeDelta) node.SetSizeDelta(*snapshot.SizeDelta);

  Graphic* graphic = node.GetGraphic();
  if (snapshot.Color && graphic) {
    // A page that gives a colour but no alpha keeps the graphic's present alpha, so recolouring
    // does not undo a fade.
    graphic->SetColor(snapshot.Alpha ? *snapshot.Color : snapshot.Color->WithAlpha(graphic->Alpha()));
  }
  // A canvas group takes the alpha in preference to the graphic. On a node with neither, the alpha
  // has no effect.
  if (snapshot.Alpha && node.GetGroup()) {
    node.GetGroup()->SetAlpha(*snapshot.Alpha);
  } else if (snapshot.Alpha && graphic) {
    graphic->SetAlpha(*snapshot.Alpha);
  }
}

void CompController::ApplyAsTween(const PropertySnapshot& snapshot, float duration, Ease ease) const {
  Node& node = GetNode();
  if (snapshot.Position) TweenPosition(node, *snapshot.Position, duration).SetEase(ease);
  if (snapshot.Rotation) {
    TweenRotation(node, NearestRotation(node.Rotation(), *snapshot.Rotation), duration).SetEase(ease);
  }
  if (snapshot.Scale) TweenScale(node, *snapshot.Scale, duration).SetEase(ease);
  if (snapshot.SizeDelta) TweenSize(node, *snapshot.SizeDelta, duration).SetEase(ease);

  const Graphic* graphic = node.GetGraphic();
  if (snapshot.Color && graphic) {
    // The colour tween carries an alpha too. Without a group it heads for the page's alpha, so red
    // with alpha 0.5 needs one tween; otherwise it holds the graphic's present alpha.
    const float alpha = snapshot.Alpha && !node.GetGroup() ? *snapshot.Alpha : graphic->Alpha();
    TweenColor(node, snapshot.Color->WithAlpha(alpha), duration).SetEase(ease);
  }
  // Left out when the colour tween already carries the page's alpha, since two tweens would then
  // write the same value. With a group, both run side by side.
  if (snapshot.Alpha && (node.GetGroup() || (graphic && !snapshot.Color))) {
    TweenAlpha(node, *snapshot.Alpha, duration).SetEase(ease);
  }
}

void CompController::ApplyContent(const PropertySnapshot& snapshot) const {
  // A null sprite means that the page sets none, so a page cannot clear an image. An empty text
  // that was given is still applied.
  if (auto* image = GetNode().GetComponent<Image>(); image && snapshot.Sprite) image->SetSprite(snapshot.Sprite);
  if (auto* text = GetNode().GetComponent<Text>(); text && snapshot.Text) text->SetText(*snapshot.Text);
}

}  // namespace lanternfall
