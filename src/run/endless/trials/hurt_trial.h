#pragma once

#include "run/endless/endless_trial_base.h"

namespace lanternfall {

// Take damage, also on shield or blue health.
class HurtTrial final : public EndlessTrialBase {
 public:
  void OnDamageTaken(int amount) override { AddProgress(amount); }
};

}  // namespace lanternfall
