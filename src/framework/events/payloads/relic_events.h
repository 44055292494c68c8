/*
 * Defines the messages sent about relics: the general ones carry a `RelicId`, while those for a
 * single relic have its number in the type's name and so hold just the outcome.
 */
#pragma once

#include <string>

#include "framework/events/event_args.h"

namespace lanternfall {

struct RelicCounterChangedArgs final : GenericEventArgs<RelicCounterChangedArgs> {
  int RelicId = 0;
  bool Visible = false;
  std::string Text;

  // Returns references into this object, so the tuple must not outlive it.
  auto Fields() { return std::tie(RelicId, Visible, Text); }
};

struct RelicTriggeredArgs final : GenericEventArgs<RelicTriggeredArgs> {
  int RelicId = 0;

  auto Fields() { return std::tie(RelicId); }
};

struct RelicUpgradeArgs final : GenericEventArgs<RelicUpgradeArgs> {
  int RelicId = 0;

  auto Fields() { return std::tie(RelicId); }
};

// "Raw" is the stored upgrade, "effective" what the seal leaves of it.
struct RelicUpgradeSealChangedArgs final : GenericEventArgs<RelicUpgradeSealChangedArgs> {
  int RelicId = 0;
  bool IsSealed = false;
  bool RawIsUpgraded = false;
  bool EffectiveIsUpgraded = false;

  // The three flags are all bool, so the compiler can't notice a mix-up: their order here is all
  // that tells sealed, raw and effective apart.
  auto Fields() { return std::tie(RelicId, IsSealed, RawIsUpgraded, EffectiveIsUpgraded); }
};

struct Relic_11020CanRefreshChangedArgs final : GenericEventArgs<Relic_11020CanRefreshChangedArgs> {
  bool CanRefresh = false;

  auto Fields() { return std::tie(CanRefresh); }
};

struct Relic_11024BlueHpConvertedArgs final : GenericEventArgs<Relic_11024BlueHpConvertedArgs> {
  int BlueHpCount = 0;

  auto Fields() { return std::tie(BlueHpCount); }
};

struct Relic_11040CoinRefundArgs final : GenericEventArgs<Relic_11040CoinRefundArgs> {
  int CoinCount = 0;

  auto Fields() { return std::tie(CoinCount); }
};

struct Relic_11050InterestArgs final : GenericEventArgs<Relic_11050InterestArgs> {
  int CoinCount = 0;

  auto Fields() { return std::tie(CoinCount); }
};

}  // namespace lanternfall
