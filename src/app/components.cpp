#include "app/components.h"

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
#include "engine/templates/templates.h"
#include "framework/core/framework_managers.h"

namespace lanternfall {

void RegisterGameComponents() {
  RegisterFrameworkComponents();
  Templates& templates = Templates::Current();
  templates.Register<GameController, Grid, MapCreator, ViewBackdrop>();
  templates.Register<AreaTipFrame, BoomEffect, EraserEffect, NumTip, PenEffect, RectParticleSweep, RelicNormalEffect>();
  templates.Register<Circle, ExpandSignalReceiver, Temp, TestParticleSystem, TimelinePlayer>();
}

}  // namespace lanternfall
