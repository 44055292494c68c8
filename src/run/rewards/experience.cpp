/*
 * Turns the totals of a finished run into experience and pays it into an account total that has a
 * cap. CalculateRunSettlementExperience works out the parts from the tables, and SettleExperience
 * cuts them to the room left and finds the level before and after. Nothing is saved here: the
 * caller gets the result and has to store it.
 */
#include "run/rewards/experience.h"

#include <algorithm>

#include "data/tables/tb_helper.h"
#include "engine/core/lists.h"

namespace lanternfall {

namespace {

// Cuts the parts down to what the account has room for, and gives their sum.
int TrimSettlementFactorExp(ExperienceSettlementResult& result, int room) {
  // With room for 10, progress of 6 and blue HP of 7, the parts become 6 and 4 and the rest 0. The
  // sum stays within the room as long as neither the room nor a part is negative.
  int sum = 0;
  // In the order of payment: the last is the first to be cut.
  for (int* part : {&result.ProgressExp, &result.BlueHpExp, &result.ShieldExp, &result.DefeatedCurseExp,
                    &result.CoinExp, &result.HeldRelicExp, &result.RunCompletedExp}) {
    *part = std::min(*part, room - sum);
    sum += *part;
  }
  return sum;
}

}  // namespace

int GetMaxExperienceTotalExp() { return TBHelper::GetLevelNeedTotalExp(TBHelper::GetMaxExperienceLevel()); }

int CalculateExperienceLevel(int totalExp) {
  const int maxLevel = TBHelper::GetMaxExperienceLevel();
  // Climbs while the next level's total is reached, so the thresholds must rise with the level. It
  // stops at the highest level, past which no row is read.
  int level = 0;
  while (level < maxLevel && totalExp >= TBHelper::GetLevelNeedTotalExp(level + 1)) ++level;
  return level;
}

int CalculateFactorExp(FactorType factorType, int value) {
  if (value <= 0) return 0;
  // Only whole units count, and the lower bound of 1 prevents division by zero. With a unit of 10,
  // 2 points per unit and a cap of 15, a value of 37 gives 6, while 95 gives 18, cut to 15.
  const int units = value / std::max(TBHelper::GetFactorUnitValue(factorType), 1);
  return std::min(TBHelper::GetFactorExpPerUnit(factorType) * units, TBHelper::GetFactorMaxExp(factorType));
}

int CalculateFixedFactorExp(FactorType factorType) {
  return std::min(TBHelper::GetFactorFixedExp(factorType), TBHelper::GetFactorMaxExp(factorType));
}

ExperienceSettlementResult CalculateRunSettlementExperience(const RunSettlementState& summary) {
  return {
      .BlueHpExp = CalculateFactorExp(FactorType::BlueHpGained, summary.TotalBlueHpGained),
      .ShieldExp = CalculateFactorExp(FactorType::ShieldGained, summary.TotalShieldGained),
      .DefeatedCurseExp = CalculateFactorExp(FactorType::DefeatedCurse, summary.TotalDefeatedDebuffCount),
      .CoinExp = CalculateFactorExp(FactorType::CoinGained, summary.TotalCoinsGained),
      .HeldRelicExp = CalculateFactorExp(FactorType::HeldRelicCount, CountOf(summary.HeldRelicIds)),
      .ProgressExp = TBHelper::GetLevelProgressExp(summary.FinalReachedMapId, summary.FinalReachedFloorNumber,
                                                   summary.IsRunCompleted),
      .RunCompletedExp = summary.IsRunCompleted ? CalculateFixedFactorExp(FactorType::RunCompleted) : 0,
  };
}

ExperienceSettlementResult SettleExperience(int totalExp, const ExperienceSettlementResult& earned) {
  const int maxTotal = GetMaxExperienceTotalExp();
  ExperienceSettlementResult result = earned;
  // Clamped first, so the room passed on below is not negative even for a stored total above the
  // cap.
  result.BeforeTotalExp = std::clamp(totalExp, 0, maxTotal);
  result.GainedExp = TrimSettlementFactorExp(result, maxTotal - result.BeforeTotalExp);
  result.AfterTotalExp = result.BeforeTotalExp + result.GainedExp;
  result.BeforeLevel = CalculateExperienceLevel(result.BeforeTotalExp);
  result.AfterLevel = CalculateExperienceLevel(result.AfterTotalExp);
  return result;
}

}  // namespace lanternfall
