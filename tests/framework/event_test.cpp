/*
 * Checks who hears an event, in what order, and what happens when handlers subscribe, leave, die
 * or throw during a dispatch. Listeners add their letter to one shared string, so the result of
 * Win is the order of delivery. Further tests cover pooled arguments, warnings, the default
 * handler and broadcasts put off to a later frame.
 */
#include "framework/events/game_events.h"
#include "framework/framework_test.h"

namespace lanternfall {
namespace {

struct Listener : Object {
  Listener(std::string& heard, char name) : Heard(heard), Name(name) { Listen(); }

  void Listen() { Subscribe<GameWinArgs>(this, &Listener::OnGameWin); }
  void StopListening() { Unsubscribe<GameWinArgs>(this, &Listener::OnGameWin); }
  void OnGameWin() {
    Heard += Name;
    // Runs after the letter is noted, so a listener that throws or changes the subscriptions has
    // still been heard.
    Then();
  }

  std::string& Heard;
  char Name;
  Action Then;
};

struct EventBus : FrameworkTest {
  std::string Win() {
    // Starts afresh, so that the result shows this one dispatch.
    Heard.clear();
    Broadcast<GameWinArgs>(this);
    return Heard;
  }

  std::string Heard;
};

TEST_F(EventBus, DeliversEachRaiseWithItsOwnValues) {
  Object owner;
  std::vector<std::pair<int, bool>> seen;
  Subscribe<EndlessTrialChangedArgs>(&owner, [&](const EndlessTrialChangedArgs& args) {
    // Raises the same event from inside its handler. The inner raise is recorded first as (0,
    // true), and the outer must still read its own 5 and false afterwards, so the two cannot share
    // one set of arguments.
    if (args.SlotIndex == 1) Broadcast<EndlessTrialChangedArgs>(this, 2, 0, 0, true);
    seen.emplace_back(args.ChangedAmount, args.IsCompletedAndRefreshed);
  });
  Broadcast<EndlessTrialChangedArgs>(this, 1, 0, 0, false, 5);
  EXPECT_THAT(seen, ElementsAre(std::pair(0, true), std::pair(5, false)));
  // Arguments taken from the pool again carry nothing over from their last use.
  EXPECT_EQ(ReferencePool::Acquire<EndlessTrialChangedArgs>()->SlotIndex, 0);
}

TEST_F(EventBus, ANewcomerTakesTheSlotFreedLast) {
  Listener a(Heard, 'a'), b(Heard, 'b'), c(Heard, 'c');
  // Frees the first slot and then the second. The newcomer d takes the second, e the first, and f
  // goes to the end, which gives e, d, c, f.
  a.StopListening();
  b.StopListening();
  Listener d(Heard, 'd'), e(Heard, 'e'), f(Heard, 'f');
  EXPECT_EQ(Win(), "edcf");
}

TEST_F(EventBus, ADispatchKeepsItsHandlersWhileTheirOwnersLive) {
  Listener a(Heard, 'a'), b(Heard, 'b');
  std::optional<Listener> c(std::in_place, Heard, 'c'), d;
  a.Then = [&] {
    a.Then = nullptr;
    b.StopListening();
    c.reset();
    d.emplace(Heard, 'd');
  };
  // b had unsubscribed but is alive, so it is still called in this round. c is gone and is
  // skipped, and d came too late and is first heard in the next round.
  EXPECT_EQ(Win(), "ab");
  EXPECT_EQ(Win(), "ad");
}

TEST_F(EventBus, AFailingHandlerDoesNotStopTheRest) {
  Listener a(Heard, 'a'), b(Heard, 'b');
  a.Then = [] { throw std::runtime_error("broken"); };
  EXPECT_EQ(Win(), "ab");
  EXPECT_EQ(_log.TakeErrors("broken"), 1);
}

TEST_F(EventBus, WarnsOfDuplicatesAndOfEventsThatNobodyHears) {
  {
    Listener a(Heard, 'a');
    a.Listen();
    EXPECT_EQ(_log.Count(LogKind::Warning, "GameWinArgs 事件不支持重复添加处理器"), 1);
    EXPECT_EQ(Win(), "a");
    // No handler was ever added for this event, and the safe form passes over that without a
    // warning.
    SafeUnsubscribe<GameLoseArgs>(&a, &Listener::OnGameWin);
    EXPECT_EQ(_log.Count(LogKind::Warning, "事件没有找到处理器"), 0);
  }
  // The listener's end took its subscription along, though it never unsubscribed.
  EXPECT_EQ(EventManager::Instance().GetEventCount(), 0);
  Win();
  EXPECT_EQ(_log.Count(LogKind::Warning, "GameWinArgs 事件没有找到处理器"), 1);
}

TEST_F(EventBus, TheDefaultHandlerHearsOnlyUnheardEvents) {
  EventManager& bus = EventManager::Instance();
  bus.SetDefaultHandler(EventHandler::ForValues<>(Action([&] { Heard += '?'; })));
  bus.Subscribe("sum",
                EventHandler::ForValues(Callback<int, int>([&](int a, int b) { Heard += std::to_string(a + b); })));
  // This event has a handler, which adds 2 + 3, so the default one stays silent; the next event
  // has none and gets the question mark.
  bus.Broadcast("sum", this, EventArgs<int, int>::Create(2, 3));
  bus.Broadcast("other", this, EventArgs<int>::Create(1));
  EXPECT_EQ(Heard, "5?");
}

TEST_F(EventBus, ADeferredBroadcastWaitsForTheTimerService) {
  Listener a(Heard, 'a');
  BroadcastNextFrame<GameWinArgs>(this);
  BroadcastNextFrame<GameWinArgs>(this);
  // One frame is too early; both broadcasts arrive within the next three, neither merged into the
  // other.
  RunFrames(1);
  EXPECT_EQ(Heard, "");
  RunFrames(3);
  EXPECT_EQ(Heard, "aa");
}

}  // namespace
}  // namespace lanternfall
