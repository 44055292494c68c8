/*
 * Stages the entry screen of endless mode, the choice of a suffering, and the windows on trials
 * and sufferings. Apart from the locked entry screen, each scene starts by opening an endless run.
 * Trials and sufferings are changed before their window is shown, so that it opens on the finished
 * state.
 */
#include "data/tables/tb_helper.h"
#include "playtest/gallery/gallery.h"
#include "playtest/staging.h"
#include "run/endless/endless_suffering_manager.h"
#include "run/endless/endless_trial_manager.h"
#include "run/level_manager.h"
#include "ui_framework/window_manager/view_deck.h"
#include "windows/endless_test/window_endless_test.h"
#include "windows/suffer_info/window_suffer_info.h"

namespace lanternfall {
namespace {

constexpr int WordiestSufferingGroup = 82010;

// On a fresh account this gives the locked picture. The other scene opens a run beforehand.
void OpenEndlessScreen(Driver& driver) {
  OpenMainMenu(driver);
  driver.Press("@EndlessBtn");
  driver.Settle();
}

void OpenTrials(Driver& driver) {
  OpenEndlessRun(driver);
  for (const auto& trial : EndlessTrialManager::Instance().ActiveTrials()) {
    // Spreads the progress over the slots: with a maximum of 9, slots 1, 2 and 3 get 0, 3 and 6.
    trial->State().Progress = trial->Config().MaxProgress * (trial->SlotIndex() - 1) / 3;
    trial->State().IsNew = trial->SlotIndex() == 1;
  }
  ViewDeck::Show<WindowEndlessTest>();
  driver.Settle();
}

void OpenSufferInfo(Driver& driver, bool isSuffering) {
  OpenEndlessRun(driver);
  if (isSuffering) {
    LevelManager::Instance().SetPurificationMarkCount(99);
    for (const TB_Suffering& suffering : TBHelper::GetAllSufferings()) {
      // Ids divisible by 4 pass true and the rest false, so the window has both kinds to show.
      EndlessSufferingManager::Instance().SelectSuffering(suffering.SufferingId, suffering.SufferingId % 4 == 0);
    }
  }
  ViewDeck::Show<WindowSufferInfo>();
  driver.Settle();
}

}  // namespace

GalleryScenes EndlessScenes() {
  return {
      {"UIEndlessMode",
       [](Driver& driver) {
         OpenEndlessRun(driver);
         // The data folder outlives the restart, so the screen opens on what the run left on disk.
         driver.Restart();
         OpenEndlessScreen(driver);
       }},
      {"UIEndlessMode-locked", OpenEndlessScreen},
      {"UIEndlessSuffering",
       [](Driver& driver) {
         OpenEndlessRun(driver);
         FurnishRun();
         OpenSufferingChoice(driver, WordiestSufferingGroup);
         driver.Press("PurifyBtn");
         driver.Wait(1);
       }},
      {"WindowEndlessTest", OpenTrials},
      {"WindowSufferInfo", [](Driver& driver) { OpenSufferInfo(driver, true); }},
      {"WindowSufferInfo-empty", [](Driver& driver) { OpenSufferInfo(driver, false); }},
  };
}

}  // namespace lanternfall
