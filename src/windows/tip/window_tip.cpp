/*
 * Stacks toasts: a new one sends the older ones up, and a timer retires it after its stay.
 */
#include "windows/tip/window_tip.h"

#include "engine/templates/properties.h"
#include "framework/pools/pool_manager.h"

namespace lanternfall {

void WindowTip::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("TipRoot", _tipRoot);
}

void WindowTip::ShowTip(const std::string& tip) {
  // Handles of toasts that are gone test false and must not reach the loop below.
  std::erase_if(_activeTips, [](const Handle<TipCom>& older) { return !older; });
  // The newcomer is not yet listed and stays at the bottom: three quick tips head for 170, 85 and
  // 0.
  for (const Handle<TipCom>& older : _activeTips) older->Rise(TipMoveDistance, TipMoveDuration);

  const Handle<TipCom> tipCom = PoolManager::Instance().GetUIObj<TipCom>(TipCom::Path, _tipRoot, {.Tip = tip});
  _activeTips.push_back(tipCom);
  CreateTimer(TipStayDuration, {this, [this, tipCom] { RecycleTip(tipCom); }});
}

void WindowTip::RecycleTip(const Handle<TipCom>& tipCom) {
  std::erase(_activeTips, tipCom);
  if (tipCom) tipCom->HideAnimAndRecycle();
}

void WindowTip::OnDestroyed() {
  CancelAllTimer();
  RecycleAll(_activeTips);
}

}  // namespace lanternfall
