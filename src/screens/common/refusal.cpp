/*
 * Answers a refused action with a shake and a sound. The shake lives in a component that is added
 * on the first refusal and found again on later ones.
 */
#include "screens/common/refusal.h"

#include "engine/tween/tweens.h"
#include "framework/audio/music_manager.h"

namespace lanternfall {
namespace {

// Remembers where its node rests while it shakes.
class RefusalShake final : public Component {
 public:
  void Play() {
    // A shake still under way is undone first, or its shifted position would be stored as the rest
    // and the control would creep away.
    Settle();
    _rest = GetNode().Position();
    Shake(
        *this, [this](Vector2 offset) { GetNode().SetPosition(*_rest + offset); }, Duration, Strength)
        .OnComplete([this] { Settle(); });
  }

 private:
  static constexpr float Duration = 0.4f;
  static constexpr float Strength = 10;

  void OnDisabled() override { Settle(); }

  void Settle() {
    EndTweens();
    // The exchange empties `_rest`, so settling twice moves nothing.
    if (const auto rest = std::exchange(_rest, {})) GetNode().SetPosition(*rest);
  }

  std::optional<Vector2> _rest;
};

}  // namespace

void Refuse(NodeRef control) {
  ShakeInRefusal(control);
  PlayRefusalSound();
}

void ShakeInRefusal(NodeRef control) { control->GetOrAddComponent<RefusalShake>().Play(); }

void PlayRefusalSound() { MusicManager::Instance().PlayOnceShotSound("点击错误_1"); }

}  // namespace lanternfall
