/*
 * Declares the relic choice window and the data its opener passes in. The opener may name a relic
 * to start from and receives the confirmed id through OnSelectConfirmed.
 */
#pragma once

#include <vector>

#include "effects/relics/relic_manager.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

class ItemCard;
class SelectRelicCom;

struct WindowSelectRelicData : UIData {
  // NoRelic leaves the starting choice to the window, which takes the first held relic.
  int SelectedRelicId = RelicManager::NoRelic;
  Callback<int> OnSelectConfirmed;
};

// Lets the player pick one of the relics that they hold.
class WindowSelectRelic final : public UIComponent<WindowSelectRelicData, WindowLayer> {
 public:
  void Describe(Properties& properties) override;

 private:
  static constexpr int InvalidRelicId = RelicManager::NoRelic;

  void DeclareButtons(ButtonBindings& buttons) override;
  void OnShow() override;
  void OnHide() override;

  void OnClickSelectBtn();
  void OnRelicClicked(int relicId);
  void RefreshRelicList();
  void RefreshSelectedState();
  void RefreshPreview();

  Handle<Node> _relicList;
  Handle<Text> _itemDesc;
  Handle<Text> _relicName;
  Handle<Text> _canUpgradeTip;
  Handle<Button> _selectBtn;
  Handle<ItemCard> _card;
  // These cards come from the pool and are recycled when the window hides and before each refill.
  std::vector<Handle<SelectRelicCom>> _relicItems;
  // This may be InvalidRelicId while the window is open, when the player holds no relics.
  int _currentSelectedRelicId = InvalidRelicId;
};

}  // namespace lanternfall
