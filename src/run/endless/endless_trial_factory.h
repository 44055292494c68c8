/*
 * Declares the single entry point that makes a trial from its kind.
 */
#pragma once

#include <memory>

#include "run/endless/endless_trial_base.h"

namespace lanternfall {

class EndlessTrialFactory {
 public:
  EndlessTrialFactory() = delete;

  static std::shared_ptr<EndlessTrialBase> Create(TrialType type);
};

}  // namespace lanternfall
