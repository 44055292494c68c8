#pragma once

#include <string_view>
#include <vector>

#include "board/debuffs/buff_manager.h"
#include "engine/ui/button.h"
#include "framework/pools/pool_manager.h"
#include "ui_framework/widgets/ui_widgets.h"

namespace lanternfall {

// A debuff's picture on its plate, with its marks (Prefabs/UI/Widgets/BuffCard, at any size).
class BuffCard final : public Component {
 public:
  void Show(int buffId, bool isUpgraded, bool isSealed) const;
  // A question mark in place of the picture.
  void SetUnknown(bool isUnknown) const;
  // Tilts the picture to and fro for ever, from a random corner.
  void Wobble() const;

  void Describe(Properties& properties) override;

 private:
  static constexpr Vector3 WobbleAngles{20, 20, 5};
  static constexpr float WobbleDuration = 5;

  Handle<Image> _buffImgBk;
  Handle<Image> _buffImg;
  Handle<Node> _unknownImg;
  Handle<Node> _upgradeImg;
  Handle<Node> _sealImg;
};

struct BuffComData : UIData {
  int BuffId = 0;
  float Delay = 0;
  bool IsUpgrade = false;
  bool IsSealed = false;
};

// A debuff as it is revealed before a battle.
class BuffCom final : public UIWidgets<BuffComData> {
 public:
  static constexpr std::string_view Path = "Prefabs/UI/WindowLayer/WindowGetBuff/BuffCom";

  void Describe(Properties& properties) override;

 private:
  void Init() override;

  Handle<BuffCard> _card;
};

struct BuffBtnData : UIData {
  enum class State { Battle, Handbook };

  int BuffId = 0;
  float Delay = 0;
  bool IsUpgrade = false;
  bool IsSealed = false;
  State CurrState = State::Battle;
};

// A debuff in the HUD's column. A tap explains it.
class BuffBtn final : public UIWidgets<BuffBtnData> {
 public:
  static constexpr std::string_view Path = "Prefabs/UI/Widgets/BuffBtn";

  void Clear() override;
  void Describe(Properties& properties) override;

 private:
  void Init() override;
  bool IsLocked() const;
  void OnBuffBtnClick();

  Handle<Button> _buffBtn;
  Handle<BuffCard> _card;
};

// One icon for each debuff of the battle, appearing one after the other.
template <class Icon>
std::vector<Handle<Icon>> ListCurrentBuffs(Node& parent) {
  constexpr float Interval = 0.1f;
  std::vector<Handle<Icon>> icons;
  for (const auto& buff : BuffManager::Instance().CurrentBuffs()) {
    icons.emplace_back(PoolManager::Instance().GetUIObj<Icon>(Icon::Path, parent,
                                                              {.BuffId = buff->BuffId(),
                                                               .Delay = static_cast<float>(icons.size()) * Interval,
                                                               .IsUpgrade = buff->IsUpgraded(),
                                                               .IsSealed = buff->IsSealed()}));
  }
  return icons;
}

}  // namespace lanternfall
