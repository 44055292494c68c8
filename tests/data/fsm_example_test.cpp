/*
 * Runs the example state machine through simulated time and follows it in the log: no move after
 * 2.5 seconds, then moves, one attack and no machine left by 9.5 seconds.
 */
#include "data/examples/fsm_example.h"

#include "data_fixture.h"
#include "framework/core/framework_managers.h"
#include "framework/fsm/fsm_manager.h"

namespace lanternfall {
namespace {

using FsmExample = ShippedTablesTest;

TEST_F(FsmExample, WaitsMovesAttacksAndStops) {
  // Stays in scope to the end, where FsmManager is still queried.
  const SingletonManagerBootstrapper managers(FrameworkManagers());
  FsmTest& example = Scene::World().CreateChild("Example").AddComponent<FsmTest>();
  example.StartFsm();
  RunSeconds(2.5f);
  EXPECT_EQ(_log.Count(LogKind::Info, "Move"), 0);
  RunSeconds(7);
  EXPECT_GT(_log.Count(LogKind::Info, "Move"), 0);
  EXPECT_EQ(_log.Count(LogKind::Info, "Attack"), 1);
  EXPECT_FALSE(FsmManager::Instance().HasFsms(example));
}

}  // namespace
}  // namespace lanternfall
