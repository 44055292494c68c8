#pragma once

#include <vector>

#include "engine/text/text.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

class ItemCard;

struct UIInitialRewardData : UIData {};

// The firefly's parting gift at the start of a run: coins, a relic or a consumable, or nothing.
class UIInitialReward final : public UIComponent<UIInitialRewardData, PanelLayer> {
 public:
  void Describe(Properties& properties) override;

 private:
  // The options' indexes, which are also their order in the template.
  enum Option { CoinOption, RelicOption, ItemOption, OptionCount };

  static constexpr float BobHeight = 25;
  static constexpr float BobDuration = 1.3f;

  void DeclareButtons(ButtonBindings& buttons) override;
  Task<> OnCreate() override;
  void OnShow() override;

  void OnClickCoinOptionBtn() { Take(CoinOption); }
  void OnClickRelicOptionBtn() { Take(RelicOption); }
  void OnClickItemOptionBtn() { Take(ItemOption); }
  void OnClickCoinBtn() { ShowDetails(CoinOption); }
  void OnClickRelicBtn() { ShowDetails(RelicOption); }
  void OnClickItemBtn() { ShowDetails(ItemOption); }
  void OnClickLeaveOptionBtn();

  void RefreshInfo();
  void Take(Option option);
  void ShowDetails(Option option);
  void HideOptionButtons();

  Handle<Node> _npcPos;
  Handle<Node> _leaveBtn;
  Handle<Text> _leaveText;
  std::vector<Handle<Node>> _optionComs;
  std::vector<Handle<ItemCard>> _cards;
  std::vector<Handle<Text>> _names;
  std::vector<Handle<Text>> _counts;
};

}  // namespace lanternfall
