/*
 * Stages the dialogues, the tutorial, the choice of difficulty and the result by playing up to
 * them. Scenes tap through lines, answer tutorial steps, win the last battle or step on mines
 * until the run is lost. Changes to the account are written before the step that depends on them,
 * such as the press on the start button.
 */
#include "data/save/save_manager.h"
#include "data/tables/tb_helper.h"
#include "playtest/gallery/gallery.h"
#include "playtest/staging.h"
#include "playtest/story_steps.h"
#include "run/level_manager.h"

namespace lanternfall {
namespace {

void OpenOpeningDialogue(Driver& driver) {
  OpenMainMenu(driver);
  driver.Press("@StartBtn");
  driver.Settle();
}

void OpenTutorialAt(Driver& driver, int step) {
  OpenOpeningDialogue(driver);
  PlayDialogue(driver, 0);
  // Answers only the steps before the wanted one: for step 11 the loop runs ten times and leaves
  // step 11 waiting.
  for (int done = 1; done < step; ++done) AnswerTutorialStep(driver);
  driver.Wait(0.3f);
}

// An account at the highest level earns nothing, so no window covers its result.
void OpenVeteranRun(Driver& driver) {
  OpenRun(driver);
  SaveManager::Instance().GameSaveData()->ExperienceTotalExp = 1'000'000;
  SaveManager::Instance().GameSaveData()->ExperienceLevel = TBHelper::GetMaxExperienceLevel();
  FurnishRun();
}

void OpenDifficultyWindow(Driver& driver, int unlockedLevel) {
  OpenMainMenu(driver);
  // This line is what sets the scene apart from OpenOpeningDialogue: the same press now leads to
  // the difficulty window instead of the dialogue, so it has to come first.
  SaveManager::Instance().GameSaveData()->UnlockedDifficultyLevel = unlockedLevel;
  driver.Press("@StartBtn");
  driver.Settle();
}

}  // namespace

GalleryScenes StoryScenes() {
  return {
      {"UIDialogue",
       [](Driver& driver) {
         OpenOpeningDialogue(driver);
         for (int line = 0; line < 2; ++line) TapDialogue(driver);
       }},
      {"UIDialogue-choice",
       [](Driver& driver) {
         OpenRun(driver);
         WinLastBattle(driver);
         // Two lines lead up to the choice, which is left unanswered for the picture.
         for (int line = 0; line < 2; ++line) TapDialogue(driver);
       }},
      {"WindowGuidance", [](Driver& driver) { OpenTutorialAt(driver, 11); }},
      {"WindowGuidance-touch", [](Driver& driver) { OpenTutorialAt(driver, 21); }},
      {"WindowDifficultyLevel", [](Driver& driver) { OpenDifficultyWindow(driver, LevelManager::MaxDifficultyLevel); }},
      {"WindowDifficultyLevel-first",
       [](Driver& driver) {
         OpenDifficultyWindow(driver, 1);
         driver.Press("@LeftBtn");
       }},
      {"UIResult",
       [](Driver& driver) {
         OpenVeteranRun(driver);
         for (int relicId = 11001; relicId <= 11020; ++relicId) {
           // Relics that the run may not gain are left out instead of being forced on it.
           if (LevelManager::Instance().CanGainRelic(relicId)) LevelManager::Instance().AddItem(relicId);
         }
         WinLastBattle(driver);
         PlayDialogue(driver, 0);
       }},
      {"UIResult-lost",
       [](Driver& driver) {
         OpenVeteranRun(driver);
         OpenNode(driver, NodeType::NormalBattle);
         StepOnMinesUntilDead(driver);
         // Turns down the revival. Settle then runs on through WindowClock, which counts as busy.
         driver.Press("@GiveUpBtn");
         driver.Settle();
       }},
  };
}

}  // namespace lanternfall
