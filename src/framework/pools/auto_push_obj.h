#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace lanternfall {

// Recycles the widget that it is in `lifeTime` seconds after it was switched on.
class AutoPushObj final : public Component {
 public:
  void Describe(Properties& properties) override;

 private:
  void OnEnabled() override;
  void OnDisabled() override { _delayedPush.Kill(); }
  void PushMyself();

  float _lifeTime = 0;
  Tween _delayedPush;
};

}  // namespace lanternfall
