/*
 * Decides which event a route node holds, which options it offers and what a chosen option does.
 * The event is drawn by weight from those not yet seen in the run and then kept, while the options
 * are drawn again on each request from a random tied to the node. A chosen option is read as a
 * trade with a cost and a gain, and it is checked on both sides, paid and then received. A trade
 * leaves the node open. Only the exit option completes it, marks the event as seen and saves.
 */
#include <algorithm>
#include <memory>

#include "data/tables/tb_helper.h"
#include "effects/relics/relic_manager.h"
#include "engine/core/math.h"
#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"
#include "run/events/event_options.h"
#include "run/events/event_trade.h"
#include "run/level_manager.h"
#include "run/rewards/reward_pool.h"

namespace lanternfall {
namespace {

// By id, so that a pick does not depend on the order of gain.
std::vector<std::shared_ptr<RelicBase>> UpgradableRelics() {
  std::vector<std::shared_ptr<RelicBase>> relics;
  for (const auto& [relicId, relic] : RelicManager::Instance().ActiveRelics()) {
    if (relic->CanApplyUpgrade()) relics.push_back(relic);
  }
  std::ranges::sort(relics, {}, &RelicBase::RelicId);
  return relics;
}

// True only for a relic given in exchange that is held and upgraded. Any other cost gives false,
// even if the item paid is a relic.
bool IsUpgradedRelicGivenAway(const EventTrade& trade) {
  if (trade.Cost.Resource != EventResource::ExchangedRelic) return false;
  const auto relic = RelicManager::Instance().TryGetRelic(trade.Cost.ItemId);
  return relic && relic->IsUpgraded();
}

}  // namespace

// Which event a node holds

void LevelManager::EnterNewRouteEventNode() {
  // Asking for the id also draws and stores it, so entering the node settles its event.
  if (GetActiveEventId() != NoEvent) return;
  Log::Error("[Event] 当前没有可用事件。MapId={}, NodeId={}", CurrentEventMapFloor(), _activeNewRouteNodeId);
}

int LevelManager::GetActiveEventId() {
  // Draws only while no event is stored. If nothing was available the id stays NoEvent, and the
  // next call tries again.
  if (HasActiveNewRouteNode(NodeType::Event) && _activeNewRouteEventId == NoEvent) {
    _activeNewRouteEventId = GetEventIdForNode(_activeNewRouteNodeId);
  }
  return _activeNewRouteEventId;
}

int LevelManager::GetEventIdForNode(int nodeId) {
  const IntMap events = GetAvailableEventIds();
  if (events.empty()) return NoEvent;
  // The node id goes into the random, so the same node with the same available events gets the
  // same event. Of two events weighing 10 and 30, the first comes up about one time in four.
  return CreateNewRouteEventRandom(LevelSeedUsage::EventEntry, nodeId).WeightedRandomSelect(events);
}

// Event id to weight. Once every available event has been seen, the round starts again.
IntMap LevelManager::GetAvailableEventIds() {
  IntMap events = BuildAvailableEventIds(true);
  if (!events.empty()) return events;
  events = BuildAvailableEventIds(false);
  // The list of seen events is cleared only if the second pass finds something. If events 3 and 5
  // are the only ones available and both were seen, the first pass is empty, the second returns
  // both and the list starts afresh. If conditions bar every event, the list stays.
  if (!events.empty()) CurrentRunSaveData().CurrentRunAppearedEventIds.clear();
  return events;
}

IntMap LevelManager::BuildAvailableEventIds(bool excludeAppearedEvents) const {
  const int floor = CurrentEventMapFloor();
  const int level = CurrentExperienceLevel();
  IntMap events;
  // Endless mode looks events up without their upper floor limit, and in return each event must be
  // marked as allowed there.
  for (const int eventId : IsEndlessMode() ? TBHelper::GetEventIdsInMapFloorIgnoreMax(floor, level)
                                           : TBHelper::GetEventIdsInMapFloor(floor, level)) {
    if (IsEndlessMode() && !TBHelper::IsEventEnterEndlessMode(eventId)) continue;
    if (excludeAppearedEvents && Contains(CurrentRunSaveData().CurrentRunAppearedEventIds, eventId)) continue;
    const int weight = TBHelper::GetEventWeight(eventId);
    // A weight of zero or less takes an event out of the draw. An event without a supported option
    // is left out too, since the player could do nothing with it but leave.
    if (weight > 0 && CanEventAppearByCondition(eventId) && HasSupportedEventOption(eventId)) events[eventId] = weight;
  }
  return events;
}

bool LevelManager::CanEventAppearByCondition(int eventId) const {
  const ThreeParams params = TBHelper::GetEventAppearConditionParams(eventId);
  // What the parameters mean depends on the condition. They are three relic ids for the relic
  // conditions, an item id and a count for HasEnoughItem, and a threshold in the first one for the
  // rest.
  const int p1 = RoundToInt(params.Param1);
  const int p2 = RoundToInt(params.Param2);
  const int p3 = RoundToInt(params.Param3);
  // A threshold of zero or less counts as not met rather than as met by everyone. With 20 set, 20
  // coins are enough.
  const auto reachesP1 = [p1](int value) { return p1 > 0 && value >= p1; };
  const bool holdsAny = HasItem(p1) || HasItem(p2) || HasItem(p3);

  switch (TBHelper::GetEventAppearCondition(eventId)) {
    case EventAppearCondition::None:
      return true;
    case EventAppearCondition::HasRelic:
      return holdsAny;
    case EventAppearCondition::NoRelic:
      // The exact opposite of HasRelic, so holding just one of the three relics keeps the event
      // away.
      return !holdsAny;
    case EventAppearCondition::HasEnoughItem:
      return p2 > 0 && HasItem(p1, p2);
    case EventAppearCondition::HasEnoughCoin:
      return reachesP1(Coins());
    case EventAppearCondition::HasEnoughHp:
      return reachesP1(PlayerHp());
    case EventAppearCondition::HasEnoughShield:
      return reachesP1(PlayerShield());
    case EventAppearCondition::HasEnoughBlueHp:
      return reachesP1(PlayerBlueHp());
    case EventAppearCondition::HasEnoughMaxHp:
      return reachesP1(PlayerMaxHp());
  }
  // Reached only by a condition value that none of the cases covers, and such an event does not
  // appear.
  return false;
}

// Options

std::vector<NewRouteEventOptionInfo> LevelManager::GetEventOptionsForNode(int eventId, int nodeId) {
  if (eventId == NoEvent) return {};
  // A new random is made from the node id on each call, so the drawn options need not be stored
  // and asking twice starts from the same point.
  SeededRandom random = CreateNewRouteEventRandom(LevelSeedUsage::EventOption, nodeId);
  return DrawEventOptions(eventId, random);
}

std::vector<NewRouteEventOptionInfo> LevelManager::GetActiveEventOptions() {
  if (!HasActiveNewRouteNode(NodeType::Event)) return {};
  std::vector<NewRouteEventOptionInfo> options = GetEventOptionsForNode(GetActiveEventId(), _activeNewRouteNodeId);
  const auto leadsOn = [this](const NewRouteEventOptionInfo& option) {
    return option.OptionType == EventOptionType::IsExitOption ||
           CanTake(ReadEventTrade(option.OptionType, RoundToInt(option.Param1), RoundToInt(option.Param2),
                                  RoundToInt(option.Param3)));
  };
  // Keeps the player from being stuck. With 3 shield and options that cost 5 and 8, neither can be
  // taken, so an exit is added. This is judged on the player's present state, so an exit may also
  // turn up after a trade has made the others too dear.
  if (std::ranges::none_of(options, leadsOn)) options.push_back(NewRouteEventOptionInfo::StandardExit());
  return options;
}

bool LevelManager::SelectActiveEventOption(const NewRouteEventOptionInfo& option) {
  return SelectActiveEventOption(option.OptionType, option.OptionGroupId, option.OptionIndex);
}

bool LevelManager::SelectActiveEventOption(EventOptionType optionType, int optionGroupId, int optionIndex) {
  if (!HasActiveNewRouteNode(NodeType::Event)) return false;
  const int eventId = GetActiveEventId();
  // Handled before the check for a missing event, so that a node without one can still be left.
  if (optionType == EventOptionType::IsExitOption) {
    CompleteActiveNewRouteEvent(eventId);
    return true;
  }
  if (eventId == NoEvent) return false;
  // The values are read from the table again by group and index, so the trade does not rest on
  // numbers passed in by the caller.
  const ThreeParams params = TBHelper::GetEventOptionParams(optionGroupId, optionIndex);
  return ExecuteActiveEventOption(optionType, RoundToInt(params.Param1), RoundToInt(params.Param2),
                                  RoundToInt(params.Param3));
}

void LevelManager::CompleteActiveNewRouteEvent(int eventId) {
  std::vector<int>& appeared = CurrentRunSaveData().CurrentRunAppearedEventIds;
  // An event is noted once at most, and a node left without an event adds nothing. This precedes
  // the save below, so the round of seen events survives a restart.
  if (eventId != NoEvent && !Contains(appeared, eventId)) appeared.push_back(eventId);
  CompleteActiveNewRouteNode();
  PersistSaveData();
}

// Trades. Both sides are checked before either is touched.

bool LevelManager::ExecuteActiveEventOption(EventOptionType optionType, int param1, int param2, int param3) {
  const std::optional<EventTrade> trade = ReadEventTrade(optionType, param1, param2, param3);
  // Also turns away an option that could not be read as a trade, so the lines below always have
  // one to work with.
  if (!CanTake(trade)) return false;
  // Must be read before paying, because payment removes the relic and its upgrade could no longer
  // be looked up.
  const bool isRelicUpgraded = IsUpgradedRelicGivenAway(*trade);
  Pay(*trade);
  Receive(*trade, isRelicUpgraded);
  return true;
}

bool LevelManager::CanTake(const std::optional<EventTrade>& trade) const {
  // The order matters, since the two later checks read the trade and need one to be there.
  return trade && CanAfford(*trade) && CanReceive(*trade);
}

bool LevelManager::CanAfford(const EventTrade& trade) const {
  const auto [resource, amount, itemId] = trade.Cost;
  switch (resource) {
    case EventResource::Item:
    case EventResource::ExchangedRelic:
      return HasItem(itemId, amount);
    case EventResource::Hp:
      return PlayerHp() > amount;  // An event never kills.
    case EventResource::MaxHp:
      // Strict like the health check, so at least 1 remains. Shield, blue health and light may be
      // spent down to 0.
      return PlayerMaxHp() > amount;
    case EventResource::Shield:
      return PlayerShield() >= amount;
    case EventResource::BlueHp:
      return PlayerBlueHp() >= amount;
    case EventResource::Light:
      return CurrentMapLightValue() >= amount;
    // Costs without a case here are not checked, and Pay takes nothing for them.
    default:
      return true;
  }
}

bool LevelManager::CanReceive(const EventTrade& trade) const {
  switch (trade.Gain.Resource) {
    case EventResource::Item:
      return !IsRelicItem(trade.Gain.ItemId) || CanGainRelic(trade.Gain.ItemId);
    case EventResource::Hp:
      // At full health the offer is refused, so the player does not pay for healing that would do
      // nothing.
      return PlayerHp() < PlayerMaxHp();
    case EventResource::RelicUpgrade:
      return !UpgradableRelics().empty();
    default:
      return true;
  }
}

// A price is no damage: no relic hears of it or softens it.
void LevelManager::Pay(const EventTrade& trade) {
  const auto [resource, amount, itemId] = trade.Cost;
  switch (resource) {
    case EventResource::Item:
      RemoveItem(itemId, amount);
      break;
    case EventResource::ExchangedRelic:
      RemoveItem(itemId);
      CurrentRunSaveData().CurrentRunExchangedRelicIds.push_back(itemId);
      break;
    case EventResource::Hp:
      SetHp(PlayerHp() - amount);
      break;
    case EventResource::MaxHp:
      AddMaxHp(-amount);
      break;
    case EventResource::Shield:
      // The result is not needed, because CanAfford has already found enough shield.
      TrySpendShield(amount);
      break;
    case EventResource::BlueHp:
      SetBlueHp(PlayerBlueHp() - amount);
      break;
    case EventResource::Light:
      SetCurrentMapLight(CurrentMapLightValue() - amount);
      break;
    default:
      break;
  }
}

// The upgraded state of an exchanged relic passes to the item received. The other gains ignore it.
void LevelManager::Receive(const EventTrade& trade, bool isRelicUpgraded) {
  const auto [resource, amount, itemId] = trade.Gain;
  switch (resource) {
    case EventResource::Item:
      return AddItem(itemId, amount, isRelicUpgraded);
    case EventResource::Hp:
      return Heal(amount);
    case EventResource::MaxHp:
      return AddMaxHp(amount);
    case EventResource::Shield:
      return AddShield(amount);
    case EventResource::BlueHp:
      return AddBlueHp(amount);
    case EventResource::Light:
      return RestoreCurrentMapLight(amount);
    case EventResource::MaxLight:
      return AddCurrentRunMapLightMaxBonus(amount);
    case EventResource::RelicUpgrade:
      return UpgradeRandomEventRelic();
    default:
      return;
  }
}

void LevelManager::UpgradeRandomEventRelic() {
  SeededRandom random = CreateNewRouteEventRandom(LevelSeedUsage::EventEffect, _activeNewRouteNodeId);
  // The list is sorted by relic id and the random is tied to the node, so the same relics at the
  // same node give the same pick.
  const std::shared_ptr<RelicBase> relic = random.RandomSelect(UpgradableRelics());
  // Listeners are told only if the upgrade was applied.
  if (relic->TryApplyUpgrade()) Broadcast<RelicUpgradeArgs>(this, relic->RelicId());
}

}  // namespace lanternfall
