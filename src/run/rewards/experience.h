#pragma once

#include "data/save/run_records.h"
#include "data/tables/experience_rows.h"
#include "run/run_types.h"

namespace lanternfall {

int GetMaxExperienceTotalExp();
int CalculateExperienceLevel(int totalExp);
int CalculateFactorExp(FactorType factorType, int value);
int CalculateFixedFactorExp(FactorType factorType);

// The seven parts that a run has earned, before the account's cap.
ExperienceSettlementResult CalculateRunSettlementExperience(const RunSettlementState& summary);

// Pays the parts of `earned` into an account total, as far as they fit under the cap.
ExperienceSettlementResult SettleExperience(int totalExp, const ExperienceSettlementResult& earned);

}  // namespace lanternfall
