/*
 * Plays the game from screen to screen by pressing what a player could press. PlayUntil repeats
 * Step until its condition holds or nothing moves on any more. Step waits for the game to settle,
 * notes what is shown in the journal, and then answers the topmost window or plays the current
 * panel. Most of the methods it calls return true once they have made a move and false to let the
 * caller try something else. They share _movesOnPanel, which NoteWhatIsShown resets on a new panel
 * and which limits how long the bot keeps trying there.
 */
#include "playtest/bot/bot.h"

#include "board/bosses/boss_manager.h"
#include "board/debuffs/buff_manager.h"
#include "board/map_creator.h"
#include "data/tables/tb_helper.h"
#include "engine/core/lists.h"
#include "playtest/bot/gestures.h"
#include "playtest/bot/route_planner.h"
#include "playtest/game_state.h"
#include "playtest/screen_state.h"
#include "run/events/event_trade.h"
#include "run/level_manager.h"
#include "run/tutorial/guidance_manager.h"
#include "screens/event/event_com.h"
#include "screens/route/new_route_node.h"
#include "screens/widgets/item_com.h"
#include "ui_framework/window_manager/view_deck.h"
#include "windows/select_relic/select_relic_com.h"

namespace lanternfall {
namespace {

// How often the bot tries for something on one screen before it leaves without.
constexpr int Patience = 20;

LevelManager& Level() { return LevelManager::Instance(); }

template <class Widget, class Test>
bool PressWidget(Driver& driver, const Test& test) {
  // Stops at the first widget that passes the test and takes the press. If a press fails, the next
  // match gets its turn.
  return std::ranges::any_of(ActiveWidgets<Widget>(),
                             [&](Widget* widget) { return test(*widget) && PressInside(driver, widget); });
}

// Changes whenever the game has really moved on.
std::tuple<int, int, int> ProgressMark() {
  const NewFloorMapData* map = Level().CurrentNewFloorMap();
  const auto completed = map ? std::ranges::count_if(map->Nodes, &NewRouteNodeEntry::IsCompleted) : 0;
  const auto opened =
      std::ranges::count_if(Level().MapCreator()->Grids(), [](Grid* grid) { return grid->Data().IsRevealed; });
  // Any difference counts, so a new board that brings the number of open cells down is progress as
  // well.
  return {Level().CurrentRandomMapId(), completed, opened};
}

// Anything but a trade that leaves the player on the brink.
bool IsPrudent(const NewRouteEventOptionInfo& option) {
  const auto trade = ReadEventTrade(option.OptionType, RoundToInt(option.Param1), RoundToInt(option.Param2),
                                    RoundToInt(option.Param3));
  // An option that cannot be read as a trade is turned down too.
  if (!trade) return false;
  const int left = trade->Cost.Resource == EventResource::Hp      ? Level().PlayerHp() - trade->Cost.Amount
                   : trade->Cost.Resource == EventResource::MaxHp ? Level().PlayerMaxHp() - trade->Cost.Amount
                                                                  : std::numeric_limits<int>::max();
  // With 5 health, a price of 2 leaves 3 and is accepted, while a price of 3 is not. Trades that
  // cost something else always pass.
  return left >= 3;
}

}  // namespace

// The condition is tested only on a settled screen and before each step, so nothing is pressed
// once it holds. It gives up when the game does not settle, when Step finds no move, or after
// MostIdleSteps steps without progress.
bool Bot::PlayUntil(const std::function<bool()>& isDone) {
  auto mark = ProgressMark();
  for (int idleSteps = 0; idleSteps < MostIdleSteps; ++idleSteps) {
    if (!_driver.Settle()) return false;
    if (isDone()) return true;
    if (!Step()) return false;
    // The exchange keeps the newest mark for the next comparison, and any change starts the count
    // of idle steps over.
    if (const auto now = ProgressMark(); std::exchange(mark, now) != now) idleSteps = 0;
  }
  return false;
}

bool Bot::Step() {
  // A button may still be growing into place.
  constexpr int Looks = 10;
  // Ten looks with half a second between them give a screen about five seconds to offer something.
  for (int look = 0; look < Looks; ++look) {
    if (!_driver.Settle()) return false;
    NoteWhatIsShown();
    const std::vector<std::string> windows = ShownWindowNames();
    // The last name is taken as the window in front. WindowPlayerInfo asks nothing, so the panel
    // is played while it is there.
    const bool hasQuestion = !windows.empty() && windows.back() != "WindowPlayerInfo";
    // Counted after the reset in NoteWhatIsShown, so the first look at a panel sees 1. Looks that
    // lead to no move count as well.
    ++_movesOnPanel;
    if (hasQuestion ? AnswerWindow(windows.back()) : PlayPanel(CurrentPanelName())) return true;
    _driver.Wait(0.5f);
  }
  return false;
}

void Bot::NoteWhatIsShown() {
  const Handle<UIBase> panel = ViewDeck::CurrentPanel();
  if (!panel) return;
  for (const std::string& window : ShownWindowNames()) _journal.Visited.insert(window);
  _journal.Visited.insert(CurrentPanelName());
  _journal.Relics.insert(Level().PlayerRelics().begin(), Level().PlayerRelics().end());
  for (const auto& [itemId, count] : Level().PlayerItems()) {
    if (itemId != TBHelper::GetCoinItemId()) _journal.Items.insert(itemId);
  }

  // Compares the object and not its name, so opening the same screen again is a new visit. What
  // follows runs once per visit, which keeps one battle from being counted at every move.
  if (std::exchange(_panelId, panel.ObjectId()) == panel.ObjectId()) return;
  _movesOnPanel = 0;
  if (CurrentPanelName() == "UIEvent") _journal.Events.insert(Level().GetActiveEventId());
  if (CurrentPanelName() != "UIGame") return;
  ++_journal.Battles;
  for (const int buffId : BuffManager::Instance().CurrentBuffIds()) _journal.Debuffs.insert(buffId);
  if (const auto boss = BossManager::Instance().ActiveBoss()) _journal.Bosses.insert(boss->BossId());
}

bool Bot::AnswerWindow(const std::string& window) {
  if (window == "WindowGuidance") return PlayTutorial();
  // When no relic can be picked, the buttons below get the bot out of the window. The same goes
  // for a purchase that is not made.
  if (window == "WindowSelectRelic" && PickRelic()) return true;
  if (window == "WindowPurchase" && Buy()) return true;
  if (window == "WindowConfirm") return _driver.Press("@CancelBtn", window);
  // The order is a preference: the first of these that can be pressed in this window is taken.
  for (const char* wayOn : {"@GiveUpBtn", "@ClaimBtn", "@ConfirmBtn", "@ExitBtn", "@CloseBtn", "Mask"}) {
    if (_driver.Press(wayOn, window)) return true;
  }
  return false;
}

bool Bot::PlayPanel(const std::string& panel) {
  const auto press = [&](const char* name) { return _driver.Press(name, panel); };
  if (panel == "UIGame") return PlayBattle();
  if (panel == "UINewSelectRoute") return PlayRoute();
  if (panel == "UIlogin") return press("@TaptapLogin");
  // Endless mode needs both the option and the game's permission. In any other case @ContinueBtn
  // is tried before @StartBtn.
  if (panel == "UIMainMenu")
    return _options.IsEndless && Level().CanEnterEndlessMode() ? press("@EndlessBtn")
                                                               : press("@ContinueBtn") || press("@StartBtn");
  if (panel == "UIDialogue") return PlayDialogue();
  if (panel == "UIInitialReward") return PlayInitialReward();
  if (panel == "UIEvent") return PlayEvent();
  if (panel == "UIEndlessSuffering") return PlaySuffering();
  if (panel == "UIResult") return press("@ReturnBtn");

  // These panels can be left at any time. Each is used while it still has something to do, for at
  // most 20 counted moves, and then the exit is pressed.
  const bool hasBusiness =
      _movesOnPanel <= Patience &&
      ((panel == "UIEndlessMode" && _options.IsEndless && press("@StartBtn")) || (panel == "UIBar" && PlayBar()) ||
       (panel == "UIShop" && PlayShop()) || (panel == "UIRelicUpgrade" && PlayForge()) || press("@ReceiveBtn"));
  return hasBusiness || press("@ExitBtn");
}

// An item that is used takes up the whole move, so the battle player reads the board only after
// its effect.
bool Bot::PlayBattle() { return UseSupplies() || _battle.Move(); }

bool Bot::PlayTutorial() {
  // A hint that can be clicked away goes first. Otherwise the tutorial waits for a touch on one
  // particular cell.
  if (_driver.Press("@ContinueBtn")) return true;
  const GuidanceManager& guide = GuidanceManager::Instance();
  const std::optional<GridPosition> target = guide.TryGetCurrentTargetGrid();
  if (!target) return false;
  const Vector2 pixel = PixelOf(Level().MapCreator()->GetGrid(target->Col, target->Row));
  // The hint's own text tells which gesture is wanted: the words looked for mean "long press".
  const bool asksForLongPress = guide.CurrentHintText().find("长按") != std::string::npos;
  Hold(_driver, pixel, asksForLongPress ? BattlePlayer::LongPressSeconds : 0.05f);
  return true;
}

bool Bot::PlayDialogue() { return PressAny("DialogueOptionBtn") || _driver.Press("", "UIDialogue"); }

bool Bot::PlayRoute() {
  constexpr int Compass = 12007;
  // Tried only at the first look, so a compass that cannot be used does not hold up the choice of
  // a node.
  if (_movesOnPanel == 1 && UseItem(_driver, Compass)) return true;
  const std::optional<int> nodeId = ChooseNextNode();
  // Without a node to go to, this is false, and Step looks again a little later.
  return nodeId &&
         PressWidget<NewRouteNode>(_driver, [&](const NewRouteNode& node) { return node.NodeId() == *nodeId; });
}

bool Bot::PlayInitialReward() {
  // The relic stands here twice, so it is drawn twice as often as the coins or the item.
  constexpr const char* Gifts[] = {"@RelicOptionBtn", "@RelicOptionBtn", "@CoinOptionBtn", "@ItemOptionBtn"};
  return (_movesOnPanel == 1 && _driver.Press(Gifts[_random.Range(0, CountOf(Gifts))])) ||
         _driver.Press("@LeaveOptionBtn");
}

bool Bot::PlayBar() {
  // The rest asked for with `true` has precedence over the other one. The light is tried only
  // within the first three moves, after which the bar has nothing more to offer and PlayPanel
  // leaves.
  return (WantsRest(true) && _driver.Press("@RestestBtn")) || (WantsRest(false) && _driver.Press("@RestBtn")) ||
         (_movesOnPanel <= 3 && _driver.Press("@RestoreLightBtn"));
}

bool Bot::PlayShop() {
  // This only presses the card. Buy completes the deal once WindowPurchase is showing.
  const std::optional<int> good = ChooseShopGood();
  return good && PressWidget<ItemCom>(_driver, [&](const ItemCom& card) { return card.Data().ItemId == *good; });
}

bool Bot::Buy() {
  const int relicsBefore = CountOf(Level().PlayerRelics());
  // False makes AnswerWindow look for a way out, so the window does not stay open when nothing is
  // wanted or the patience has run out.
  if (_movesOnPanel > Patience || !ChooseShopGood() || !_driver.Press("@BuyBtn")) return false;
  // The difference in relics tells what was really bought: it is 0 if the purchase was refused or
  // the good was no relic.
  const int bought = CountOf(Level().PlayerRelics()) - relicsBefore;
  _journal.RelicsBought += bought;
  // Requires a relic from this very purchase, so a shop that had none to begin with is not
  // counted.
  if (bought > 0 && Level().CurrentShopRelics().empty()) ++_journal.ShopsEmptied;
  return true;
}

// Picks a relic, then strikes.
bool Bot::PlayForge() {
  // With nothing left to upgrade, PlayPanel goes on to the exit.
  if (!ChooseRelicToUpgrade()) return false;
  const int coins = Level().Coins();
  // The first move opens the choice of a relic, which PickRelic answers. Later moves strike, and
  // only a drop in coins proves that the strike was taken. If they stay the same, the relic is
  // chosen again.
  return (_movesOnPanel > 1 && _driver.Press("@UpgradeBtn") && Level().Coins() < coins) ||
         _driver.Press("@SourceRelicBtn");
}

bool Bot::PickRelic() {
  const std::optional<int> relicId = ChooseRelicToUpgrade();
  // The card has to be pressed before @SelectBtn, and a failure at any point leaves the window to
  // AnswerWindow.
  return relicId &&
         PressWidget<SelectRelicCom>(_driver, [&](const SelectRelicCom& card) { return card.ItemId() == *relicId; }) &&
         _driver.Press("@SelectBtn");
}

// An option may be refused, so after a few tries it takes the way out.
bool Bot::PlayEvent() {
  constexpr int Tries = 4;
  std::vector<EventCom*> options = ActiveWidgets<EventCom>();
  // Removes what would cost too much, so the random pick below is made among acceptable options
  // only.
  std::erase_if(options, [](const EventCom* option) { return !IsPrudent(option->Data().OptionInfo); });
  if (_movesOnPanel <= Tries && !options.empty())
    return PressInside(_driver, options[_random.Range(0, CountOf(options))]);
  return PressWidget<EventCom>(_driver, [](const EventCom& option) {
    return option.Data().OptionInfo.OptionType == EventOptionType::IsExitOption;
  });
}

bool Bot::PlaySuffering() {
  // Turning a card shows its purified side, which is refused without the marks to pay for it. They are
  // saved up on every third map.
  const bool wantsToPurify = Level().PurificationMarkCount() > 0 && Level().EndlessMapId() % 3 != 1;
  // Moves alternate between turning and selecting. With the wish to purify, odd moves turn the
  // card and even ones select it. Without it, the first move selects, and a turn follows only if
  // the screen is still there.
  const bool turnsCard = _movesOnPanel % 2 == (wantsToPurify ? 1 : 0);
  const std::vector<ReachableButton> buttons = ReachableButtons();
  std::vector<ReachableButton> choices;
  std::ranges::copy_if(buttons, std::back_inserter(choices), [&](const ReachableButton& button) {
    return button.Name == (turnsCard ? "PurifyBtn" : "SelectBtn");
  });
  if (choices.empty()) return false;
  // The index depends on the map alone, so turning and selecting go to the same card while the
  // number of buttons stays equal. On map 7 with 3 choices, it is 7 % 3 = 1.
  _driver.Tap(choices[Level().EndlessMapId() % CountOf(choices)].Pixel);
  _driver.Wait(1);
  return true;
}

// Heals when hurt, and wears a shield as soon as it has one.
bool Bot::UseSupplies() {
  constexpr int ShieldInk = 12003;
  constexpr int Potion = 12004;
  constexpr int CopyScroll = 12008;
  const bool isBattleStart = _movesOnPanel <= 3;
  // The potion comes first and is tried throughout the battle. The scroll and the ink are left to
  // the first three moves, so they do not get in the way later.
  return (Level().PlayerHp() < Level().PlayerMaxHp() && UseItem(_driver, Potion)) ||
         (isBattleStart && (UseItem(_driver, CopyScroll) || UseItem(_driver, ShieldInk)));
}

// Taps a random button among those of this owner. False means that it had none within reach, and
// nothing was tapped.
bool Bot::PressAny(std::string_view owner) {
  std::vector<ReachableButton> buttons = ReachableButtons();
  std::erase_if(buttons, [&](const ReachableButton& button) { return button.Owner != owner; });
  if (!buttons.empty()) _driver.Tap(buttons[_random.Range(0, CountOf(buttons))].Pixel);
  return !buttons.empty();
}

}  // namespace lanternfall
