/*
 * Counts coins received; AddProgress drops the negative amounts that stand for spending.
 */
#pragma once

#include "run/endless/endless_trial_base.h"

namespace lanternfall {

// Gain coins.
class GainCoinTrial final : public EndlessTrialBase {
 public:
  void OnCoinChanged(int amount) override { AddProgress(amount); }
};

}  // namespace lanternfall
