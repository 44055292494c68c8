/*
 * Checks that the bootstrapper starts managers by priority, stops them in reverse, carries on past
 * those that throw, and can restart the framework. Constructing it already initialises the
 * managers. Probes write their steps into a shared string, which gives the order.
 */
#include "framework/core/framework_managers.h"
#include "framework/timers/timer_manager.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

// The letter makes each probe a type of its own, and so a singleton of its own.
template <char Name>
struct Probe final : SingletonManager<Probe<Name>> {
  Probe(std::string* trace, bool fails) : Trace(trace), Fails(fails) {}

  void Initialize() override {
    Note('+');
    SingletonManager<Probe>::Initialize();
  }
  void Shutdown() override {
    Note('-');
    SingletonManager<Probe>::Shutdown();
  }
  // Writes before it throws, so the trace holds failed steps too. A failing probe never reaches
  // the base class's Initialize or Shutdown.
  void Note(char step) {
    *Trace += {step, Name};
    if (Fails) throw std::runtime_error("broken");
  }

  std::string* Trace;
  bool Fails;
};

using Bootstrap = EngineTest;

TEST_F(Bootstrap, GoesByPriorityAndPastFailures) {
  std::string trace;
  SingletonManagerBootstrapper bootstrapper({ManagerEntry::Of<Probe<'c'>>(7, &trace, false),
                                             ManagerEntry::Of<Probe<'a'>>(-1, &trace, false),
                                             ManagerEntry::Of<Probe<'b'>>(3, &trace, true)});
  EXPECT_EQ(_log.TakeErrors("初始化单例管理器"), 1);
  EXPECT_EQ(&Probe<'b'>::Instance(), bootstrapper.GetManager<Probe<'b'>>());

  // A second call changes nothing, as the trace has a single plus for each probe.
  bootstrapper.InitializeAllSingletonManagers();
  bootstrapper.ShutdownAllManagers();
  EXPECT_EQ(_log.TakeErrors("销毁单例管理器"), 1);
  EXPECT_EQ(trace, "+a+b+c-c-b-a");
  EXPECT_EQ(Probe<'b'>::TryInstance(), nullptr);
}

TEST_F(Bootstrap, TheFrameworkRestartsWithoutLeavingAnythingRunning) {
  SingletonManagerBootstrapper bootstrapper(FrameworkManagers());
  int ticks = 0;
  for (int round = 0; round < 3; ++round) {
    TimerManager::Instance().AddUpdate([&] { ++ticks; });
    RunFrames(3);
    bootstrapper.ShutdownAllManagers();
    RunFrames(3);
    bootstrapper.InitializeAllSingletonManagers();
  }
  // Two ticks a round make 6. A callback that outlived its shutdown would tick in later frames and
  // raise the total.
  EXPECT_EQ(ticks, 6);
}

}  // namespace
}  // namespace lanternfall
