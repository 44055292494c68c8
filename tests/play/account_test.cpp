/*
 * Plays through the handbook and the experience window as a player would, by pressing named
 * buttons and reading what is shown. Progress is written straight into the save or the level data
 * first, so no run has to be played to earn it.
 */
#include "data/save/save_manager.h"
#include "play/play_test.h"
#include "playtest/bot/gestures.h"
#include "screens/handbook/hand_book_entries.h"
#include "ui_framework/window_manager/view_deck.h"
#include "windows/experience/window_experience.h"

namespace lanternfall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Handbook : public PlayTest {
 protected:
  // Whether a tap on that entry opens its details.
  bool Opens(int id) {
    for (HandBookItem* entry : ActiveWidgets<HandBookItem>()) {
      if (entry->Data().Id == id) {
        EXPECT_TRUE(PressInside(_driver, entry)) << id;
      }
    }
    Settle();
    // An entry that is locked or absent from the page opens nothing. When details do open, they
    // are closed again so that the next press reaches the page.
    if (ShownWindowNames().empty()) return false;
    Press("Mask");
    return true;
  }
};

TEST_F(Handbook, AnEntryOpensOnceItIsMetAndTheLevelAllowsIt) {
  OpenMainMenu(_driver);
  Press("@HandBookBtn");
  Press("@ItemBtn");
  EXPECT_FALSE(Opens(12004));
  Press("@ExitBtn");

  // 12008 unlocks at level 3.
  for (const int itemId : {12004, 12008}) SaveManager::Instance().UnlockHandbookItem(itemId);
  SaveManager::Instance().UnlockHandbookBuff(70006);
  Press("@HandBookBtn");
  Press("@DebuffBtn");
  EXPECT_TRUE(Opens(70006));
  EXPECT_FALSE(Opens(70007));

  // Goes through the driver itself so that the next press comes while the page is still turning.
  _driver.Press("@ItemBtn");
  Press("@BossBtn");  // Ignored: the leaf is still turning.
  EXPECT_TRUE(Opens(12004));
  EXPECT_FALSE(Opens(12008));
}

using Experience = PlayTest;

TEST_F(Experience, ALineThatCrossesTwoLevelsStopsAtEachRewardOnceDespiteDoubleTaps) {
  OpenMainMenu(_driver);
  // All 170 points are new, 10 from coins and 160 from progress. The two levels take 150 of them,
  // which leaves the 20 of 180 read at the end.
  Level().SetLastExperienceSettlement(
      {.AfterTotalExp = 170, .AfterLevel = 2, .GainedExp = 170, .CoinExp = 10, .ProgressExp = 160});
  int closings = 0;
  ViewDeck::Show<WindowExperience>({.OnClosed = [&] { ++closings; }});

  for (const char* level : {"Lv.1", "Lv.2"}) {
    _driver.Wait(3);
    ASSERT_THAT(ShownWindowNames(), ElementsAre("WindowExperience", "WindowShowExpReward"));
    EXPECT_TRUE(Shows(level));
    EXPECT_FALSE(Shows("金币获得经验："));
    // The position is looked up once, because the first tap may take the button away. The second
    // tap must not skip the next reward.
    const Vector2 exit = FindButton("@ExitBtn").value().Pixel;
    _driver.Tap(exit);
    _driver.Tap(exit);
  }
  _driver.Wait(3);
  EXPECT_THAT(ActiveTexts(), testing::IsSupersetOf({"探索进度经验：", "+160 Exp", "金币获得经验：", "Exp:20/180"}));

  Press("@ExitBtn");
  EXPECT_THAT(ShownWindowNames(), IsEmpty());
  EXPECT_EQ(closings, 1);
}

}  // namespace
}  // namespace lanternfall
