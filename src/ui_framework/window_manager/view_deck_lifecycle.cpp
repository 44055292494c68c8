/*
 * Builds, refreshes and destroys UI instances and runs their lifecycle steps. `RequestInstance`
 * finds or builds the instance of a class; `InstantiateAsync` puts a copy into the scene switched
 * off, links its UI objects to their parents and creates them one by one. The `Do` functions walk
 * a tree of handles, parents first for refresh, bind and show, children first for unbind and hide.
 * A step may destroy other objects, so handles are tested again on the way, and one object's
 * failure does not stop the rest.
 */
#include "engine/core/log.h"
#include "engine/core/scope_exit.h"
#include "engine/templates/templates.h"
#include "ui_framework/window_manager/traversal.h"
#include "ui_framework/window_manager/view_deck.h"

namespace lanternfall {
namespace {

std::vector<Handle<UIBase>> UIObjectsIn(Node& root) {
  std::vector<Handle<UIBase>> found;
  for (const Node* node : BreadthTraversal(root)) {
    if (auto* ui = node->GetComponent<UIBase>()) found.emplace_back(ui);
  }
  return found;
}

// The root takes part in a step whether it is on or off; the rest only when switched on themselves.
bool TakesPart(const Handle<UIBase>& ui, const std::vector<Handle<UIBase>>& tree) {
  // Asked just before each step, so an object that an earlier step destroyed, or a child that it
  // switched off, is left out.
  return ui && (ui == tree.front() || ui->IsActiveSelf());
}

void DriveDown(const std::vector<Handle<UIBase>>& tree, void (*step)(UIBase&)) {
  for (const Handle<UIBase>& ui : tree) {
    if (TakesPart(ui, tree)) Guarded([&] { step(*ui); });
  }
}

void DriveUp(const std::vector<Handle<UIBase>>& tree, void (*step)(UIBase&)) {
  for (auto ui = tree.rbegin(); ui != tree.rend(); ++ui) {
    if (TakesPart(*ui, tree)) Guarded([&] { step(**ui); });
  }
}

Task<> ReportEndOfStep(Task<> step, CompletionSource<> ended) {
  // Runs on each way out, also when this coroutine is dropped because `step` was stopped, so
  // whoever awaits `ended` goes on.
  const ScopeExit goOn([ended] { ended.TrySetResult(); });
  try {
    co_await step;
  } catch (const std::exception& failure) {
    Log::Exception(failure);
  }
}

// Completes however the step ends. Awaiting the step itself would abandon the show halfway if it were
// stopped, as it is with a killed tween that it waits for.
template <class Step>
Task<> RunStep(Step startStep) {
  Task<> step;
  // A hook that is not a coroutine can throw right here; that is logged and leaves `step` empty,
  // which counts as finished.
  Guarded([&] { step = startStep(); });
  const CompletionSource<> ended;
  ReportEndOfStep(step, ended);
  return ended.GetTask();
}

}  // namespace

ViewDeck::UITree ViewDeck::TreeOf(const Handle<UIBase>& root) {
  if (!root) return {};
  const std::vector<UIBase*> objects = BreadthTraversal(*root);
  return {objects.begin(), objects.end()};
}

Task<> ViewDeck::DoRefresh(UITree tree) {
  for (const Handle<UIBase>& ui : tree) {
    if (!TakesPart(ui, tree)) continue;
    const Task<> step = RunStep([&] {
      OnRefresh(*ui);
      return ui->OnRefresh();
    });
    co_await step;
  }
}

void ViewDeck::DoBind(const UITree& tree) {
  DriveDown(tree, [](UIBase& ui) { ui.InnerOnBind(); });
}

void ViewDeck::DoShow(const UITree& tree) {
  DriveDown(tree, [](UIBase& ui) {
    OnShow(ui);
    ui.OnShow();
  });
}

void ViewDeck::DoUnbind(const UITree& tree) {
  DriveUp(tree, [](UIBase& ui) { ui.InnerOnUnbind(); });
}

void ViewDeck::DoHide(const UITree& tree) {
  DriveUp(tree, [](UIBase& ui) {
    OnHide(ui);
    ui.OnHide();
  });
}

Task<Handle<UIBase>> ViewDeck::RequestInstance(UIType type, UIPayload data) {
  if (!Get(type)) {
    std::string path;
    if (OnAssetRequest) path = co_await OnAssetRequest(type);
    std::unique_ptr<Node> copy = Templates::Exists(path) ? Templates::Build(path) : nullptr;
    const Handle<UIBase> ui = copy ? copy->GetComponent<UIBase>() : nullptr;
    // The instance will be stored under `type`, so a root of another class is refused before it
    // enters the scene.
    if (!ui || ui->GetType() != type) throw std::runtime_error("预制体没有挂载继承自UIBase的脚本");

    co_await InstantiateAsync(std::move(copy), GetOrCreateLayerTransform(type.Layer()), data);
    if (!Get(type)) co_return _instances[type] = ui;
    Destroy(ui->GetNode());  // Another show of the class got there first.
  }
  // Reached for an instance that was there already, or that another show stored first. A new one
  // got its payload in `InstantiateAsync`, before its `OnCreate`.
  Get(type)->SetData(data);
  co_return Get(type);
}

Task<Handle<Node>> ViewDeck::Instantiate(std::string templatePath, Node& parent, UIPayload data) {
  return _current->InstantiateAsync(Templates::Build(templatePath), parent, std::move(data));
}

Task<Handle<Node>> ViewDeck::InstantiateAsync(std::unique_ptr<Node> copy, Handle<Node> parent, UIPayload data) {
  const Handle<UIBase> root = copy->GetComponent<UIBase>();
  if (root) root->SetData(data);
  copy->SetActive(false);
  const Handle<Node> instance = parent->Adopt(std::move(copy));

  const UITree objects = UIObjectsIn(*instance);
  for (const Handle<UIBase>& ui : objects) {
    // The search starts at the parent node, so an object cannot find itself. It can also find a UI
    // object above the whole copy, a link that `KillUIObjects` undoes.
    ui->_parent = ui->GetNode().Parent()->GetComponentInParent<UIBase>();
    if (ui->_parent) ui->_parent->_children.push_back(ui);
  }
  for (const Handle<UIBase>& ui : objects) {
    if (!ui) continue;
    const Task<> step = RunStep([&] { return ui->InnerOnCreate(); });
    co_await step;
  }

  // A panel or window stays off here, since `ShowPanel` and `ShowWindow` do these steps
  // themselves.
  if (!root || root->Layer() == NoLayer) {
    co_await DoRefresh(objects);
    instance->SetActive(true);
    DoBind(objects);
    DoShow(objects);
  }
  co_return instance;
}

void ViewDeck::Release() {
  for (const Handle<UIBase>& ui : GetAll()) {
    if (ui && !ui->IsActiveInScene()) _current->ReleaseInstance(ui->GetType());
  }
}

void ViewDeck::ReleaseInstance(UIType type) {
  const Handle<UIBase> ui = Get(type);
  if (!ui) return;
  Destroy(ui->GetNode());
  OnAssetRelease(type);
  // A listener above may have shown the class again, and that new entry must stay.
  if (!Get(type)) _instances.Remove(type);
}

void ViewDeck::Destroy(Node& instance) {
  KillUIObjects(instance);
  instance.Destroy();
}

void ViewDeck::DestroyImmediate(Node& instance) {
  KillUIObjects(instance);
  instance.DestroyImmediate();
}

void ViewDeck::KillUIObjects(Node& instance) {
  const UITree objects = UIObjectsIn(instance);
  for (const Handle<UIBase>& ui : objects) {
    // Links inside the instance die with it, but a parent outside would be left holding a dead
    // handle.
    if (ui && ui->_parent && !ui->_parent->GetNode().IsInside(instance)) std::erase(ui->_parent->_children, ui);
  }
  // The `OnDied` hooks run before the first object is retired, so a hook can still reach the
  // others in the instance.
  for (const Handle<UIBase>& ui : objects) {
    if (!ui) continue;
    UIBase& dying = *ui;
    Guarded([&] {
      OnDied(dying);
      dying.OnDied();
    });
    dying.CancelAllTimer();
  }
  // Otherwise they would go on hearing events for the rest of the frame, perhaps beside a successor.
  for (const Handle<UIBase>& ui : objects) {
    if (ui) ui->Retire();
  }
}

Task<> ViewDeck::Refresh(UIType type, UIPayload data) {
  const Handle<UIBase> ui = Get(type);
  return ui ? Refresh(*ui, std::move(data)) : Task<>();
}

Task<> ViewDeck::Refresh(UIBase& ui, UIPayload data) {
  if (!ui.IsActiveInScene()) return {};
  if (data) {
    ui.SetData(data);
    // `PopPanel` shows a panel again with the payload from its stack entry, so the entry must
    // follow the change.
    if (CurrentPanel().Get() == &ui) _current->_panelStack.back().Data = std::move(data);
  }
  return _current->DoRefresh(TreeOf(ui));
}

Task<> ViewDeck::RefreshAll(TypeTest test) { return _current->RefreshEach(GetAll(test)); }

Task<> ViewDeck::RefreshEach(std::vector<Handle<UIBase>> instances) {
  for (const Handle<UIBase>& ui : instances) {
    // An instance may have died while an earlier one was refreshing.
    if (ui) co_await Refresh(*ui);
  }
}

}  // namespace lanternfall
