/*
 * Lists the managers that Game's constructor hands to SingletonManagerBootstrapper: the
 * framework's first, then the game's. Each game entry pairs a class with its ManagerModule value.
 * Once the bootstrapper is made, Game reads TBManager's load error and calls SpriteManager, so the
 * start depends on both being listed.
 */
#include "app/managers.h"

#include "board/bosses/boss_manager.h"
#include "board/camera_manager.h"
#include "board/debuffs/buff_manager.h"
#include "data/display/sprite_manager.h"
#include "data/save/save_manager.h"
#include "data/tables/tb_manager.h"
#include "effects/items/item_manager.h"
#include "effects/light/light_manager.h"
#include "effects/relics/relic_manager.h"
#include "framework/core/framework_managers.h"
#include "run/dialogue/dialogue_manager.h"
#include "run/difficulty/difficulty_manager.h"
#include "run/endless/endless_suffering_manager.h"
#include "run/endless/endless_trial_manager.h"
#include "run/level_manager.h"
#include "run/tutorial/guidance_manager.h"
#include "services/account/tap_tap_manager.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/talking_data_manager.h"
#include "services/post_processing_manager.h"
#include "ui_framework/window_manager/view_deck.h"

namespace lanternfall {
namespace {

// Reads the saved settings, so it can run only once SaveManager is available. The settings are
// held in a local, so both volumes come from the same object. Their order here must match the
// members of AudioVolumes.
AudioVolumes SavedVolumes() {
  const auto settings = SaveManager::Instance().GameSettingData();
  return {settings->MusicVolume, settings->SoundVolume};
}

}  // namespace

std::vector<ManagerEntry> GameManagers() {
  // SavedVolumes is passed as a function and not called here, since SaveManager enters the list
  // only below. The framework can then ask for the volumes later.
  std::vector<ManagerEntry> managers = FrameworkManagers(SavedVolumes);
  // A new manager needs its include, a ManagerModule value and an entry here. SaveManager's extra
  // argument lets the save store present its tips through ViewDeck::ShowTip.
  managers.insert(managers.end(), {
                                      ManagerEntry::Of<TapTapManager>(ManagerModule::TapTapManager),
                                      ManagerEntry::Of<TalkingDataManager>(ManagerModule::TalkingDataManager),
                                      ManagerEntry::Of<TBManager>(ManagerModule::TBManager),
                                      ManagerEntry::Of<SaveManager>(ManagerModule::SaveManager,
                                                                    SaveStore::TipPresenter(&ViewDeck::ShowTip)),
                                      ManagerEntry::Of<SpriteManager>(ManagerModule::SpriteManager),
                                      ManagerEntry::Of<GuidanceManager>(ManagerModule::GuidanceManager),
                                      ManagerEntry::Of<CameraManager>(ManagerModule::CameraManager),
                                      ManagerEntry::Of<LevelManager>(ManagerModule::LevelManager),
                                      ManagerEntry::Of<RelicManager>(ManagerModule::RelicManager),
                                      ManagerEntry::Of<ItemManager>(ManagerModule::ItemManager),
                                      ManagerEntry::Of<BuffManager>(ManagerModule::BuffManager),
                                      ManagerEntry::Of<DialogueManager>(ManagerModule::DialogueManager),
                                      ManagerEntry::Of<DifficultyManager>(ManagerModule::DifficultyManager),
                                      ManagerEntry::Of<BossManager>(ManagerModule::BossManager),
                                      ManagerEntry::Of<LightManager>(ManagerModule::LightManager),
                                      ManagerEntry::Of<EndlessSufferingManager>(ManagerModule::EndlessSufferingManager),
                                      ManagerEntry::Of<EndlessTrialManager>(ManagerModule::EndlessTrialManager),
                                      ManagerEntry::Of<AdManager>(ManagerModule::AdManager),
                                      ManagerEntry::Of<PostProcessingManager>(ManagerModule::PostProcessingManager),
                                  });
  return managers;
}

}  // namespace lanternfall
