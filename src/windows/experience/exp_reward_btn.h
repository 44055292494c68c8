/*
 * Declares a reward button that sorts ids into items and events with one threshold, which its
 * filling and its click handling both consult.
 */
#pragma once

#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "screens/widgets/item_card.h"
#include "ui_framework/widgets/ui_widgets.h"

namespace lanternfall {

struct ExpRewardBtnData : UIData {
  int Id = 0;
  float ShowDelayTime = 0;
};

// One item or event that a level unlocks.
class ExpRewardBtn final : public UIWidgets<ExpRewardBtnData> {
 public:
  static constexpr std::string_view Path = "Prefabs/UI/WindowLayer/WindowShowExpReward/ExpRewardBtn";

  void Describe(Properties& properties) override;

 private:
  // Ids below this are items and the rest are events: 13000 is looked up as an item, 13001 as an
  // event. A new item id must stay below it.
  static constexpr int FirstEventId = 13001;

  void OnCreated() override { _expRewardBtn->OnClick.Add(this, &ExpRewardBtn::OnBtnClick); }
  void Init() override;
  void OnBtnClick();
  bool IsItem() const { return Data().Id < FirstEventId; }

  Handle<Button> _expRewardBtn;
  Handle<ItemCard> _card;
  Handle<Text> _rewardName;
  const Sprite* _eventImage = nullptr;
};

}  // namespace lanternfall
