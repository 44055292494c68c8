/*
 * Copies the saved bloom flag into the current `PostEffects` at start-up. `SetBloomEnabled`
 * changes the effect alone and leaves the saved setting as it is.
 */
#pragma once

#include "data/save/save_manager.h"
#include "engine/render/post_effects.h"
#include "framework/core/singleton_manager.h"

namespace lanternfall {

// Applies the player's bloom setting.
class PostProcessingManager final : public SingletonManager<PostProcessingManager> {
 public:
  void Initialize() override {
    SingletonManager::Initialize();
    // The save data must be available by now.
    SetBloomEnabled(SaveManager::Instance().GameSettingData()->IsBloomEnabled);
  }

  void SetBloomEnabled(bool isEnabled) { PostEffects::Current().IsBloomEnabled = isEnabled; }
};

}  // namespace lanternfall
