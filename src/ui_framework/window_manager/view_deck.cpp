/*
 * Keeps the window manager's state and answers lookups about it. The static functions work on the
 * deck that `OnCreated` last stored in `_current`, and destroying that deck also clears the shared
 * signals. Instances are found by class in `_instances`; the panel stack holds classes and
 * payloads, not instances, so `CurrentPanel` is null when the top panel's instance is gone.
 * `Update` advances the timers that `CreateTimer` adds, and the containers of the layers are made
 * on first need.
 */
#include "ui_framework/window_manager/view_deck.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/templates/properties.h"
#include "ui_framework/window_manager/stuck_watch.h"

namespace lanternfall {

void ViewDeck::Describe(Properties& properties) {
  properties.OptionalField("layers", _layers);
  properties.Value("autoShowPrePanel", _autoShowPrePanel);
}

void ViewDeck::OnCreated() {
  if (!GetNode().IsInside(Canvas())) throw std::logic_error("ViewDeck初始化失败，请设置Canvas");
  if (!_layers) throw std::logic_error("ViewDeck初始化失败，请设置layers");
  AutoShowPrePanel = _autoShowPrePanel;
  _layers->FillParent();
  _current = this;
}

void ViewDeck::OnDestroyed() {
  // A deck created later has taken over `_current` and the shared signals, so an older one leaves
  // them alone.
  if (_current.Get() != this) return;
  _current = nullptr;
  StuckTime = DefaultStuckTime;
  OnAssetRequest = nullptr;
  const auto clear = [](auto&... signals) { (signals.Clear(), ...); };
  clear(OnAssetRelease, OnStuckStart, OnStuckEnd, OnTipShowed, OnTransitionShowed);
  clear(OnCreate, OnRefresh, OnBind, OnUnbind, OnShow, OnHide, OnDied);
}

void ViewDeck::Update() {
  // A callback may call `CreateTimer` and so grow `_timers`, which would break a loop over the
  // list itself. Its new timer is first advanced by the next `Update`.
  for (const auto& timer : std::vector(_timers)) timer->Advance(Time::DeltaTime());
  std::erase_if(_timers, [](const auto& timer) { return timer->IsCancel(); });
}

std::shared_ptr<UITimer> ViewDeck::CreateTimer(float delay, Action callback, bool isLoop) {
  if (delay <= 0) throw std::logic_error("delay必须大于0");
  return _current->_timers.emplace_back(std::make_shared<UITimer>(delay, std::move(callback), isLoop));
}

Handle<UIBase> ViewDeck::Get(UIType type) { return _current ? _current->_instances.GetOr(type) : nullptr; }

std::vector<Handle<UIBase>> ViewDeck::GetAll(const TypeTest& test) {
  std::vector<Handle<UIBase>> found;
  if (!_current) return found;
  for (const auto& [type, ui] : _current->_instances) {
    if (ui && (!test || test(type))) found.push_back(ui);
  }
  return found;
}

Handle<UIBase> ViewDeck::CurrentPanel() {
  return _current && !_current->_panelStack.empty() ? Get(_current->_panelStack.back().Type) : nullptr;
}

std::vector<Handle<UIBase>> ViewDeck::ShownWindows() {
  auto windows = GetAll([](UIType type) { return type.Layer() == WindowLayer; });
  std::erase_if(windows, [](const Handle<UIBase>& window) { return !window->IsActiveSelf(); });
  // Windows share one container, where `ShowWindow` moves the one it shows to the end, so the
  // sibling index gives the order.
  std::ranges::sort(windows, {}, [](const Handle<UIBase>& window) { return window->GetNode().SiblingIndex(); });
  return windows;
}

bool ViewDeck::IsBusy() {
  // A window's animation can outlast the show that started it, so it is asked for separately.
  return StuckWatch::IsAnyRunning() ||
         std::ranges::any_of(GetAll(), [](const Handle<UIBase>& ui) { return ui->IsOpeningOrClosing(); });
}

Node& ViewDeck::Canvas() { return Scene::Canvas(); }

Handle<Node> ViewDeck::GetLayerTransform(UIType type) {
  return _current ? _current->_uiLayers.GetOr(type.Layer()) : nullptr;
}

std::string ViewDeck::GetWidgetTemplatePath(UIType type, const std::string& name) {
  return fmt::format("Prefab/{}/{}/{}", type.Layer().GetName(), type.Name(), name);
}

Node& ViewDeck::GetOrCreateLayerTransform(const UILayer& layer) {
  if (const Handle<Node> existing = _uiLayers.GetOr(layer)) return *existing;
  Node& container = _layers->CreateChild(std::string(layer.GetName()));
  container.FillParent();
  _uiLayers[layer] = container;

  // Position 0 is left to whatever the scene puts behind the layers.
  std::vector<UILayer> layers = _uiLayers.Keys();
  std::ranges::sort(layers);
  int position = 0;
  // If a window was shown before the first panel, its container moves from position 1 to 2 and the
  // panels' container takes 1.
  for (const UILayer& each : layers) _uiLayers.At(each)->SetSiblingIndex(++position);
  return container;
}

}  // namespace lanternfall
