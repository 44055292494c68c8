/*
 * Checks in which order the deck creates, refreshes, binds, shows and hides its views, and what
 * survives failures, overlaps and interruptions. Each probe view writes its steps into one shared
 * list and then calls a hook, through which a test can throw or call the deck again in the middle
 * of a step. The fixture's constructor resets that shared state and answers asset requests with
 * templates from the overlay. With no refresh delay a show completes within the call, so many
 * tests read its result without running a frame.
 */
#include "ui_framework/window_manager/view_deck.h"

#include "engine/async/wait.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "support/engine_test.h"
#include "ui_framework/window_manager/traversal.h"

namespace lanternfall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by the probes of all classes, so the order between different views can be compared.
std::vector<std::string> steps;
// Runs after each noted step.
Callback<const std::string&> afterStep;
// Above 0, it holds a refresh open for that long, so that a test can act in between.
float refreshSeconds = 0;

struct ProbeData : UIData {
  int Number = 0;
};

template <const UILayer& Mark>
class Probe : public UIComponent<ProbeData, Mark> {
 public:
  int Clicks = 0;
  int Ticks = 0;

 private:
  void Note(const std::string& step) {
    steps.push_back(step + " " + this->GetType().Name());
    // The step is in the list before the hook runs. The argument refers into that list, so a hook
    // must finish reading it before it causes further steps.
    afterStep(steps.back());
  }

  void DeclareButtons(ButtonBindings& buttons) override { buttons.Add("@OkBtn", &Probe::OnClickOkBtn); }
  void DeclareTimers(TimerBindings& timers) override { timers.Add(1, &Probe::OnTick, true); }
  void OnClickOkBtn() { ++Clicks; }
  void OnTick() { ++Ticks; }

  Task<> OnCreate() override { co_return Note("create"); }
  Task<> OnRefresh() override {
    // Noted before the wait, so the step appears even if the wait is cut short.
    Note("refresh");
    if (refreshSeconds > 0) co_await WaitSeconds(refreshSeconds);
  }
  void OnBind() override { Note("bind"); }
  void OnShow() override {
    Note("show");
    // Of the templates below only Dialog has a view node, so only Dialog opens with an animation.
    if (this->_viewNode) this->OpenWindowAnim();
  }
  void OnUnbind() override { Note("unbind"); }
  // Tells a view that is switched off before this step from one that is still active during it.
  void OnHide() override { Note(this->IsActiveSelf() ? "hide" : "hide (off)"); }
  void OnDied() override { Note("died"); }
};

struct Menu final : Probe<PanelLayer> {};
struct Shop final : Probe<PanelLayer> {};
struct Dialog final : Probe<WindowLayer> {};
struct Hud final : Probe<WindowLayer> {};
struct Tab final : Probe<NoLayer> {};

struct Deck : EngineTest {
  Deck() {
    steps.clear();
    afterStep = nullptr;
    refreshSeconds = 0;
    Templates::Current().Register<ViewDeck, Menu, Shop, Dialog, Hud, Tab>();
    Build(R"(<ViewDeck anchor="fill"><Node field="layers"/></ViewDeck>)");
    // Answers at once with the class name as the path. The class named in Lost gets a path without
    // a resource, which makes its show fail.
    ViewDeck::OnAssetRequest = [this](UIType type) {
      const CompletionSource<std::string> path;
      path.TrySetResult(type.Name() == Lost ? "Nowhere" : type.Name());
      return path.GetTask();
    };
    PutResource("Menu.xml", R"(<Menu><Button name="@OkBtn" size="100"/></Menu>)");
    PutResource("Shop.xml", R"(<Shop><Button name="@OkBtn" size="100"/></Shop>)");
    PutResource("Hud.xml", R"(<Hud><Button name="@StrayBtn"/>
                                <Tab name="On"><Button name="@OkBtn" size="100"/></Tab>
                                <Tab name="Off" active="false"/></Hud>)");
    PutResource("Dialog.xml", R"(<Dialog anchor="fill"><Image field="mask" anchor="fill"/>
                                   <Node field="viewNode"><Button name="@OkBtn" size="100"/></Node></Dialog>)");
  }

  static std::vector<std::string> TakeSteps() { return std::exchange(steps, {}); }
  static Node& ViewOf(NodeRef window) { return *window->Find("viewNode"); }
  void TapCentre() { Tap(Vector2(0, 0)); }

  std::string Lost;
};

TEST_F(Deck, APanelReplacesAnotherAndGivesWayToItAgain) {
  ViewDeck::Show<Menu>({.Number = 4});
  TakeSteps();
  const Handle<Shop> shop = ViewDeck::Show<Shop>({.Number = 1}).Result();
  // The old panel is unbound first but hidden only after the new one is refreshed, and the new one
  // is bound last.
  EXPECT_THAT(TakeSteps(), ElementsAre("unbind Menu", "create Shop", "refresh Shop", "hide Menu", "died Menu",
                                       "bind Shop", "show Shop"));
  EXPECT_EQ(shop->Data().Sender, UIType::Of<Menu>());

  // Showing the current panel again and hiding one that is not current both leave no steps.
  ViewDeck::Show<Shop>();
  EXPECT_THROW(ViewDeck::Hide<Menu>(), std::logic_error);
  EXPECT_THAT(TakeSteps(), IsEmpty());

  ViewDeck::Hide<Shop>();
  // On the way back Shop is already inactive when it is hidden, unlike Menu above. Menu is created
  // anew, but with its old payload of 4.
  EXPECT_THAT(TakeSteps(), ElementsAre("unbind Shop", "create Menu", "refresh Menu", "hide (off) Shop", "died Shop",
                                       "bind Menu", "show Menu"));
  EXPECT_FALSE(shop);
  EXPECT_EQ(ViewDeck::GetUI<Menu>()->Data().Number, 4);
  EXPECT_EQ(ViewDeck::GetUI<Menu>()->Data().Sender, UIType::Of<Shop>());
}

TEST_F(Deck, AHideAShowAndALookupFinishInOneClick) {
  const Handle<Menu> menu = ViewDeck::Show<Menu>().Result();
  bool wasFound = false;
  menu->GetNode().Find("@OkBtn")->GetComponent<Button>()->OnClick.Add(menu.Get(), [&] {
    ViewDeck::Hide<Menu>();
    ViewDeck::Show<Shop>();
    wasFound = !ViewDeck::GetUI<Menu>() && ViewDeck::GetUI<Shop>()->IsActiveInScene();
  });
  TapCentre();
  EXPECT_TRUE(wasFound);
  // Shop's button lies under the same point, yet the tap that opened Shop does not reach it.
  EXPECT_EQ(ViewDeck::GetUI<Shop>()->Clicks, 0);
}

TEST_F(Deck, AFailedShowOrReturnLeavesThePanelCurrentAndBound) {
  ViewDeck::Show<Menu>();
  const Handle<Shop> shop = ViewDeck::Show<Shop>().Result();
  Lost = "Menu";
  EXPECT_FALSE(ViewDeck::Show<Menu>().Result());
  TapCentre();
  ViewDeck::Hide<Shop>();
  TapCentre();

  // The text says that the prefab carries no script derived from UIBase. One error comes from the
  // failed show, the other from the failed return.
  EXPECT_EQ(_log.TakeErrors("预制体没有挂载继承自UIBase的脚本"), 2);
  EXPECT_EQ(ViewDeck::CurrentPanel().Get(), shop.Get());
  EXPECT_EQ(shop->Clicks, 2);
}

TEST_F(Deck, ForceDestroysAKeptWindowButNotAKeptPanel) {
  ViewDeck::Show<Menu>().Result()->AutoDestroy = false;
  ViewDeck::Show<Dialog>().Result()->AutoDestroy = false;
  // Both views are marked to be kept. Force overrides that for the window only; the panel stays
  // until the deck is released.
  ViewDeck::Hide<Menu>(true);
  ViewDeck::Hide<Dialog>(true);
  EXPECT_FALSE(ViewDeck::GetUI<Dialog>());
  EXPECT_TRUE(ViewDeck::GetUI<Menu>());
  ViewDeck::Release();
  EXPECT_FALSE(ViewDeck::GetUI<Menu>());
}

TEST_F(Deck, AWindowShownAgainIsRaisedButNeitherBoundTwiceNorSqueezed) {
  const Handle<Dialog> dialog = ViewDeck::Show<Dialog>().Result();
  const Handle<Hud> hud = ViewDeck::Show<Hud>().Result();
  ViewDeck::Show<Menu>();
  RunFrames(2);
  // Shows the dialog again while it is still opening, and further down while it is closing, so
  // both animations are interrupted.
  ViewDeck::Show<Dialog>();
  RunSeconds(0.5f);
  dialog->CloseWindowAnim();
  RunSeconds(0.15f);
  ViewDeck::Show<Dialog>();
  EXPECT_TRUE(ViewDeck::IsBusy());
  RunSeconds(0.5f);

  EXPECT_FALSE(ViewDeck::IsBusy());
  // The dialog was shown first but comes last here, since showing it again raised it above Hud.
  // One click per tap proves that it was bound once.
  EXPECT_THAT(ViewDeck::ShownWindows(), ElementsAre(Handle<UIBase>(hud), Handle<UIBase>(dialog)));
  EXPECT_FLOAT_EQ(ViewOf(dialog).Scale().x, 1);
  TapCentre();
  EXPECT_EQ(dialog->Clicks, 1);
}

TEST_F(Deck, AClosingWindowSwallowsTapsAndHidesOnce) {
  const Handle<Menu> menu = ViewDeck::Show<Menu>().Result();
  const Handle<Dialog> dialog = ViewDeck::Show<Dialog>().Result();
  RunSeconds(0.5f);
  dialog->CloseWindowAnim();
  // Killing the tweens stops the animation but not the closing: the tap reaches neither the dialog
  // nor the menu below.
  KillTweens(ViewOf(dialog));
  KillTweens(dialog);
  TapCentre();
  EXPECT_EQ(dialog->Clicks + menu->Clicks, 0);

  RunSeconds(0.1f);
  dialog->CloseWindowAnim();
  RunSeconds(0.1f);
  EXPECT_FALSE(dialog);
  ViewDeck::Show<Dialog>();
  RunSeconds(0.5f);
  // The new dialog outlives the old one's closing, so no late hide from the earlier calls hits it.
  EXPECT_TRUE(ViewDeck::GetUI<Dialog>());
  EXPECT_THROW(menu->CloseWindowAnim(), std::logic_error);
}

TEST_F(Deck, ChildrenHaveTheirOwnStepsAndButtons) {
  afterStep = [](const std::string& step) {
    // The failure is logged, and Hud still goes through its remaining steps.
    if (step == "create Hud") throw std::runtime_error("broken");
  };
  const Handle<Hud> hud = ViewDeck::Show<Hud>().Result();
  EXPECT_EQ(_log.TakeErrors("broken"), 1);
  // Each phase runs through the parent and then its children. Both tabs are created, but only the
  // active one is refreshed, bound and shown.
  EXPECT_THAT(TakeSteps(), ElementsAre("create Hud", "create Tab", "create Tab", "refresh Hud", "refresh Tab",
                                       "bind Hud", "bind Tab", "show Hud", "show Tab"));
  TapCentre();
  EXPECT_EQ(hud->Clicks, 0);
  EXPECT_EQ(hud->GetNode().Find("On")->GetComponent<Tab>()->Clicks, 1);
  // The only "@OkBtn" sits inside a tab and so belongs to that tab, which leaves Hud's own
  // declaration without a button.
  EXPECT_THAT(ButtonBindings(*hud).MissingButtons(), ElementsAre("@OkBtn"));
  EXPECT_THAT(ButtonBindings(*hud).UnhandledButtons(), ElementsAre("@StrayBtn"));

  ViewDeck::Hide(*hud->Children()[0]);
  ViewDeck::Show(*hud->Children()[1]);
  // Showing a child unbinds the parent and binds it again, without refreshing or showing the
  // parent a second time.
  EXPECT_THAT(TakeSteps(),
              ElementsAre("unbind Tab", "hide Tab", "unbind Hud", "refresh Tab", "bind Hud", "bind Tab", "show Tab"));
  ViewDeck::Hide<Hud>();
  EXPECT_THAT(TakeSteps(),
              ElementsAre("unbind Tab", "unbind Hud", "hide Tab", "hide Hud", "died Hud", "died Tab", "died Tab"));
}

TEST_F(Deck, AWindowMayHideItselfWhileItIsBeingShown) {
  for (const std::string moment : {"refresh Dialog", "bind Dialog"}) {
    afterStep = [&](const std::string& step) {
      if (step == moment) ViewDeck::Hide<Dialog>();
    };
    ViewDeck::Show<Dialog>();
    // The hide from within the step ends the show: nothing follows the death, not even the show
    // step.
    EXPECT_EQ(steps.back(), "died Dialog");
    EXPECT_FALSE(ViewDeck::IsBusy());
  }
}

TEST_F(Deck, AStepThatIsStoppedDoesNotTakeTheReturnToAPanelWithIt) {
  ViewDeck::Show<Menu>();
  ViewDeck::Show<Shop>();
  // Set only once both panels are up, so just the returning Menu is held in its refresh. Stopping
  // its routines ends the wait, and the return still completes.
  refreshSeconds = 5;
  ViewDeck::Hide<Shop>();
  ViewDeck::GetUI<Menu>()->StopRoutines();
  TapCentre();
  EXPECT_EQ(ViewDeck::GetUI<Menu>()->Clicks, 1);
  EXPECT_FALSE(ViewDeck::GetUI<Shop>());
}

TEST_F(Deck, AShowWhoseWindowIsHiddenMeanwhileGivesNothing) {
  refreshSeconds = 5;
  const auto show = ViewDeck::Show<Dialog>();
  ViewDeck::Hide<Dialog>();
  // The result is there without a frame being run, and it is an empty handle.
  EXPECT_FALSE(show.Result());
  EXPECT_FALSE(ViewDeck::IsBusy());
}

TEST_F(Deck, OverlappingShowsOfAClassLeaveOneInstance) {
  const CompletionSource<std::string> path;
  // Both shows wait for the same source, so they are certain to overlap until the path is set.
  // They end with one instance, which has the payload of the later call.
  ViewDeck::OnAssetRequest = [path](UIType) { return path.GetTask(); };
  const auto first = ViewDeck::Show<Dialog>({.Number = 1});
  const auto second = ViewDeck::Show<Dialog>({.Number = 2});
  path.TrySetResult("Dialog");
  RunFrames();
  EXPECT_EQ(first.Result(), second.Result());
  EXPECT_EQ(second.Result()->Data().Number, 2);
  EXPECT_EQ(ViewDeck::GetLayerTransform(UIType::Of<Dialog>())->ChildCount(), 1);
}

TEST_F(Deck, WindowsDrawAbovePanelsWhicheverCameFirst) {
  ViewDeck::Show<Dialog>();
  ViewDeck::Show<Menu>();
  EXPECT_LT(ViewDeck::GetLayerTransform(UIType::Of<Menu>())->SiblingIndex(),
            ViewDeck::GetLayerTransform(UIType::Of<Dialog>())->SiblingIndex());
}

TEST_F(Deck, ADyingObjectLeavesItsParentButKeepsItsChildren) {
  const Handle<Hud> hud = ViewDeck::Show<Hud>().Result();
  ViewDeck::Destroy(hud->Children()[1]->GetNode());
  size_t childrenAtDeath = 0;
  afterStep = [&](const std::string& step) {
    if (step == "died Hud") childrenAtDeath = hud->Children().size();
  };
  ViewDeck::Hide<Hud>();
  // Of the two tabs one was destroyed before and has left the list; the other is still in it when
  // Hud dies.
  EXPECT_EQ(childrenAtDeath, 1u);
}

TEST_F(Deck, ARefreshedPayloadIsTheOneThatAPanelComesBackWith) {
  ViewDeck::Show<Menu>({.Number = 1});
  ViewDeck::Refresh<Menu>(ProbeData{.Number = 2});
  ViewDeck::RefreshAll();
  ViewDeck::Show<Shop>();
  ViewDeck::Hide<Shop>();
  // Menu was destroyed and rebuilt in between. It returns with 2 from the refresh, not with 1 from
  // its first show.
  EXPECT_EQ(ViewDeck::GetUI<Menu>()->Data().Number, 2);
}

TEST_F(Deck, OnlyASlowShowRaisesTheStuckIndicator) {
  std::string indicator;
  ViewDeck::OnStuckStart.Add([&] { indicator += '['; });
  ViewDeck::OnStuckEnd.Add([&] { indicator += ']'; });
  ViewDeck::Show<Menu>();
  RunSeconds(2);
  refreshSeconds = 2;
  ViewDeck::Show<Shop>();
  RunSeconds(1.5f);
  // The first show finished at once, so two idle seconds raised nothing. The second needs 2
  // seconds, and the check comes after 1.5.
  EXPECT_EQ(indicator, "[");
  RunSeconds(1);
  EXPECT_EQ(indicator, "[]");
}

TEST_F(Deck, AFailingTimerNeitherRepeatsNorStarvesTheRest) {
  const Handle<Menu> menu = ViewDeck::Show<Menu>().Result();
  int fired = 0;
  // Both timers are due together and the failing one was created first, so the second fires only
  // if the failure is contained.
  menu->CreateTimer(0.1f, [] { throw std::runtime_error("broken"); });
  menu->CreateTimer(0.1f, [&] { ++fired; });
  EXPECT_THROW(menu->CreateTimer(0, [] {}), std::logic_error);
  RunSeconds(1);
  EXPECT_EQ(_log.TakeErrors("broken"), 1);
  EXPECT_EQ(fired, 1);
}

TEST_F(Deck, DeclaredTimersRunOnlyWhileBound) {
  const Handle<Dialog> dialog = ViewDeck::Show<Dialog>().Result();
  dialog->AutoDestroy = false;
  RunSeconds(2.8f);
  ViewDeck::Hide<Dialog>();
  RunSeconds(2);
  ViewDeck::Show<Dialog>();
  RunSeconds(0.8f);
  // Ticks fall at 1 and 2 seconds. The remaining 0.8 is dropped at the hide: carried over, it
  // would make 1.6 with the last 0.8 and give a third tick.
  EXPECT_EQ(dialog->Ticks, 2);
}

TEST_F(Deck, ForgetsItsHooksWhenItGoes) {
  bool wasTipped = false;
  ViewDeck::OnTipShowed.Add([&](const std::string&) { wasTipped = true; });
  refreshSeconds = 5;
  ViewDeck::Show<Menu>();
  // The canvas's first child is the deck itself, destroyed here while Menu is still refreshing.
  Scene::Canvas().Child(0).DestroyImmediate();
  ViewDeck::ShowTip("提示");
  EXPECT_FALSE(wasTipped);
  EXPECT_FALSE(ViewDeck::IsBusy());
  EXPECT_FALSE(ViewDeck::GetUI<Menu>());
}

TEST_F(Deck, WalksGoByLevelOrByBranch) {
  Node& root =
      Build(R"(<Node name="A"><Node name="B"><Node name="D"/></Node><Node name="C"><Node name="E"/></Node></Node>)");
  const auto names = [](const std::vector<Node*>& nodes) {
    std::string joined;
    for (const Node* node : nodes) joined += node->Name();
    return joined;
  };
  EXPECT_EQ(names(BreadthTraversal(root)), "ABCDE");
  EXPECT_EQ(names(DepthTraversal(root)), "ABDCE");
}

}  // namespace
}  // namespace lanternfall
