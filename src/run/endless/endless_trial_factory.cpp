/*
 * Turns a kind of trial into a new object of the class that counts toward it. The object has no
 * owner, slot or config yet: EndlessTrialManager::CreateTrial calls Init on it right away, and
 * before that AddProgress does nothing and Config() has no row to refer to.
 */
#include "run/endless/endless_trial_factory.h"

#include <stdexcept>

#include "run/endless/trials/continuous_harmless_pass_level_trial.h"
#include "run/endless/trials/defeat_curse_trial.h"
#include "run/endless/trials/gain_coin_trial.h"
#include "run/endless/trials/hurt_trial.h"
#include "run/endless/trials/not_use_item_trial.h"
#include "run/endless/trials/pass_elite_level_trial.h"
#include "run/endless/trials/pass_level_trial.h"
#include "run/endless/trials/rest_count_trial.h"
#include "run/endless/trials/spend_coins_trial.h"
#include "run/endless/trials/spend_item_count_trial.h"
#include "run/endless/trials/total_harmless_pass_level_trial.h"
#include "run/endless/trials/total_no_flag_pass_level_trial.h"

namespace lanternfall {

std::shared_ptr<EndlessTrialBase> EndlessTrialFactory::Create(TrialType type) {
  // Without a default case, a compiler that warns about unhandled enum values can point out a kind
  // added without its class here.
  switch (type) {
    case TrialType::PassEliteLevel:
      return std::make_shared<PassEliteLevelTrial>();
    case TrialType::PassLevel:
      return std::make_shared<PassLevelTrial>();
    case TrialType::SpendCoins:
      return std::make_shared<SpendCoinsTrial>();
    case TrialType::GainCoin:
      return std::make_shared<GainCoinTrial>();
    case TrialType::TotalHarmlessPassLevel:
      return std::make_shared<TotalHarmlessPassLevelTrial>();
    case TrialType::ContinuousHarmlessPassLevel:
      return std::make_shared<ContinuousHarmlessPassLevelTrial>();
    case TrialType::TotalNoFlagPassLevel:
      return std::make_shared<TotalNoFlagPassLevelTrial>();
    case TrialType::DefeatCurse:
      return std::make_shared<DefeatCurseTrial>();
    case TrialType::SpendItemCount:
      return std::make_shared<SpendItemCountTrial>();
    case TrialType::RestCount:
      return std::make_shared<RestCountTrial>();
    case TrialType::Hurt:
      return std::make_shared<HurtTrial>();
    case TrialType::NotUseItem:
      return std::make_shared<NotUseItemTrial>();
  }
  // Reached by a value that matches no case. Throwing keeps a null pointer out of the manager's
  // list, whose entries are called without a check.
  throw std::out_of_range("There is no such kind of trial");
}

}  // namespace lanternfall
