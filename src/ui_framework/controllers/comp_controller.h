#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/resources/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace lanternfall {

// How a node looks on one page. The page controls only the properties that have a value.
struct PropertySnapshot {
  std::string PageName;
  std::optional<bool> Active;
  std::optional<Vector2> Position;
  std::optional<Vector3> Rotation;
  std::optional<Vector2> Scale;
  std::optional<Vector2> SizeDelta;
  std::optional<lanternfall::Color> Color;
  std::optional<float> Alpha;
  const lanternfall::Sprite* Sprite = nullptr;
  std::optional<std::string> Text;
};

// One controller's pages on one node.
struct ControllerBinding {
  // Null if the page has none.
  PropertySnapshot* GetSnapshot(std::string_view pageName);
  PropertySnapshot& GetOrCreateSnapshot(std::string_view pageName);
  void RemoveSnapshot(std::string_view pageName);

  std::string ControllerName;
  std::vector<PropertySnapshot> Snapshots;
  bool UseTween = false;
  float TweenDuration = 0.3f;
  Ease TweenEase = Ease::OutQuad;
};

// Dresses its node for the page that the nearest `UIControllerHost` above it selects.
class CompController final : public Component {
 public:
  const std::vector<ControllerBinding>& Bindings() const { return _bindings; }
  // Null if there is none.
  ControllerBinding* FindBinding(std::string_view controllerName);
  ControllerBinding& GetOrCreateBinding(std::string_view controllerName);

  // Does nothing if the node has no snapshot for that page.
  void ApplySnapshot(std::string_view controllerName, std::string_view pageName);

  void Describe(Properties& properties) override;

 private:
  void ApplyAtOnce(const PropertySnapshot& snapshot) const;
  void ApplyAsTween(const PropertySnapshot& snapshot, float duration, Ease ease) const;
  void ApplyContent(const PropertySnapshot& snapshot) const;

  std::vector<ControllerBinding> _bindings;
};

}  // namespace lanternfall
