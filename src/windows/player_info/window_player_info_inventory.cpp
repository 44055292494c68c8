/*
 * Keeps the HUD's coins, relics, consumables and endless mode badges in step with the run.
 * OnPlayerItemChanged sorts a change by item type and passes it to the matching refresh. _relics
 * and _items hold one widget for each item id, and those maps decide whether a change creates,
 * updates or removes a widget.
 */
#include <fmt/core.h>

#include "data/tables/tb_helper.h"
#include "framework/events/game_events.h"
#include "framework/pools/pool_manager.h"
#include "run/endless/endless_trial_manager.h"
#include "run/level_manager.h"
#include "screens/common/motions.h"
#include "screens/widgets/relic_btn.h"
#include "windows/endless_test/test_light_effect.h"
#include "windows/player_info/hud_column.h"
#include "windows/player_info/item_operate_com.h"
#include "windows/player_info/window_player_info.h"

namespace lanternfall {
namespace {

void PunchCounter(Node& counter, float restingScale, float peakScale) {
  constexpr float HalfDuration = 0.05f;
  // A punch lasts 0.1 seconds, and another may arrive before it ends. Stopping it and restoring
  // the resting scale keeps the counter from growing with each interrupted punch.
  KillTweens(counter);
  counter.SetScale(restingScale);
  Sequence(counter)
      .Append(TweenScale(counter, peakScale, HalfDuration))
      .Append(TweenScale(counter, restingScale, HalfDuration).SetEase(Ease::InQuad));
}

}  // namespace

void WindowPlayerInfo::OnPlayerItemChanged(const PlayerItemChangedArgs& args) {
  const ItemType type = TBHelper::GetItemType(args.ItemId);
  if (type == ItemType::Currency) {
    RefreshCoin();
  } else if (type == ItemType::Relic) {
    if (args.Amount > 0) AddSingleRelic(args.ItemId);
    if (args.Amount < 0) RemoveSingleRelic(args.ItemId);
  } else if (type == ItemType::Consumable) {
    PlayItemTip();
    // Consumables use the new total and not the change, so a total of 0 is what removes the
    // widget.
    RefreshSingleItem(args.ItemId, args.NewTotal);
  }
}

// Coins

void WindowPlayerInfo::RefreshCoin() {
  constexpr float CountDuration = 1;
  // _displayedCoins follows each step of the count, so an interrupted count goes on from the
  // number on screen. If a count from 10 to 50 is at 30 when the total becomes 60, the next one
  // runs from 30 to 60.
  _coinCount.Kill();
  _coinCount = TweenValue(*this, _displayedCoins, LevelManager::Instance().Coins(), CountDuration, [this](int coins) {
    _displayedCoins = coins;
    _coinText->SetText(fmt::format("x{}", coins));
  });
}

void WindowPlayerInfo::PunchCoinCom() { PunchCounter(*_coinCom, 1, 1.3f); }

// Relics

void WindowPlayerInfo::AddSingleRelic(int relicId) {
  // A relic that is already listed gets no second widget.
  if (_relics.Contains(relicId)) return;
  _relics[relicId] =
      PoolManager::Instance().GetUIObj<RelicBtn>(RelicBtn::Path, _relicList->Content(), {.ItemId = relicId});
  _relicList->SetCount(static_cast<int>(_relics.size()));
}

void WindowPlayerInfo::RemoveSingleRelic(int relicId) {
  RecycleAndForget(_relics[relicId]);
  _relics.Remove(relicId);
  _relicList->SetCount(static_cast<int>(_relics.size()));
}

// Consumables

void WindowPlayerInfo::RefreshSingleItem(int itemId, int count) {
  if (const Handle<ItemOperateCom> item = _items.GetOr(itemId)) {
    item->Refresh(count);
    if (count > 0) return;
    item->HideAnim();
    // The entry goes at once, so gaining the item again builds a new widget instead of refreshing
    // the one told to hide. A count of 0 for an item without a widget does nothing.
    _items.Remove(itemId);
  } else if (count > 0) {
    _items[itemId] = PoolManager::Instance().GetUIObj<ItemOperateCom>(ItemOperateCom::Path, _itemList,
                                                                      {.ItemId = itemId, .Num = count});
  }
}

void WindowPlayerInfo::OnGameStart() {
  if (!_items.empty()) PlayItemTip();
}

void WindowPlayerInfo::PlayItemTip() {
  constexpr float FadeDuration = 0.5f;
  constexpr float ReadingTime = 2;
  // Requests made while the tip is up are dropped. One showing takes 0.5 + 2 + 0.5 = 3 seconds.
  if (_itemTipFade.IsActive()) return;
  _itemTipFade = Sequence(*this)
                     .Append(TweenAlpha(_itemTip, 1, FadeDuration))
                     .AppendInterval(ReadingTime)
                     .Append(TweenAlpha(_itemTip, 0, FadeDuration).SetEase(Ease::InQuad));
}

// The endless mode's badges

void WindowPlayerInfo::RefreshPurifyCount() {
  const LevelManager& level = LevelManager::Instance();
  if (level.IsEndlessMode()) _purifyCount->SetText(fmt::format("x{}", level.PurificationMarkCount()));
}

// This text rests at half size, so the punch has to return to 0.5 and not to 1.
void WindowPlayerInfo::PunchPurifyCount() { PunchCounter(_purifyCount->GetNode(), 0.5f, 0.8f); }

void WindowPlayerInfo::OnEndlessTrialChanged(const EndlessTrialChangedArgs& change) {
  if (change.ChangedAmount > 0 && !change.IsCompletedAndRefreshed) {
    TestLightEffectUtility::SpawnToPlayerTest(2, 3, 0.7f, 0.3f, 90, 180);
  }
  RefreshTestNewState();
}

void WindowPlayerInfo::RefreshTestNewState() {
  constexpr float PulseScale = 1.1f;
  constexpr float PulseDuration = 0.6f;
  const bool isVisible = LevelManager::Instance().IsEndlessMode() && EndlessTrialManager::Instance().HasNewTrials();
  // Leaving early when nothing changes keeps a running pulse from starting over.
  if (isVisible == _testNewImg->IsActiveSelf()) return;
  KillTweens(_testNewImg);
  _testNewImg->SetActive(isVisible);
  if (!isVisible) return;
  _testNewImg->SetScale(PulseScale);
  Pulse(_testNewImg, 1, PulseDuration);
}

}  // namespace lanternfall
