/*
 * Checks what event options do to the player, which events appear and that an event node can be
 * left. Option effects are run directly with their type and parameters, and the player's
 * belongings before and after are compared. The other tests enter event nodes of the route; one of
 * them replaces the shipped event tables to control which event can be drawn and what it offers.
 */
#include <array>
#include <map>
#include <set>

#include "data/tables/tb_helper.h"
#include "data/tables/tb_manager.h"
#include "effects/relics/relic_manager.h"
#include "support/rules_test.h"

namespace lanternfall {
namespace {

class RouteEventTest : public RulesTest {
 protected:
  using Type = EventOptionType;
  static constexpr int Held = 11011;
  static constexpr int Other = 11032;
  static constexpr int Potion = 12004;

  // Health 3 of 4, 2 shield, 2 blue health, 10 coins, 50 light, a potion and a relic.
  static void PreparePlayer() {
    StartRun();
    // The hit must come before the shield and blue health are added, since they would absorb it
    // and leave health at 4 of 4.
    Level().TakeDamage(1);
    Level().AddShield(2);
    Level().AddBlueHp(2);
    SetCoins(10);
    Level().SetCurrentMapLight(50);
    Level().AddItem(Potion);
    GiveRelic(Held, true);
  }

  // The option test compares this whole map, so a change that an option makes beside the expected
  // ones fails too.
  static std::map<std::string, int> Belongings() {
    const LevelManager& level = Level();
    return {{"hp", level.PlayerHp()},
            {"maxHp", level.PlayerMaxHp()},
            {"shield", level.PlayerShield()},
            {"blue", level.PlayerBlueHp()},
            {"coins", level.Coins()},
            {"light", level.CurrentMapLightValue()},
            {"maxLight", level.CurrentMapMaxLightValue()},
            {"potion", level.GetItemCount(Potion)},
            {"held", level.GetItemCount(Held)},
            {"other", level.GetItemCount(Other)}};
  }

  // One event, which sells a relic for 50 coins and has no exit.
  static void LoadTollEvent(int weight) {
    TBManager::Load([weight](const std::string& file) -> std::string {
      if (!file.starts_with("tbevent")) return TBManager::ReadShippedFile(file);
      // The option table's name also begins with tbevent, so it has to be told apart here;
      // otherwise it would be given the event row below.
      if (file.starts_with("tbeventoption")) {
        return R"([{"OptionGroupId":1,"OptionIndex":1,"Weight":1,"OptionType":10,"Param1":-50,"Param2":11032,
                    "Param3":0,"Text":"","EffectText":"","SelectedDesc":""}])";
      }
      return fmt::format(R"([{{"EventId":1,"Titile":"","Desc":"","MinMapFloor":1,"MaxMapFloor":4,"OptionGroupId":1,
                               "OptionCount":1,"Weight":{},"AppearCondition":0,"Param1":0,"Param2":0,"Param3":0,
                               "UnlockLevel":0,"EnterEndlessMode":true}}])",
                         weight);
    });
  }
};

TEST_F(RouteEventTest, AnOptionChangesExactlyWhatItSaysOrNothing) {
  struct Case {
    Type OptionType;
    std::array<int, 3> Params;
    std::map<std::string, int> Changes;  // None: it is refused.
  };
  // Gains stop at the maximum: healing 3 from 3 of 4 adds 1, and recovering 70 light from 50 adds
  // 50. Losing 2 maximum health brings 4 down to 2 and cuts health from 3 to 2, while losing 1
  // leaves health at 3. The cases without changes are refused: the cost would take the last health
  // or maximum health, exceeds the 10 coins or is zero shield, or the relic to gain is already
  // held.
  const std::vector<Case> cases{
      {Type::ExchangeRelicForRelic, {Held, Other}, {{"held", -1}, {"other", 1}}},
      {Type::ExchangeItemForRelic, {Potion, -1, Other}, {{"potion", -1}, {"other", 1}}},
      {Type::GainItem, {Potion, 2}, {{"potion", 2}}},
      {Type::GainRelic, {Other}, {{"other", 1}}},
      {Type::IncreaseMaxHp, {2}, {{"maxHp", 2}}},
      {Type::GainGold, {5}, {{"coins", 5}}},
      {Type::RecoverHp, {3}, {{"hp", 1}}},
      {Type::LoseItemGainGold, {Potion, -1, 7}, {{"potion", -1}, {"coins", 7}}},
      {Type::LoseHpGainRelic, {-2, Other}, {{"hp", -2}, {"other", 1}}},
      {Type::SpendGoldGetRelic, {-10, Other}, {{"coins", -10}, {"other", 1}}},
      {Type::ShieldToGold, {-2, 7}, {{"shield", -2}, {"coins", 7}}},
      {Type::GainBlueHp, {3}, {{"blue", 3}}},
      {Type::RecoverLight, {70}, {{"light", 50}}},
      {Type::LoseLightForLightMax, {-50, 20}, {{"light", -50}, {"maxLight", 20}}},
      {Type::LoseHpIncreaseMaxHp, {-1, 2}, {{"hp", -1}, {"maxHp", 2}}},
      {Type::GainShield, {3}, {{"shield", 3}}},
      {Type::LoseLightGainGold, {-20, 7}, {{"light", -20}, {"coins", 7}}},
      {Type::LoseBlueHpGainRelic, {-2, Other}, {{"blue", -2}, {"other", 1}}},
      {Type::LoseMaxHpGainRelic, {-2, Other}, {{"maxHp", -2}, {"hp", -1}, {"other", 1}}},
      {Type::LoseMaxHpGainItem, {-1, Potion, 2}, {{"maxHp", -1}, {"potion", 2}}},
      {Type::LoseMaxHpGainLight, {-1, 20}, {{"maxHp", -1}, {"light", 20}}},
      {Type::LoseBlueHpGainCold, {-1, 7}, {{"blue", -1}, {"coins", 7}}},
      {Type::LoseRelicGainCold, {Held, 7}, {{"held", -1}, {"coins", 7}}},
      {Type::LoseHpGainRelic, {-3, Other}},
      {Type::LoseMaxHpGainRelic, {-4, Other}},
      {Type::SpendGoldGetRelic, {-11, Other}},
      {Type::SpendGoldGetRelic, {-5, Held}},
      {Type::ShieldToGold, {0, 7}},
      {Type::ExchangeRelicForRelic, {Other, Held}},
  };
  for (const auto& [type, params, changes] : cases) {
    SCOPED_TRACE(fmt::format("type {}, first parameter {}", static_cast<int>(type), params[0]));
    PreparePlayer();
    auto expected = Belongings();
    for (const auto& [name, change] : changes) expected.at(name) += change;
    EXPECT_EQ(Level().ExecuteActiveEventOption(type, params[0], params[1], params[2]), !changes.empty());
    EXPECT_EQ(Belongings(), expected);
  }
}

TEST_F(RouteEventTest, AnExchangeKeepsTheUpgradeAndTheOldRelicIsGoneForGood) {
  PreparePlayer();
  Level().ExecuteActiveEventOption(Type::ExchangeRelicForRelic, Held, Other, 0);
  EXPECT_TRUE(RelicManager::Instance().TryGetRelic(Other)->IsUpgraded());
  // Had the traded relic been allowed back, this would have cost 5 of the 10 coins.
  EXPECT_FALSE(Level().ExecuteActiveEventOption(Type::SpendGoldGetRelic, -5, Held, 0));
  EXPECT_EQ(Level().Coins(), 10);
  GiveRelic(Held);
  EXPECT_FALSE(Level().HasItem(Held));
}

TEST_F(RouteEventTest, ANodeKeepsItsEventAndEventsRepeatOnlyWhenAllWereSeen) {
  StartRun();
  EnterNode(NodeType::Event);
  const auto options = Level().GetActiveEventOptions();
  Restart();
  Level().PrepareContinueRun();
  EXPECT_EQ(Level().GetActiveEventOptions(), options);

  // The loop ends at the first event that comes up again. An early repeat would leave an event
  // that can appear out of the set, and the check below would fail.
  std::set<int> seen;
  while (seen.insert(Level().GetActiveEventId()).second) {
    ASSERT_TRUE(Level().SelectActiveEventOption(NewRouteEventOptionInfo::StandardExit()));
    EnterNode(NodeType::Event);
  }
  EXPECT_FALSE(seen.contains(-1));
  for (const int eventId : TBHelper::GetEventIdsInMapFloor(1, 0)) {
    EXPECT_EQ(seen.contains(eventId), Level().CanEventAppearByCondition(eventId)) << eventId;
  }
}

TEST_F(RouteEventTest, AnEventNodeAlwaysHasAWayOn) {
  const auto exit = NewRouteEventOptionInfo::StandardExit();
  StartRun();
  LoadTollEvent(1);
  EnterNode(NodeType::Event);
  EXPECT_EQ(Level().GetActiveEventOptions().back(), exit);
  // The options follow the coins at the moment of asking: the exit is there while the toll of 50
  // cannot be paid, and goes once it can.
  SetCoins(50);
  EXPECT_EQ(Level().GetActiveEventOptions().size(), 1);

  // A weight of 0 leaves no event to draw. The node then offers just the exit and completes when
  // it is taken, and entering it a second time logs no second error.
  LoadTollEvent(0);
  EnterNode(NodeType::Event);
  Level().EnterNewRouteEventNode();
  EXPECT_EQ(_log.TakeErrors("当前没有可用事件"), 1);
  EXPECT_EQ(Level().GetActiveEventOptions(), std::vector{exit});
  EXPECT_TRUE(Level().SelectActiveEventOption(exit));
  EXPECT_TRUE(RouteMap().Nodes[NodeOfType(NodeType::Event)].IsCompleted);
}

}  // namespace

}  // namespace lanternfall
