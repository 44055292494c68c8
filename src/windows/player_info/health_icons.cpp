/*
 * Fills a heart or shield icon from the data handed to it. Init picks the sprite, its visibility
 * and the count label, while Refresh only re-evaluates a heart's visibility against a new hp.
 */
#include "windows/player_info/health_icons.h"

#include <fmt/core.h>

#include "engine/templates/properties.h"
#include "screens/widgets/coin_effect.h"

namespace lanternfall {
namespace {

void RefreshCount(Text& label, int displayCount, HealthValueType type) {
  // A count of 0 or 1 shows no label, so a single icon never reads "x1". A colour that does not
  // parse leaves the label's colour as it was.
  label.SetActive(displayCount > 1);
  label.SetText(displayCount > 1 ? fmt::format("x{}", displayCount) : "");
  if (const auto color = Color::Parse(CommonSetting::HealthValueColors().GetOr(type))) label.SetColor(*color);
}

}  // namespace

void HeartCom::Describe(Properties& properties) {
  properties.Field("count", _count);
  properties.Field("sprite", _sprite);
  properties.Value("redSprite", _redSprite);
  properties.Value("blueSprite", _blueSprite);
}

void HeartCom::Init() {
  _sprite->SetSprite(Data().IsBlue ? _blueSprite : _redSprite);
  Refresh(Data().CurrentHp);
  RefreshCount(*_count, Data().DisplayCount, GetHealthValueType());
}

void HeartCom::Refresh(int currentHp) const {
  // With an hp of 3, red hearts at indexes 0 to 2 show their sprite and index 3 hides it. Blue
  // hearts ignore the hp.
  _sprite->SetActive(Data().IsBlue || (!Data().IsEmpty && Data().Index < currentHp));
}

HealthValueType HeartCom::GetHealthValueType() const {
  if (Data().IsBlue) return HealthValueType::BlueHp;
  return Data().IsEmpty ? HealthValueType::EmptyHp : HealthValueType::Hp;
}

void HeartCom::SpawnCoinEffectsFromBlueHeart() const {
  constexpr CoinFlight Flight{.FlyDuration = 0.3f, .ScatterDuration = 0.6f};
  if (Data().IsBlue) CoinEffectUtility::SpawnToPlayerCoin(_sprite, CoinPerBlueHp, Flight);
}

void ShieldCom::Describe(Properties& properties) { properties.Field("count", _count); }

void ShieldCom::Init() { RefreshCount(*_count, Data().DisplayCount, HealthValueType::Shield); }

}  // namespace lanternfall
