/*
 * Adjusts the numbers of an endless run, such as mine counts, prices and coins, by the sufferings
 * and purifications in force. NetValue sets the parameters of the two kinds against each other for
 * one stat. AddNet then adds that net as a whole number, while ScaleByNet applies it as a
 * fraction, and both keep the result from falling below a floor. The Modify methods choose the
 * stat and the way to apply it, and hand their input back unchanged while IsActive is false.
 */
#include <algorithm>

#include "data/tables/tb_helper.h"
#include "framework/random/seeded_random.h"
#include "run/endless/endless_suffering_manager.h"

namespace lanternfall {
namespace {

// The fraction is relative: 0.25 turns 40 into 50. At -1 or below the result is 0 or negative, so
// the callers apply a floor afterwards.
int ScaleByFraction(int value, float fraction) { return RoundToInt(static_cast<float>(value) * (1 + fraction)); }

}  // namespace

// The order of each sum matters: a float residue above 0 is a chance, which takes a draw from a seeded stream.
float EndlessSufferingManager::NetValue(Stat stat) const {
  using S = SufferingType;
  using P = PurifyType;
  const auto s1 = [this](S type) { return GetSufferingParam1(type); };
  const auto s2 = [this](S type) { return GetSufferingParam2(type); };
  const auto p1 = [this](P type) { return GetPurifyParam1(type); };
  const auto p2 = [this](P type) { return GetPurifyParam2(type); };

  // A positive net raises the stat, whichever side it comes from. Sufferings raise costs and
  // prices, but for coins and shop stock it is the purifications that add and the sufferings that
  // take away.
  switch (stat) {
    case Stat::MineCountFlat:
      return s1(S::AddMineCount) - p1(P::ReduceMineCount);
    case Stat::MineCountPercent:
      return s1(S::AddMineAndMapScale) - p1(P::ReduceMineAndMapScale);
    case Stat::MapScale:
      return s2(S::AddMineAndMapScale) - s1(S::ReduceMapScale) + p1(P::AddMapScale) - p2(P::ReduceMineAndMapScale);
    case Stat::MoveLightCost:
      return s1(S::AddMoveLightCost) - p1(P::ReduceMoveLightCost);
    case Stat::SpoilCoinPercent:
      return p1(P::AddPercentCoinCount) - s1(S::ReducePercentCoinCount);
    case Stat::ShopRelicPricePercent:
      return s1(S::AddPercentShopRelicPrice) - p1(P::ReducePercentShopRelicPrice);
    case Stat::ShopItemPricePercent:
      return s1(S::AddPercentItemRelicPrice) - p1(P::ReducePercentItemRelicPrice);
    case Stat::CurseCount:
      // Some sufferings lower the curse count as well: they pay for it with a higher upgrade
      // chance or advanced weight, which the next two cases read from their second parameter.
      return s1(S::AddCurseCount) + s1(S::AddCurseCountAndUpgradeRate) -
             (p1(P::ReduceCurseCount) + s1(S::ReduceCurseAndAddUpgradeRate) + s1(S::ReduceCurseAndAddAdvancedRate) +
              p1(P::ReduceCurseAndReduceUpgradeRate) + p1(P::ReduceCurseAndReduceAdvancedRate));
    case Stat::CurseUpgradeChance:
      return s1(S::AddPercentCurseUpgrade) + s2(S::ReduceCurseAndAddUpgradeRate) + s2(S::AddCurseCountAndUpgradeRate) -
             (p1(P::ReducePercentCurseUpgrade) + p2(P::ReduceCurseAndReduceUpgradeRate));
    case Stat::AdvancedCurseWeight:
      return s2(S::ReduceCurseAndAddAdvancedRate) - p2(P::ReduceCurseAndReduceAdvancedRate);
    case Stat::RelicUpgradeCost:
      return s1(S::AddUpgradeRelicCost) - p1(P::ReduceUpgradeRelicCost);
    case Stat::RelicUpgradeCostMultiplier:
      return s1(S::AddUpgradeRelicCostRate) - p1(P::ReduceUpgradeRelicCostRate);
    case Stat::EliteNodeCount:
      return s1(S::AddEliteNodeCount) - p1(P::ReduceEliteNodeCount);
    case Stat::ShopItemCount:
      return p1(P::AddShopItemCount) - s1(S::ReduceShopItemCount);
    case Stat::ShopRelicCount:
      return p1(P::AddShopRelicCount) - s1(S::ReduceShopRelicCount);
    case Stat::BarRestCostPercent:
      return s1(S::AddPercentBarRestCost) - p1(P::ReducePercentBarRestCost);
  }
  return 0;
}

int EndlessSufferingManager::AddNet(int value, Stat stat, int lowest) const {
  // The floor binds only while the manager is active. With a value of 3, a net of -5 and a lowest
  // of 1, the result is 1.
  return IsActive() ? std::max(value + RoundToInt(NetValue(stat)), lowest) : value;
}

int EndlessSufferingManager::ScaleByNet(int value, Stat stat) const {
  return IsActive() ? std::max(ScaleByFraction(value, NetValue(stat)), 0) : value;
}

// Battles

int EndlessSufferingManager::ModifyMineCount(int mineCount) const {
  // ScaleByFraction does not ask whether the manager is active, so the check has to come before
  // it.
  if (!IsActive()) return mineCount;
  // The percentage applies to the base count alone, and the flat part comes after it: 20 mines
  // with 0.5 and 3 give 30 + 3 = 33.
  return AddNet(ScaleByFraction(mineCount, NetValue(Stat::MineCountPercent)), Stat::MineCountFlat);
}

int EndlessSufferingManager::ModifyMapScale(int scale) const { return AddNet(scale, Stat::MapScale, 1); }

int EndlessSufferingManager::ModifyBuffCount(int count) const { return AddNet(count, Stat::CurseCount); }

IntMap EndlessSufferingManager::ModifyCurseDifficultyWeights(IntMap weights) const {
  // Works on the by-value copy, so the caller's map stays as it was. A missing tier is not added,
  // and a weight of 0 stays 0.
  if (int* weight = weights.Find(AdvancedCurseTier)) *weight = ScaleByNet(*weight, Stat::AdvancedCurseWeight);
  return weights;
}

bool EndlessSufferingManager::ShouldUpgradeCurse(SeededRandom& random) const {
  const float chance = NetValue(Stat::CurseUpgradeChance);
  // The draw comes last, so an inactive manager or a chance of 0 or less leaves the stream where
  // it was and later draws do not shift. A chance of 1 or more still takes its draw.
  return IsActive() && chance > 0 && random.RandomFloat(0, 1) < std::min(chance, 1.0f);
}

int EndlessSufferingManager::ModifyCoinCount(int coin) const { return ScaleByNet(coin, Stat::SpoilCoinPercent); }

void EndlessSufferingManager::ModifySpoilCoins(std::vector<SpoilEntry>& spoils) const {
  for (SpoilEntry& entry : spoils) {
    // A coin entry scaled down to 0 stays in the list with that count.
    if (entry.ItemId == TBHelper::GetCoinItemId()) entry.Count = ModifyCoinCount(entry.Count);
  }
}

// The route and its stops

int EndlessSufferingManager::ModifyMoveLightCost(int cost) const { return AddNet(cost, Stat::MoveLightCost); }

int EndlessSufferingManager::ModifyEliteNodeCount(int count) const { return AddNet(count, Stat::EliteNodeCount); }

int EndlessSufferingManager::ModifyShopRelicPrice(int price) const {
  return ScaleByNet(price, Stat::ShopRelicPricePercent);
}

int EndlessSufferingManager::ModifyShopItemPrice(int price) const {
  return ScaleByNet(price, Stat::ShopItemPricePercent);
}

int EndlessSufferingManager::ModifyShopItemCount(int count) const { return AddNet(count, Stat::ShopItemCount); }

int EndlessSufferingManager::ModifyShopRelicCount(int count) const { return AddNet(count, Stat::ShopRelicCount); }

int EndlessSufferingManager::ModifyBarRestCost(int cost) const { return ScaleByNet(cost, Stat::BarRestCostPercent); }

int EndlessSufferingManager::ModifyRelicUpgradeCost(int cost) const { return AddNet(cost, Stat::RelicUpgradeCost); }

float EndlessSufferingManager::ModifyRelicUpgradeCostMultiplier(float multiplier) const {
  if (!IsActive()) return multiplier;
  // The multiplier stays a float and is not rounded to a whole number. The suffering is added
  // before the purification is taken off, and regrouping the sum could change its last digits.
  const float raised = multiplier + GetSufferingParam1(SufferingType::AddUpgradeRelicCostRate);
  return std::max(raised - GetPurifyParam1(PurifyType::ReduceUpgradeRelicCostRate), 0.0f);
}

}  // namespace lanternfall
