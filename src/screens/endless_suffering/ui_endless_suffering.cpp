/*
 * Lays out a card for each suffering that the `LevelManager` holds pending, and carries one choice
 * through to the route screen. An accepted choice plays the cards' results, then the doors close,
 * the map moves on and the route opens. `_isSelecting` is raised by an accepted choice and lowered
 * when the cards are laid out again.
 */
#include "screens/endless_suffering/ui_endless_suffering.h"

#include "engine/core/scope_exit.h"
#include "engine/templates/properties.h"
#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"
#include "framework/pools/pool_manager.h"
#include "run/level_manager.h"
#include "screens/common/screen_change.h"
#include "screens/route/ui_new_select_route.h"

namespace lanternfall {

void UIEndlessSuffering::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("purifyCount", _purifyCount);
  properties.Field("redrawBtn", _adBtn);
  properties.Field("sufferingList", _sufferingList);
}

// The marks also change when a trial is completed from the HUD, over this screen.
Task<> UIEndlessSuffering::OnCreate() {
  Subscribe<PurificationMarkChangedArgs>(this, &UIEndlessSuffering::RefreshPurifyCount);
  return {};
}

void UIEndlessSuffering::OnShow() {
  RefreshSufferings();
  // The condition and the grant ask the `LevelManager` when they are called, not now. Once
  // granted, the cards are rebuilt from the new pending ids.
  _adBtn->SetOffer({.Type = AdOfferType::RefreshSuffering,
                    .Condition = [] { return LevelManager::Instance().HasPendingEndlessSufferingSelection(); },
                    .Grant = [] { return LevelManager::Instance().TryRefreshPendingEndlessSufferingForAd(); },
                    .OnGranted = {this, &UIEndlessSuffering::RefreshSufferings}});
}

void UIEndlessSuffering::RefreshSufferings() {
  // Without this, a redraw would add its cards to the old ones.
  ClearSufferings();
  _isSelecting = false;
  RefreshPurifyCount();
  for (const int sufferingId : LevelManager::Instance().GetPendingEndlessSufferingIds()) {
    _sufferingComs.emplace_back(PoolManager::Instance().GetUIObj<SufferingCom>(
        SufferingCom::Path, _sufferingList,
        {.SufferingId = sufferingId, .OnSelected = {this, &UIEndlessSuffering::OnSufferingSelected}}));
  }
}

void UIEndlessSuffering::RefreshPurifyCount() {
  _purifyCount->SetText(fmt::format("x{}", LevelManager::Instance().PurificationMarkCount()));
}

void UIEndlessSuffering::OnSufferingSelected(SufferingCom& card, int sufferingId, bool isPurified) {
  if (_isSelecting) return;
  // The `LevelManager` has the last word. When it refuses, the flag stays down and the player can
  // choose again.
  if (!LevelManager::Instance().SelectPendingEndlessSuffering(sufferingId, isPurified)) return card.PlaySelectFailed();
  _isSelecting = true;
  // A redraw now would recycle the cards while their results are playing.
  _adBtn->GetNode().GetComponent<Button>()->SetInteractable(false);
  PlayResults(card);
}

Task<> UIEndlessSuffering::PlayResults(Handle<SufferingCom> chosen) {
  LevelManager::Instance().PushUiExitBlock();
  // Lifts the block however the coroutine ends, also when it is destroyed while waiting. The
  // manager may be gone by then, hence TryInstance.
  const ScopeExit unblock([] {
    if (LevelManager* level = LevelManager::TryInstance()) level->PopUiExitBlock();
  });
  const Sequence results(*this);
  // Everything is inserted at time 0, so three cards take 0.35 seconds together and not 1.05 in
  // turn.
  for (const Handle<SufferingCom>& card : _sufferingComs) results.Insert(0, card->PlaySelectedResult(card == chosen));
  co_await results;
  PlayRouteTransition();
}

void UIEndlessSuffering::PlayRouteTransition() {
  BehindDoors([] {
    ViewDeck::Hide<UIEndlessSuffering>();
    // The map moves on before the route screen opens, so that the screen finds the new map.
    LevelManager::Instance().AdvanceEndlessMapAfterSufferingSelection();
    ViewDeck::Show<UINewSelectRoute>();
  });
}

}  // namespace lanternfall
