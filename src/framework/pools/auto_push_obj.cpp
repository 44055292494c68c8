/*
 * Starts a delayed call whenever the component is enabled and kills it when disabled, so a widget
 * reused from the pool gets its full `lifeTime` again.
 */
#include "framework/pools/auto_push_obj.h"

#include "engine/templates/properties.h"
#include "engine/tween/tweens.h"
#include "ui_framework/widgets/widgets_base.h"

namespace lanternfall {

void AutoPushObj::Describe(Properties& properties) { properties.Value("lifeTime", _lifeTime); }

void AutoPushObj::OnEnabled() { _delayedPush = DelayedCall(*this, _lifeTime, {this, &AutoPushObj::PushMyself}); }

void AutoPushObj::PushMyself() {
  if (auto* widget = GetNode().GetComponentInParent<WidgetsBase>()) widget->Recycle();
}

}  // namespace lanternfall
