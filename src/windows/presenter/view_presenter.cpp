#include "windows/presenter/view_presenter.h"

#include "screens/route/ui_new_select_route.h"
#include "screens/widgets/coin_effect.h"
#include "ui_framework/window_manager/view_deck.h"
#include "windows/ad_revive/window_ad_revive.h"
#include "windows/player_info/window_player_info.h"

namespace lanternfall {

void ViewPresenter::ShowReviveOffer() {
  const Action offer = [] { ViewDeck::Show<WindowAdRevive>(); };
  const auto hud = ViewDeck::GetUI<WindowPlayerInfo>();
  if (hud && hud->IsActiveInScene()) {
    hud->ShowAdReviveWindowAfterDeathMask(offer);
  } else {
    offer();
  }
}

void ViewPresenter::HideAdReviveDeathMask() {
  if (const auto hud = ViewDeck::GetUI<WindowPlayerInfo>()) hud->HideAdReviveDeathMask();
}

void ViewPresenter::FlyCoins(Vector2 worldPosition, int coins) {
  CoinEffectUtility::SpawnWorldToPlayerCoin(worldPosition, coins);
}

bool ViewPresenter::IsRouteMapShown() const {
  const Handle<UIBase> panel = ViewDeck::CurrentPanel();
  return panel && panel->GetType() == UIType::Of<UINewSelectRoute>();
}

}  // namespace lanternfall
