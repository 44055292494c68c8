/*
 * Flips the sign, so that -30 counts as 30 and income is ignored.
 */
#pragma once

#include "run/endless/endless_trial_base.h"

namespace lanternfall {

// Spend coins.
class SpendCoinsTrial final : public EndlessTrialBase {
 public:
  void OnCoinChanged(int amount) override { AddProgress(-amount); }
};

}  // namespace lanternfall
