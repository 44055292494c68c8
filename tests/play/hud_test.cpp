/*
 * Checks the HUD against changes of the run made directly through the level, relic and buff
 * managers or by events, and against touch. The fixture opens a run for each test and reads the
 * HUD's nodes, counting just the active ones, since widgets are pooled. Short waits stop inside an
 * animation where its course matters, and Settle is used where its end does. The battle tests then
 * follow the HUD from the first tap to the spoils, the ending or the menu.
 */
#include "board/debuffs/buff_manager.h"
#include "board/game_controller.h"
#include "board/grid.h"
#include "board/map_creator.h"
#include "data/save/save_manager.h"
#include "data/tables/tb_helper.h"
#include "effects/relics/relic_base.h"
#include "effects/relics/relic_manager.h"
#include "engine/core/lists.h"
#include "engine/scene/scene.h"
#include "framework/events/game_events.h"
#include "play/play_test.h"
#include "screens/widgets/buff_icons.h"
#include "screens/widgets/coin_effect.h"
#include "screens/widgets/relic_btn.h"
#include "ui_framework/window_manager/view_deck.h"
#include "windows/player_info/health_row.h"
#include "windows/player_info/item_operate_com.h"
#include "windows/player_info/window_player_info.h"

namespace lanternfall {
namespace {

using testing::ElementsAre;
using testing::Not;

class HudTest : public PlayTest {
 protected:
  void SetUp() override { OpenRun(_driver); }

  static Node& Hud() { return ViewDeck::GetUI<WindowPlayerInfo>()->GetNode(); }

  template <class T>
  static int CountShown() {
    return std::ranges::count_if(Scene::Canvas().GetComponentsInChildren<T>(), &T::IsActiveInScene);
  }

  // From left to right: R red, - empty, B blue, S shield, each followed by its count if it shows one.
  static std::string HealthIcons() {
    std::string row;
    for (const auto& icon : Hud().FindDescendant("HealthRow")->Children()) {
      const auto* heart = icon->GetComponent<HeartCom>();
      // An icon without a heart component is a shield. A heart whose sprite is off is empty, and
      // that is asked before its colour.
      row += !heart ? 'S' : !icon->FindDescendant("sprite")->IsActiveSelf() ? '-' : heart->Data().IsBlue ? 'B' : 'R';
      if (const Node* count = icon->Find("count"); count->IsActiveSelf()) row += count->GetComponent<Text>()->GetText();
    }
    return row;
  }

  // The first covered cell, which may hold a mine. At least one must be left, because the result
  // of the search is used unchecked.
  static Grid& CoveredCell() {
    const std::vector<Grid*> grids = Level().MapCreator()->Grids();
    return **std::ranges::find_if(grids, [](const Grid* grid) { return !grid->Data().IsRevealed; });
  }

  void TapOutside() {
    _driver.Tap({540, 20});
    Settle();
  }

  // One tap can open several cells, so each is looked at again just before its own tap.
  void ClearTheBoard() {
    _driver.Tap(PixelOf(CoveredCell()));
    for (Grid* grid : Level().MapCreator()->Grids()) {
      if (!grid->Data().IsRevealed && !grid->Data().IsMine) _driver.Tap(PixelOf(grid));
    }
  }

  void OpenLastBoss() {
    Level().SetCurrentMapId(LevelManager::MaxMapId);
    // The floor must be generated anew after the map is set, so that the boss opened belongs to
    // the last map.
    Level().GenerateNewFloorMap();
    OpenNode(_driver, NodeType::Boss);
  }
};

TEST_F(HudTest, HealthRowGroupsIconsOnlyInTheCompactDisplay) {
  Level().AddMaxHp(7 - Level().PlayerMaxHp());
  Level().Heal(7);
  // The damage comes before shield and blue hearts are added, so it falls on red ones: 7 - 2
  // leaves five red and two empty.
  Level().TakeDamage(2);
  Level().AddShield(4);
  Level().AddBlueHp(3);
  EXPECT_EQ(HealthIcons(), "Rx5--BBBSx4");

  Press("@SettingBtn");
  Press("@FlatBtn");
  EXPECT_EQ(HealthIcons(), "RRRRR--BBBSSSS");

  Press("@CompactBtn");
  // Of the 9, the shield takes 4 and the blue hearts 3. The remaining 2 leave three red hearts of
  // seven, and the four empty ones are grouped.
  Level().TakeDamage(9);
  EXPECT_EQ(HealthIcons(), "RRR-x4");
}

TEST_F(HudTest, CoinsFlyOnePictureForEveryFiveAndOutliveTheHud) {
  // The pictures are the coins divided by five and rounded up: 6 coins need 2 and 30 need 6. The
  // callback runs once for each picture that lands.
  for (const auto& [coins, pictures] : {std::pair(0, 0), {1, 1}, {5, 1}, {6, 2}, {30, 6}}) {
    int landed = 0;
    CoinEffectUtility::Spawn(Vector2(), {100, 100}, coins, [&] { ++landed; });
    EXPECT_EQ(CountShown<CoinEffect>(), pictures) << coins;
    _driver.Wait(1.3f);
    EXPECT_EQ(landed, pictures) << coins;
  }

  Level().AddBlueHp(2);
  Broadcast<Relic_11024BlueHpConvertedArgs>(this, 2);
  // The blue hearts vanish at once, but the pictures that start from them must still fly.
  Level().ClearBlueHp();
  EXPECT_EQ(CountShown<CoinEffect>(), 4);

  // The HUD goes while its pictures are in the air. Once it is gone, new coins have nowhere to fly
  // and no picture is made.
  ViewDeck::Hide<WindowPlayerInfo>();
  _driver.Wait(1.5f);
  CoinEffectUtility::SpawnWorldToPlayerCoin({}, 10);
  EXPECT_EQ(CountShown<CoinEffect>(), 0);
}

TEST_F(HudTest, ItemIsRefusedExplainedUsedUpAndGainedAgain) {
  constexpr int HealthPotion = 12004;
  // Full health makes the first use pointless, so the potion must be refused and kept.
  Level().Heal(99);
  Level().AddItem(HealthPotion);
  _driver.Wait(0.5f);
  Press("ItemBtn", "ItemOperateCom");
  EXPECT_EQ(Level().GetItemCount(HealthPotion), 1) << "there is nothing to heal";

  Level().TakeDamage(1);
  _driver.Down(0, FindButton("ItemBtn", "ItemOperateCom")->Pixel);
  // Held this long, the button explains the item, and letting go must not use it as well.
  _driver.Wait(0.8f);
  _driver.Up(0);
  Settle();
  EXPECT_THAT(ShownWindowNames(), testing::Contains("WindowItemInfo"));
  EXPECT_EQ(Level().GetItemCount(HealthPotion), 1);
  TapOutside();

  Press("ItemBtn", "ItemOperateCom");
  _driver.Wait(0.5f);
  EXPECT_EQ(Level().PlayerHp(), Level().PlayerMaxHp());
  EXPECT_EQ(CountShown<ItemOperateCom>(), 0);

  // Using up the last potion sent the button back to its pool. With two potions, a handler left
  // from its earlier use would show as a count of 0.
  Level().AddItem(HealthPotion, 2);
  Level().TakeDamage(2);
  _driver.Wait(0.5f);
  Press("ItemBtn", "ItemOperateCom");
  EXPECT_EQ(Level().GetItemCount(HealthPotion), 1) << "a reused button answers a tap once";
}

TEST_F(HudTest, RelicColumnRollsUpAndOpensAgainWhenItLosesItsToggle) {
  // A single relic needs no toggle; the second one brings it.
  EXPECT_FALSE(FindButton("@PushRelicBtn"));
  Level().AddItem(11005);
  _driver.Wait(0.5f);
  EXPECT_EQ(CountShown<RelicBtn>(), 2);

  Press("@PushRelicBtn");
  _driver.Wait(0.6f);
  EXPECT_TRUE(Shows("展开"));
  EXPECT_FALSE(FindButton("RelicBtn"));

  // With one relic left the toggle disappears, so the column has to open by itself or the relic
  // would stay out of reach.
  Level().RemoveItem(11005);
  _driver.Wait(0.6f);
  EXPECT_EQ(CountShown<RelicBtn>(), 1);
  EXPECT_TRUE(FindButton("RelicBtn"));
}

TEST_F(HudTest, RelicButtonFollowsOnlyItsOwnRelic) {
  constexpr int Broom = 11011;
  Level().AddItem(Broom, 1, true);
  // The relic just gained has the last button.
  const Node& button = Hud().GetComponentsInChildren<RelicBtn>().back()->GetNode();
  const auto shows = [&](std::string_view part) { return button.FindDescendant(part)->IsActiveSelf(); };
  EXPECT_TRUE(shows("upgradeImg") && !shows("downgradeImg"));

  RelicManager::Instance().TryGetRelic(Broom)->SetUpgradeSealed(true);
  EXPECT_TRUE(!shows("upgradeImg") && shows("downgradeImg"));

  // The event names another relic, so this button must ignore it and show no number.
  Broadcast<RelicCounterChangedArgs>(this, LevelManager::DefaultRelicId, true, "7");
  EXPECT_FALSE(shows("num"));
  Broadcast<RelicCounterChangedArgs>(this, Broom, true, "7");
  EXPECT_TRUE(shows("num"));
}

TEST_F(HudTest, DebuffsHideAndAddCountersUntilTheBattleEnds) {
  constexpr int Blindfold = 70007;
  constexpr int FlagLimit = 70010;
  const auto shows = [](std::string_view part) { return Hud().FindDescendant(part)->IsActiveSelf(); };
  const CanvasGroup& health = *Hud().FindDescendant("HealthRow")->GetGroup();
  OpenNode(_driver, NodeType::NormalBattle);
  EXPECT_TRUE(shows("boomCount") && !shows("flagCount"));

  BuffManager::Instance().DebugAddBuff(Blindfold);
  BuffManager::Instance().DebugAddBuff(FlagLimit);
  BuffManager::Instance().TryGetBuff(Blindfold)->SetUpgraded(true);
  // The buffs were changed directly, so the HUD is told to read them again before it is checked.
  ViewDeck::GetUI<WindowPlayerInfo>()->RefreshDebuff();
  EXPECT_TRUE(!shows("boomCount") && shows("flagCount"));
  EXPECT_EQ(health.Alpha(), 0);
  Press("@PushBuffBtn");

  Level().GameWin();
  EXPECT_FALSE(shows("flagCount") || shows("timeCom") || shows("@PushBuffBtn"));
  EXPECT_EQ(health.Alpha(), 1);
  // The column was rolled up above. After the battle its toggle must again offer to roll up, so
  // that the next debuffs start in an open column.
  EXPECT_EQ(Hud().FindDescendant("@PushBuffBtn")->Find("pushText")->GetComponent<Text>()->GetText(), "收起");
}

TEST_F(HudTest, LightChangesBehindTheDoorsPlayAsOneWhenTheyOpen) {
  Level().SetCurrentMapLight(100);
  _driver.Wait(1.5f);
  ViewDeck::ShowTransition({});
  // Drops of 10 and 5 while the doors are closed must appear as one -15. It is not there after 0.3
  // seconds but is after 0.8, with the old total still beside it.
  Level().SetCurrentMapLight(90);
  Level().SetCurrentMapLight(85);
  _driver.Wait(0.3f);
  EXPECT_THAT(ActiveTexts(), Not(testing::Contains("-15")));

  _driver.Wait(0.5f);
  EXPECT_THAT(ActiveTexts(), testing::IsSupersetOf({"-15", "100/100"}));

  Settle();
  // This drop of 5 joins the 15 not yet taken from the shown total, giving -20. A second later the
  // total is 80 and the change is gone.
  Level().SetCurrentMapLight(80);
  EXPECT_THAT(ActiveTexts(), testing::Contains("-20"));
  _driver.Wait(1.2f);
  EXPECT_THAT(ActiveTexts(), testing::AllOf(testing::Contains("80/100"), Not(testing::Contains("-20"))));
}

TEST_F(HudTest, SwitchFlagsExceptOnTheFirstTapAndFollowsTheSettings) {
  OpenNode(_driver, NodeType::NormalBattle);
  _driver.Wait(1.5f);
  EXPECT_FALSE(FindButton("@LightBtn"));
  // The switch is hidden until it is turned on in the settings.
  EXPECT_FALSE(FindButton("@PlantFlagModBtn"));
  Press("@SettingBtn");
  Press("@ClickMeaningSwitchBtn");
  TapOutside();
  Press("@PlantFlagModBtn");
  EXPECT_EQ(SaveManager::Instance().GetGridClickActionMode(), GridClickActionMode::Flag);

  Grid& first = CoveredCell();
  _driver.Tap(PixelOf(first));
  // The first tap of a battle opens a cell even when the switch says flag.
  EXPECT_TRUE(first.Data().IsRevealed);
  // Counted after the first tap, so that the flag below is the one thing that lowers the number.
  const int mines = Level().RemainingBombs();
  Grid& second = CoveredCell();
  _driver.Tap(PixelOf(second));
  EXPECT_TRUE(second.Data().IsFlagged);
  EXPECT_THAT(ActiveTexts(), testing::Contains(std::to_string(mines - 1)));
}

TEST_F(HudTest, LongPressBorrowsTheSwitchAndGivesItBack) {
  OpenNode(_driver, NodeType::NormalBattle);
  Press("@SettingBtn");
  Press("@ClickMeaningSwitchBtn");
  TapOutside();
  _driver.Tap(PixelOf(CoveredCell()));
  Settle();
  const Node& reveal = *Hud().FindDescendant("@FlagModBtn");
  const Node& flag = *Hud().FindDescendant("@PlantFlagModBtn");

  _driver.Down(0, PixelOf(CoveredCell()));
  // While the finger is held, the flag side of the switch grows as if it were chosen. The saved
  // mode must still be to reveal after the release.
  _driver.Wait(1.1f);
  EXPECT_GT(flag.Size().x, reveal.Size().x);
  EXPECT_GT(flag.Scale().x, 1);
  _driver.Up(0);
  _driver.Wait(0.3f);
  EXPECT_LT(flag.Size().x, reveal.Size().x);
  EXPECT_EQ(flag.Scale().x, 1);
  EXPECT_EQ(SaveManager::Instance().GetGridClickActionMode(), GridClickActionMode::Reveal);
}

TEST_F(HudTest, WinBlocksTheControlsAndLeadsToTheSpoils) {
  OpenNode(_driver, NodeType::NormalBattle);
  ClearTheBoard();
  // Looked for before anything settles, in the moment between the win and the spoils.
  EXPECT_FALSE(FindButton("@ExitBtn"));
  Settle();
  EXPECT_EQ(CurrentPanelName(), "UISpoils");
  EXPECT_TRUE(FindButton("@ExitBtn", "WindowPlayerInfo"));
  EXPECT_TRUE(FindButton("@LightBtn"));
}

TEST_F(HudTest, BossAndDebuffsAreExplainedAndTheLastWinLeadsToTheEnding) {
  OpenLastBoss();
  _driver.Wait(1);
  const BuffManager::Buffs buffs = BuffManager::Instance().CurrentBuffs();
  ASSERT_EQ(CountShown<BuffBtn>(), CountOf(buffs));
  Press("BuffBtn");
  // The press reaches the last button, which belongs to the last buff.
  EXPECT_TRUE(Shows(TBHelper::GetBuffName(buffs.back()->BuffId())));
  TapOutside();
  Press("@BossBtn");
  EXPECT_TRUE(Shows(TBHelper::GetBossName(Level().CurrentBossId())));
  TapOutside();
  Broadcast<BossActionCountChangedArgs>(this, Level().CurrentBossId(), 7, 10);
  // Seven of ten actions are done, so three remain.
  EXPECT_EQ(Hud().FindDescendant("bossStep")->GetComponent<Text>()->GetText(), "3");

  Level().GameWin();
  EXPECT_EQ(CountShown<BuffBtn>(), 0);
  Settle();
  // The last boss leads to the closing dialogue, without spoils and without the HUD.
  EXPECT_EQ(CurrentPanelName(), "UIDialogue");
  EXPECT_THAT(ShownWindowNames(), Not(testing::Contains("WindowPlayerInfo")));
}

TEST_F(HudTest, ExitAsksFirstAndKeepsTheRun) {
  // With the exit blocked, the press must not even bring up the question. The block is counted off
  // again below, or the next press would fail too.
  Level().PushUiExitBlock();
  _driver.Press("@ExitBtn", "WindowPlayerInfo");
  EXPECT_THAT(ShownWindowNames(), ElementsAre("WindowPlayerInfo"));
  Level().PopUiExitBlock();

  Press("@ExitBtn", "WindowPlayerInfo");
  Press("@ConfirmBtn");
  EXPECT_EQ(CurrentPanelName(), "UIMainMenu");
  EXPECT_THAT(ShownWindowNames(), ElementsAre());
  EXPECT_TRUE(Level().HasRunInProgress());
}

}  // namespace
}  // namespace lanternfall
