/*
 * Shows and hides panels, windows and child objects. The static functions check the layer and
 * choose the way for each kind, and `ShowByClass` turns a failure into a logged error and a null
 * handle. A panel coming up gets an entry on `_panelStack`, and the one it covers keeps its own,
 * so `PopPanel` can bring that back from its class and payload. Other shows and hides can run
 * during a wait, so handles and the current panel are checked again afterwards.
 */
#include "engine/core/log.h"
#include "engine/core/scope_exit.h"
#include "ui_framework/window_manager/stuck_watch.h"
#include "ui_framework/window_manager/view_deck.h"

namespace lanternfall {

Task<Handle<UIBase>> ViewDeck::ShowWithWarning(UIType type, UIPayload data) {
  if (Get(type)) Log::Warning("{}已经存在", type.Name());
  return Show(type, std::move(data));
}

Task<Handle<UIBase>> ViewDeck::Show(UIType type, UIPayload data) {
  if (type.Layer() == NoLayer) throw std::logic_error("请使用[UILayer]子类标记类，显示子UI请使用Show(UIBase ui)");
  return _current->ShowByClass(type, std::move(data));
}

Task<Handle<UIBase>> ViewDeck::Show(UIBase& ui, UIPayload data) {
  if (ui.Layer() == NoLayer) return _current->ShowChild(ui, std::move(data));
  if (ui.Parent()) throw std::logic_error("子UI不能使用UILayer属性");
  return _current->ShowByClass(ui.GetType(), std::move(data));
}

Task<Handle<UIBase>> ViewDeck::ShowByClass(UIType type, UIPayload data) {
  const StuckWatch watch("展示" + type.Name() + "时卡顿");
  if (data && CurrentPanel()) data->Sender = CurrentPanel()->GetType();
  try {
    const auto show = type.Layer() == PanelLayer ? ShowPanel(type, data) : ShowWindow(type, data);
    co_return co_await show;
  } catch (const std::exception& failure) {
    Log::Exception(failure);
    co_return nullptr;
  }
}

Task<Handle<UIBase>> ViewDeck::ShowPanel(UIType type, UIPayload data) {
  const Handle<UIBase> leaving = CurrentPanel();
  // The panel is left as it is: the new payload is not stored and nothing is refreshed.
  if (leaving && leaving->GetType() == type) co_return leaving;
  DoUnbind(TreeOf(leaving));
  // The leaving panel stays unbound during the waits. If the show fails while it is still current,
  // it is bound again; after a success it no longer is current, and this does nothing.
  const ScopeExit stayUsable([leaving] { RebindIfCurrent(leaving); });

  const Handle<UIBase> panel = co_await RequestInstance(type, data);
  const UITree tree = TreeOf(panel);
  co_await DoRefresh(tree);
  // Another show of the same class may have put it up meanwhile, and pushing it again would leave
  // two entries for one panel.
  if (!panel || panel == CurrentPanel()) co_return panel;

  // Read anew: another panel may have come up during the waits.
  if (const Handle<UIBase> covered = CurrentPanel()) {
    HideInPlace(*covered);
    // Its stack entry stays, from which `PopPanel` can build it anew.
    if (covered && covered->AutoDestroy) ReleaseInstance(covered->GetType());
  }
  panel->SetActive(true);
  _panelStack.push_back({type, data});
  DoBind(tree);
  DoShow(tree);
  co_return panel;
}

Task<Handle<UIBase>> ViewDeck::ShowWindow(UIType type, UIPayload data) {
  const Handle<UIBase> window = co_await RequestInstance(type, data);
  // Ends a closing left from before, which would otherwise finish by hiding the window now being
  // shown.
  window->EndWindowAnim();
  const UITree tree = TreeOf(window);
  co_await DoRefresh(tree);
  if (!window) co_return nullptr;

  window->GetNode().SetAsLastSibling();
  window->SetActive(true);
  DoBind(tree);
  DoShow(tree);
  co_return window;
}

Task<Handle<UIBase>> ViewDeck::ShowChild(Handle<UIBase> ui, UIPayload data) {
  if (ui->IsActiveSelf()) co_return ui;
  if (!Guarded([&] { ui->SetData(data); })) co_return nullptr;
  const StuckWatch watch("展示" + ui->GetType().Name() + "UI时卡顿");

  const UITree tree = TreeOf(ui);
  // The parent's whole tree is unbound during the refresh and bound again after it, this time with
  // the child, which is on by then.
  const UITree toBind = ui->Parent() ? TreeOf(ui->Parent()) : tree;
  DoUnbind(toBind);
  co_await DoRefresh(tree);
  if (ui) ui->SetActive(true);
  DoBind(toBind);
  DoShow(tree);
  co_return ui;
}

Task<> ViewDeck::HideWithLog(UIType type, bool forceDestroy) {
  Log::Info("关闭面板：{}", type.Name());
  return Hide(type, forceDestroy);
}

Task<> ViewDeck::Hide(UIBase& ui, bool forceDestroy) {
  if (ui.Layer() != NoLayer) return HideWithLog(ui.GetType(), forceDestroy);
  Log::Info("关闭面板：{}", ui.GetType().Name());
  if (ui.IsActiveSelf()) HideInPlace(ui);
  return {};
}

Task<> ViewDeck::Hide(UIType type, bool forceDestroy) {
  if (type.Layer() == NoLayer) {
    throw std::logic_error("隐藏UI失败，请使用[UILayer]子类标记类，隐藏子UI请使用ViewDeck.Hide(UIBase ui)");
  }
  const Handle<UIBase> ui = Get(type);
  if (type.Layer() == PanelLayer) {
    if (ui && ui == CurrentPanel()) return HideCurrentPanel();
    throw std::logic_error(type.Name() + "不是当前正在显示的Panel，请使用ViewDeck.Hide()来隐藏当前Panel");
  }
  if (ui) HideInPlace(*ui);
  if (ui && (forceDestroy || ui->AutoDestroy)) _current->ReleaseInstance(type);
  return {};
}

Task<> ViewDeck::HideCurrentPanel(bool forceDestroy) {
  // A live current panel proves that the stack is not empty, which `PopPanel` relies on.
  return CurrentPanel() ? _current->PopPanel(forceDestroy) : Task<>();
}

Task<> ViewDeck::PopPanel(bool forceDestroy) {
  const StuckWatch watch("隐藏UI时卡顿");
  const Handle<UIBase> leaving = CurrentPanel();
  const UITree leavingTree = TreeOf(leaving);
  const PanelEntry leavingEntry = _panelStack.back();
  // Popped before the waits: with A below B, `CurrentPanel` already looks up A while it is being
  // fetched. If that fails, B is pushed back and bound again.
  _panelStack.pop_back();
  DoUnbind(leavingTree);

  Handle<UIBase> previous;
  if (AutoShowPrePanel && !_panelStack.empty()) {
    const PanelEntry entry = _panelStack.back();
    if (entry.Data) entry.Data->Sender = leavingEntry.Type;
    try {
      previous = co_await RequestInstance(entry.Type, entry.Data);
    } catch (const std::exception& failure) {
      Log::Exception(failure);
      _panelStack.push_back(leavingEntry);
      RebindIfCurrent(leaving);
      co_return;
    }
    co_await DoRefresh(TreeOf(previous));
  }

  // Unlike a window, a panel is already off when it hears of it.
  if (leaving) leaving->SetActive(false);
  // The panel is reached although it is off, because `TakesPart` admits the root of a tree in
  // either state.
  DoHide(leavingTree);
  if (leaving && (forceDestroy || leaving->AutoDestroy)) ReleaseInstance(leavingEntry.Type);

  // Nothing is pushed for the panel below, since its entry was read but not popped.
  if (!previous) co_return;
  const UITree tree = TreeOf(previous);
  previous->GetNode().SetAsLastSibling();
  previous->SetActive(true);
  DoBind(tree);
  DoShow(tree);
}

void ViewDeck::HideInPlace(UIBase& ui) {
  const UITree tree = TreeOf(ui);
  DoUnbind(tree);
  DoHide(tree);
  ui.SetActive(false);
  // A kept instance must start its next show at its resting width and with input on.
  ui.EndWindowAnim();
}

void ViewDeck::RebindIfCurrent(const Handle<UIBase>& panel) {
  if (panel && panel == CurrentPanel()) DoBind(TreeOf(panel));
}

}  // namespace lanternfall
