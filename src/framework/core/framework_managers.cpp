/*
 * Supplies the framework's part of the start-up data: its manager entries and the component types
 * that templates can name. The entries are only descriptions; a manager is constructed when
 * SingletonManagerBootstrapper calls its entry's Create. The two functions share no state and do
 * not call each other.
 */
#include "framework/core/framework_managers.h"

#include "framework/animation/animator_manager.h"
#include "framework/audio/music_manager.h"
#include "framework/commands/command_queue_manager.h"
#include "framework/events/event_manager.h"
#include "framework/examples/examples.h"
#include "framework/frame_hub/mono_manager.h"
#include "framework/fsm/procedure_manager.h"
#include "framework/pools/auto_push_obj.h"
#include "framework/pools/pool_manager.h"
#include "framework/pools/res_manager.h"
#include "framework/tasks/task_sequence_manager.h"
#include "framework/timers/timer_manager.h"
#include "framework/touch/touch_manager.h"
#include "ui_framework/controllers/comp_controller.h"
#include "ui_framework/controllers/long_press_gesture.h"
#include "ui_framework/controllers/ui_controller_host.h"
#include "ui_framework/window_manager/view_deck.h"

namespace lanternfall {

// The volume source ends up captured in the MusicManager entry, which hands the constructor a copy
// at every start, so it must stay usable after the first one.
std::vector<ManagerEntry> FrameworkManagers(VolumeSource savedVolumes) {
  // The bootstrapper sorts by priority, so the order of these lines would decide only between
  // equal values.
  return {
      ManagerEntry::Of<AnimatorManager>(ManagerModule::AnimatorManager),
      ManagerEntry::Of<EventManager>(ManagerModule::EventManager),
      ManagerEntry::Of<MonoManager>(ManagerModule::MonoManager),
      ManagerEntry::Of<MusicManager>(ManagerModule::MusicManager, std::move(savedVolumes)),
      ManagerEntry::Of<PoolManager>(ManagerModule::PoolManager),
      ManagerEntry::Of<ResManager>(ManagerModule::ResManager),
      ManagerEntry::Of<TouchManager>(ManagerModule::TouchManager),
      ManagerEntry::Of<TimerManager>(ManagerModule::TimerManager),
      ManagerEntry::Of<FsmManager>(ManagerModule::FsmManager),
      ManagerEntry::Of<TaskSequenceManager>(ManagerModule::TaskSequenceManager),
      ManagerEntry::Of<ProcedureManager>(ManagerModule::ProcedureManager),
      ManagerEntry::Of<CommandQueueManager>(ManagerModule::CommandQueueManager),
  };
}

void RegisterFrameworkComponents() {
  Templates::Current().Register<AutoPushObj, CompController, LongPressGesture, UIControllerHost, ViewDeck>();
  Templates::Current().Register<Test, Test_1, TestTaskSepuence>();
}

}  // namespace lanternfall
