#pragma once

#include "engine/ui/image.h"

namespace lanternfall {

// An item's icon in the frame of its quality. Every widget and window that shows an item uses the template
// Prefabs/UI/Widgets/ItemCard, at any size, and adds its own marks as children.
class ItemCard final : public Component {
 public:
  // The icon, the quality dress and, for a legendary item, the glow.
  void Show(int itemId);
  // Any picture in a common frame.
  void ShowPicture(const Sprite* picture);
  // A common frame with nothing in it.
  void ShowEmpty();
  void SetIconVisible(bool isVisible) const;

  // Tilts the icon to and fro for ever, from a random corner.
  void Wobble() const;
  // Also rocks the sheet behind the card, the other way.
  void WobbleAgainst(NodeRef backing) const;

  void Describe(Properties& properties) override;

 private:
  static constexpr Vector3 WobbleAngles{20, -20, 5};
  static constexpr float WobbleDuration = 5;
  static constexpr float GlowTurnDuration = 9;
  static constexpr float GlowBreathScale = 0.9f;
  static constexpr float GlowBreathDuration = 1;

  void Dress(int quality) const;
  void SetGlowing(bool isGlowing) const;

  Handle<Image> _qualityBk;
  Handle<Image> _quality;
  Handle<Image> _lightImg;
  Handle<Image> _itemImgBk;
  Handle<Image> _itemImg;
};

}  // namespace lanternfall
