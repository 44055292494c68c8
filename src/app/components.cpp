/*
 * Enters the component classes into the template registry, so that a template can name them when
 * Templates::Build makes its nodes. The framework's classes go in first, then the game's, grouped
 * by the place they serve. Game's constructor calls this before it builds Scenes/World and
 * Scenes/Main. Game::CheckTemplates then builds the templates under Prefabs at startup, whether or
 * not the game opens them, so one that names a class missing here fails there and not when its
 * screen opens.
 */
#include "app/components.h"

#include "app/main_object.h"
#include "board/effect_widgets/area_tip_frame.h"
#include "board/effect_widgets/boom_effect.h"
#include "board/effect_widgets/eraser_effect.h"
#include "board/effect_widgets/num_tip.h"
#include "board/effect_widgets/pen_effect.h"
#include "board/effect_widgets/rect_particle_sweep.h"
#include "board/effect_widgets/relic_normal_effect.h"
#include "board/effect_widgets/sample_widgets.h"
#include "board/game_controller.h"
#include "board/grid.h"
#include "board/map_creator.h"
#include "board/timeline/signal_track.h"
#include "board/timeline/timeline_player.h"
#include "board/view_backdrop.h"
#include "data/examples/fsm_example.h"
#include "engine/templates/templates.h"
#include "framework/core/framework_managers.h"
#include "screens/bar/ui_bar.h"
#include "screens/chest/ui_chest.h"
#include "screens/common/screen_ripple_source.h"
#include "screens/common/shrink_to_fit.h"
#include "screens/common/ui_button_click_sound.h"
#include "screens/common/ui_scale_modify.h"
#include "screens/developer/test_views.h"
#include "screens/dialogue/npc_portrait.h"
#include "screens/dialogue/ui_dialogue.h"
#include "screens/endless_mode/ui_endless_mode.h"
#include "screens/endless_suffering/ui_endless_suffering.h"
#include "screens/event/event_com.h"
#include "screens/event/ui_event.h"
#include "screens/game/board_navigator.h"
#include "screens/game/ui_game.h"
#include "screens/handbook/hand_book_entries.h"
#include "screens/handbook/ui_hand_book.h"
#include "screens/initial_reward/ui_initial_reward.h"
#include "screens/login/ui_login.h"
#include "screens/main_menu/ui_main_menu.h"
#include "screens/relic_upgrade/relic_preview.h"
#include "screens/relic_upgrade/ui_relic_upgrade.h"
#include "screens/relic_upgrade/upgrade_effect.h"
#include "screens/result/ui_result.h"
#include "screens/route/line.h"
#include "screens/route/new_route_node.h"
#include "screens/route/normal_trigger_effect.h"
#include "screens/route/ui_new_select_route.h"
#include "screens/shop/ui_shop.h"
#include "screens/spoils/ui_spoils.h"
#include "screens/village/ui_select_route.h"
#include "screens/village/ui_village.h"
#include "screens/widgets/ad_button.h"
#include "screens/widgets/buff_icons.h"
#include "screens/widgets/coin_effect.h"
#include "screens/widgets/item_card.h"
#include "screens/widgets/item_com.h"
#include "screens/widgets/level_bar.h"
#include "screens/widgets/relic_btn.h"
#include "windows/ad_revive/window_ad_revive.h"
#include "windows/ad_tip/window_ad_tip.h"
#include "windows/boss_info/window_boss_info.h"
#include "windows/buff_info/window_buff_info.h"
#include "windows/clock/window_clock.h"
#include "windows/confirm/window_confirm.h"
#include "windows/difficulty_level/window_difficulty_level.h"
#include "windows/endless_test/test_light_effect.h"
#include "windows/endless_test/window_endless_test.h"
#include "windows/experience/exp_item_com.h"
#include "windows/experience/window_experience.h"
#include "windows/experience/window_show_exp_reward.h"
#include "windows/get_buff/window_get_buff.h"
#include "windows/guidance/window_guidance.h"
#include "windows/item_info/window_item_info.h"
#include "windows/light/window_light.h"
#include "windows/player_info/boss_display.h"
#include "windows/player_info/click_action_switch.h"
#include "windows/player_info/health_row.h"
#include "windows/player_info/hud_column.h"
#include "windows/player_info/item_operate_com.h"
#include "windows/player_info/light_display.h"
#include "windows/player_info/window_player_info.h"
#include "windows/purchase/window_purchase.h"
#include "windows/select_relic/select_relic_com.h"
#include "windows/select_relic/window_select_relic.h"
#include "windows/setting/window_setting.h"
#include "windows/spoils/window_spoils.h"
#include "windows/suffer_info/window_suffer_info.h"
#include "windows/tip/window_tip.h"
#include "windows/transition/window_transition.h"

namespace lanternfall {

// A new component needs two things here: the include of its header and its name in one of the
// Register calls. The classes are template arguments, so a misspelt one fails to compile. One left
// out compiles, and shows only when a template that names it is built.
void RegisterGameComponents() {
  RegisterFrameworkComponents();
  // A reference, because registrations made in a copy would be lost when this function returns.
  Templates& templates = Templates::Current();
  templates.Register<GameController, Grid, MapCreator, ViewBackdrop>();
  // The bosses bring up AreaTipFrame, EraserEffect and PenEffect through static Show functions.
  // RectParticleSweep also supplies the AreaType with which Boss_110002 picks the size of its
  // effect.
  templates.Register<AreaTipFrame, BoomEffect, EraserEffect, NumTip, PenEffect, RectParticleSweep, RelicNormalEffect>();
  templates.Register<Circle, ExpandSignalReceiver, FsmTest, Temp, TestParticleSystem, TimelinePlayer>();

  // What all screens share
  templates.Register<Main, ScreenRippleSource, UIButtonClickSound, UIScaleModify>();
  // Main subscribes WindowTip and WindowTransition to ViewDeck before it opens the first panel, so
  // these two are needed from the start.
  templates.Register<TipCom, WindowConfirm, WindowSetting, WindowTip, WindowTransition>();

  // The HUD and the battle
  templates.Register<BoardNavigator, UIGame>();
  templates.Register<BossDisplay, ClickActionSwitch, HealthRow, HudColumn, LightDisplay, WindowPlayerInfo>();
  templates.Register<BuffBtn, BuffCard, BuffCom, CoinEffect, HeartCom, ItemOperateCom, RelicBtn, ShieldCom>();
  templates.Register<WindowBossInfo, WindowBuffInfo, WindowClock, WindowGetBuff, WindowLight>();
  templates.Register<AdButton, WindowAdRevive, WindowAdTip>();
  templates.Register<ItemCard>();

  // The route and its nodes
  templates.Register<Line, NewRouteNode, NormalTriggerEffect, UINewSelectRoute>();
  // For a panel or window it is not enough that its classes are known: when a template is named
  // like its folder, CheckTemplates also wants a UIBase at the root. Prefabs/Shop/Shop would be
  // tested this way, Prefabs/Shop/Card would not.
  templates.Register<UIBar, UIChest, UIInitialReward, UIShop, UISpoils>();
  templates.Register<EventCom, EventSide, UIEvent>();
  templates.Register<RelicPreview, SelectRelicCom, UIRelicUpgrade, UpgradeEffect, WindowSelectRelic>();
  templates.Register<ItemCard, ItemCom, ShrinkToFit, WindowItemInfo, WindowPurchase, WindowSpoils>();

  // Around the run
  templates.Register<HandBookBoss, HandBookItem, LevelBar, UIHandBook>();
  templates.Register<ExpItemCom, ExpRewardBtn, WindowExperience, WindowShowExpReward>();
  templates.Register<DialogueOptionBtn, NpcPortrait, UIDialogue, WindowGuidance>();
  templates.Register<EffectItem, UIResult, WindowDifficultyLevel>();
  // UIlogin is the first panel to open: Main::Start asks ViewDeck for it once the device and the
  // deck are set up.
  templates.Register<UIlogin, UIMainMenu>();

  // The endless mode
  templates.Register<SufferingCom, UIEndlessMode, UIEndlessSuffering>();
  templates.Register<EndlessTestCom, SufferInfoCom, TestLightEffect, WindowEndlessTest, WindowSufferInfo>();

  // What the game itself never opens
  templates.Register<ComTest, RouteNode, TestBtn, UISelectRoute, UITest, UIVillage, WindowTest>();
}

}  // namespace lanternfall
