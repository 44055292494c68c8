#pragma once

#include "run/endless/endless_trial_base.h"

namespace lanternfall {

// Use up consumables.
class SpendItemCountTrial final : public EndlessTrialBase {
 public:
  void OnItemConsumed(int /*itemId*/, int count) override { AddProgress(count); }
};

}  // namespace lanternfall
