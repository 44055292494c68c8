/*
 * Stages the pictures of the handbook and of the experience windows. The handbook scenes write
 * levels and unlocks into the save before the menu opens, then press their way in. The experience
 * windows are put straight over the main menu with made-up results.
 */
#include "data/save/save_manager.h"
#include "data/tables/tb_helper.h"
#include "playtest/gallery/gallery.h"
#include "playtest/staging.h"
#include "run/level_manager.h"
#include "ui_framework/window_manager/view_deck.h"
#include "windows/experience/window_experience.h"
#include "windows/experience/window_show_exp_reward.h"

namespace lanternfall {
namespace {

// With about two entries in three met.
void OpenHandbook(Driver& driver, const char* bookmark) {
  SaveManager& saves = SaveManager::Instance();
  saves.GameSaveData()->ExperienceLevel = 3;
  saves.GameSaveData()->ExperienceTotalExp = 470;
  for (const int id : TBHelper::GetItemIds()) {
    // Skips ids divisible by 4 here and by 3 below, so that entries met and not met stand side by
    // side.
    if (id % 4 != 0) saves.UnlockHandbookItem(id);
  }
  for (const int id : TBHelper::GetBuffIds()) {
    if (id % 3 != 0) saves.UnlockHandbookBuff(id);
  }
  saves.UnlockHandbookBoss(TBHelper::GetBossIds().front());

  OpenMainMenu(driver);
  driver.Press("@HandBookBtn");
  driver.Settle();
  driver.Press(bookmark);
  driver.Settle();
}

}  // namespace

GalleryScenes AccountScenes() {
  return {
      {"UIHandBook", [](Driver& driver) { OpenHandbook(driver, "@RelicBtn"); }},
      {"UIHandBook-debuffs", [](Driver& driver) { OpenHandbook(driver, "@DebuffBtn"); }},
      {"UIHandBook-bosses", [](Driver& driver) { OpenHandbook(driver, "@BossBtn"); }},
      {"WindowExperience",
       [](Driver& driver) {
         OpenMainMenu(driver);
         // The numbers have to agree: 860 and a gain of 247 make 1107, and the last seven add up
         // to 247.
         LevelManager::Instance().SetLastExperienceSettlement({860, 1107, 5, 5, 247, 12, 9, 40, 26, 30, 80, 50});
         ViewDeck::Show<WindowExperience>();
         driver.Wait(8);
       }},
      {"WindowShowExpReward",
       [](Driver& driver) {
         OpenMainMenu(driver);
         ViewDeck::Show<WindowShowExpReward>({.Level = 1});
         driver.Wait(1);
       }},
  };
}

}  // namespace lanternfall
