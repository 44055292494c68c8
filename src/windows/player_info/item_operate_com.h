/*
 * Declares an item button that is driven by its data: Init reads the id and number, Refresh
 * replaces the number, and HideAnim shrinks the button before giving it back. Gesture and event
 * handlers live from Init to Clear.
 */
#pragma once

#include <string_view>

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/events/payloads/player_events.h"
#include "ui_framework/controllers/long_press_gesture.h"
#include "ui_framework/widgets/ui_widgets.h"

namespace lanternfall {

struct ItemOperateComData : UIData {
  int ItemId = 0;
  int Num = 0;
};

// One consumable in the HUD's item bar. A tap uses it and a long press explains it.
class ItemOperateCom final : public UIWidgets<ItemOperateComData> {
 public:
  static constexpr std::string_view Path = "Prefabs/UI/Widgets/ItemOperateCom";

  void Refresh(int newNum);
  // Ends by recycling it.
  void HideAnim();

  void Clear() override;
  void Describe(Properties& properties) override;

 private:
  static constexpr float AnimDuration = 0.2f;
  static constexpr float SwayAngle = 5;
  // A factor on the sway angle rather than an angle itself: -1.4 times 5 gives a pitch of -7.
  static constexpr float SwayPitch = -1.4f;
  static constexpr float SwayDuration = 5;
  static constexpr float CountPunch = 0.3f;

  void Init() override;
  void ShowAnim();
  void WriteCount() const;

  void OnItemBtnClick();
  void OnItemBtnLongPress();
  void OnItemDowngradeChanged(const ItemDowngradeChangedArgs& args);
  void OnItemCoinGained(const ItemCoinGainedArgs& args);

  Handle<Text> _count;
  Handle<Node> _itemBtn;
  Handle<Image> _spriteBk;
  Handle<Image> _sprite;
  Handle<Node> _downgradeImg;
  Handle<LongPressGesture> _longPressGesture;
  // True from the start of HideAnim until the next Init; the entrance does not set it, so the
  // button already reacts while spinning in.
  bool _isAnimating = false;
};

}  // namespace lanternfall
