/*
 * Shows the prices and healing of the rests and the light on offer, and passes each order on to
 * `LevelManager`, which decides whether it goes through. `RefreshRestInfo` reads everything anew
 * from `LevelManager` and `RelicManager`, once on creation and again on each
 * `PlayerItemChangedArgs`, so the panel keeps no figures of its own. The order handlers end in
 * `AnswerOrder`, while leaving goes through `LeaveRepeatableNode`, which saves the run.
 */
#include "screens/bar/ui_bar.h"

#include "engine/templates/properties.h"
#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"
#include "screens/common/node_screen.h"
#include "screens/common/refusal.h"
#include "screens/widgets/item_texts.h"

namespace lanternfall {

void UIBar::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("restNum", _restNum);
  properties.Field("restestNum", _restestNum);
  properties.Field("restoreLightNum", _restoreLightNum);
  properties.Field("restHealNum", _restHealNum);
  properties.Field("restestHealNum", _restestHealNum);
  properties.Field("restBtn", _restBtn);
  properties.Field("restestBtn", _restestBtn);
  properties.Field("restoreLightBtn", _restoreLightBtn);
  properties.Field("restCom", _restCom);
  properties.Field("restestCom", _restestCom);
  properties.Field("restoreLightCom", _restoreLightCom);
}

void UIBar::DeclareButtons(ButtonBindings& buttons) {
  buttons.Add("@RestBtn", &UIBar::OnClickRestBtn);
  buttons.Add("@RestestBtn", &UIBar::OnClickRestestBtn);
  buttons.Add("@RestoreLightBtn", &UIBar::OnClickRestoreLightBtn);
  buttons.Add("@ExitBtn", &UIBar::OnClickExitBtn);
}

Task<> UIBar::OnCreate() {
  // The subscription answers later changes only, so the first figures are filled in by hand.
  RefreshRestInfo();
  Subscribe<PlayerItemChangedArgs>(this, &UIBar::RefreshRestInfo);
  return {};
}

void UIBar::OnShow() { PlayRouteMusic(); }

void UIBar::RefreshRestInfo() {
  const LevelManager& level = LevelManager::Instance();
  const RelicManager& relics = RelicManager::Instance();

  ShowPrice(*_restNum, level.GetCurrentBarRestCost(false));
  // The figure shown is what the relics return for the base healing, not the base itself.
  ShowCount(*_restHealNum, relics.TriggerQueryBarHeal(TBHelper::GetBarRestResumeHp()));
  _restBtn->SetActive(level.CanUseBarRest());

  ShowPrice(*_restestNum, level.GetCurrentBarRestCost(true));
  ShowCount(*_restestHealNum, relics.TriggerQueryBarHeal(TBHelper::GetBarGoodRestResumeHp()));
  _restestBtn->SetActive(level.CanUseBarGoodRest());

  ShowCount(*_restoreLightNum, level.QueryBarLightRestoreValue());
  _restoreLightBtn->SetActive(level.CanUseBarLightRestore());
}

void UIBar::OnClickRestBtn() { AnswerOrder(LevelManager::Instance().TryBarRest(), *_restBtn, *_restCom); }

void UIBar::OnClickRestestBtn() { AnswerOrder(LevelManager::Instance().TryBarGoodRest(), *_restestBtn, *_restestCom); }

void UIBar::OnClickRestoreLightBtn() {
  AnswerOrder(LevelManager::Instance().TryBarLightRestore(), *_restoreLightBtn, *_restoreLightCom);
}

// The order has already been tried when this runs: `isServed` is its result. A refusal leaves the
// button in place for another try, while a success hides it at once, without waiting for a
// refresh.
void UIBar::AnswerOrder(bool isServed, Node& button, Node& shakingPart) {
  if (!isServed) {
    Refuse(shakingPart);
    return;
  }
  button.SetActive(false);
  PlayConfirmSound();
}

void UIBar::OnClickExitBtn() {
  LeaveRepeatableNode<UIBar>();
  PlayConfirmSound();
}

}  // namespace lanternfall
