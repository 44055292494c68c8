#pragma once

#include "run/endless/endless_trial_base.h"

namespace lanternfall {

// Rest at the bar. Restoring the light counts too.
class RestCountTrial final : public EndlessTrialBase {
 public:
  void OnBarRest(bool /*isLightRestore*/) override { AddProgress(1); }
};

}  // namespace lanternfall
