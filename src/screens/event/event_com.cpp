/*
 * Shows one option of an event with the trade behind it, and carries it out when clicked. The
 * trade is worked out from the option's type and three parameters, and PicturedItemId decides
 * whether it appears as an exchange, as a gift or without pictures. A click goes to the
 * `LevelManager` first, and only an accepted one leads to the outcome or leaves the event.
 */
#include "screens/event/event_com.h"

#include <string>

#include "data/display/sprite_manager.h"
#include "engine/templates/properties.h"
#include "screens/common/node_screen.h"
#include "screens/common/refusal.h"
#include "screens/event/ui_event.h"
#include "screens/widgets/coin_effect.h"
#include "screens/widgets/item_texts.h"
#include "windows/item_info/window_item_info.h"

namespace lanternfall {
namespace {

// The item whose icon stands for a side of a trade, if any does.
std::optional<int> PicturedItemId(const EventTrade::Side& side) {
  // clang-format off
  switch (side.Resource) {
    // These two carry their own item id. The other pictured resources borrow the icon of a fixed
    // item.
    case EventResource::Item:
    case EventResource::ExchangedRelic: return side.ItemId;
    case EventResource::Hp:             return TBHelper::GetHpItemId();
    case EventResource::MaxHp:          return TBHelper::GetMaxHpItemId();
    case EventResource::Shield:         return TBHelper::GetShieldItemId();
    case EventResource::BlueHp:         return TBHelper::GetBlueHpItemId();
    case EventResource::Light:          return TBHelper::GetLightItemId();
    case EventResource::MaxLight:       return TBHelper::GetMaxLightItemId();
    // Nothing to picture, and RefreshDisplayInfo chooses the layout by this empty result.
    case EventResource::None:
    case EventResource::RelicUpgrade:   break;
  }
  // clang-format on
  return std::nullopt;
}

}  // namespace

void EventSide::Describe(Properties& properties) {
  properties.Field("btn", _btn);
  properties.Field("spriteBk", _spriteBk);
  properties.Field("sprite", _sprite);
  properties.Field("num", _num);
}

void EventSide::Show(const EventTrade::Side& side) {
  // Throws for a side without a picture, so Show may be called only with a side that has one.
  _itemId = PicturedItemId(side).value();
  _sprite->SetSprite(SpriteManager::Instance().GetItemSpriteById(_itemId));
  _spriteBk->SetSprite(_sprite->GetSprite());

  const bool isGain = side.Amount > 0;
  // A relic is shown without a number.
  _num->SetActive(TBHelper::GetItemType(_itemId) != ItemType::Relic);
  // A gain of 3 reads "x3" in black. A loss of 5 is stored as -5 and brings its own sign, so it
  // reads "-5" in red.
  _num->SetText((isGain ? "x" : "") + std::to_string(side.Amount));
  _num->SetColor(isGain ? colors::Black : colors::Red);
}

void EventSide::OnClick() const { ViewDeck::Show<WindowItemInfo>({.ItemId = _itemId}); }

void EventCom::Describe(Properties& properties) {
  properties.Field("eventText", _eventText);
  properties.Field("eventEffectText", _eventEffectText);
  properties.Field("eventIndex", _eventIndex);
  properties.Field("eventBtn", _eventBtn);
  properties.Field("infoCom", _infoCom);
  properties.Field("replaceCom", _replaceCom);
  properties.Field("replace1", _replace1);
  properties.Field("replace2", _replace2);
}

void EventCom::Init() {
  _eventText->SetText(Data().OptionInfo.Text);
  _eventEffectText->SetText(Data().OptionInfo.EffectText);
  // The index counts from 0, and the player sees it from 1.
  _eventIndex->SetText(std::to_string(Data().Index + 1));
  RefreshDisplayInfo();
}

EventTrade EventCom::GetEventInfo() const {
  const NewRouteEventOptionInfo& option = Data().OptionInfo;
  // An option that gives no trade becomes a default one, so callers needn't handle a missing
  // value.
  return EventTradeAsWritten(option.OptionType, RoundToInt(option.Param1), RoundToInt(option.Param2),
                             RoundToInt(option.Param3))
      .value_or(EventTrade{});
}

void EventCom::RefreshDisplayInfo() {
  const EventTrade trade = GetEventInfo();
  // A pictured cost makes it an exchange: losing 5 health for an item shows "-5" on the first side
  // and the item on the second. The same item without a cost is a gift and appears alone.
  const bool isExchange = PicturedItemId(trade.Cost).has_value();
  const bool isGift = !isExchange && PicturedItemId(trade.Gain);
  _replaceCom->SetActive(isExchange);
  _infoCom->SetActive(isGift);
  if (isGift) _infoCom->Show(trade.Gain);
  if (isExchange) {
    _replace1->Show(trade.Cost);
    _replace2->Show(trade.Gain);
  }
}

void EventCom::OnEventBtnClick() {
  const NewRouteEventOptionInfo option = Data().OptionInfo;  // Showing the outcome recycles this widget.
  // This applies the option, so nothing below may run when it is refused.
  if (!LevelManager::Instance().SelectActiveEventOption(option)) {
    Refuse(_eventBtn);
    return;
  }
  if (option.OptionType == EventOptionType::IsExitOption) {
    ChangeScreen<UIEvent, UINewSelectRoute>();
  } else {
    // The coins must start before the outcome is shown, because they need this widget's data and
    // the place of its pictures.
    CreateCoinEffectIfNeeded();
    ViewDeck::GetUI<UIEvent>()->RefreshCompleteInfo(
        TBHelper::GetOptionSelectedDesc(option.OptionGroupId, option.OptionIndex));
  }
  PlayConfirmSound();
}

// The types are listed by hand, so a new option that pays out coins has to be added here to get
// the effect.
bool EventCom::IsGetCoinEventOption() const {
  using enum EventOptionType;
  const EventOptionType type = Data().OptionInfo.OptionType;
  return type == GainGold || type == LoseItemGainGold || type == ShieldToGold || type == LoseLightGainGold ||
         type == LoseRelicGainCold;
}

void EventCom::CreateCoinEffectIfNeeded() const {
  if (!IsGetCoinEventOption()) return;
  // The coins set out from wherever the gain is drawn: the single picture of a gift, or the second
  // side of an exchange.
  CoinEffectUtility::SpawnToPlayerCoin(_infoCom->IsActiveSelf() ? _infoCom : _replace2, GetEventInfo().Gain.Amount);
}

}  // namespace lanternfall
