#pragma once

#include "engine/scene/component.h"

namespace lanternfall {

// Fades or silences its node and everything under it.
class CanvasGroup final : public Component {
 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }
  // When false, touches are still stopped here but nothing answers them.
  bool IsInteractable() const { return _isInteractable; }
  void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
  // When false, touches pass through to whatever lies below.
  bool BlocksInput() const { return _blocksInput; }
  void SetBlocksInput(bool blocksInput) { _blocksInput = blocksInput; }

  void Describe(Properties& properties) override;

 private:
  float _alpha = 1;
  bool _isInteractable = true;
  bool _blocksInput = true;
};

}  // namespace lanternfall
