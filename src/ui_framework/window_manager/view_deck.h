#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/signal.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

// A show under way. Awaiting it gives the instance, or a dead handle if the show failed.
template <class T>
struct ShowTask : Task<Handle<UIBase>> {
  Handle<T> Result() const { return static_cast<T*>(Task::Result().Get()); }
  Handle<T> await_resume() const { return Result(); }
};

// The window manager: makes one instance of each panel and window class, drives its lifecycle, and
// keeps the panels in a stack. Misuse throws at once; a failure inside a show or hide is logged. A
// show or hide with nothing to wait for is over when the call returns.
//
// The scene holds one, with a field `layers`. Without one, lookups find nothing and requests for a
// tip or a transition go unheard. Its hooks and settings are reset when it is destroyed.
class ViewDeck final : public Component {
 public:
  using TypeTest = std::function<bool(UIType)>;

  template <class T>
  static ShowTask<T> Show() {
    return {ShowWithWarning(UIType::Of<T>(), {})};
  }
  template <class T>
  static ShowTask<T> Show(typename T::DataType data) {
    return {ShowWithWarning(UIType::Of<T>(), std::move(data))};
  }
  static Task<Handle<UIBase>> Show(UIType type, UIPayload data = {});
  // Also shows a child UI object, in place.
  static Task<Handle<UIBase>> Show(UIBase& ui, UIPayload data = {});

  // A panel must be the current one, and is destroyed only by its own `AutoDestroy`.
  template <class T>
  static Task<> Hide(bool forceDestroy = false) {
    return HideWithLog(UIType::Of<T>(), forceDestroy);
  }
  static Task<> Hide(UIType type, bool forceDestroy = false);
  static Task<> Hide(UIBase& ui, bool forceDestroy = false);
  // Goes back to the panel below it, if `AutoShowPrePanel` is set.
  static Task<> HideCurrentPanel(bool forceDestroy = false);

  // The live instance, shown or not.
  template <class T>
  static Handle<T> GetUI() {
    return static_cast<T*>(Get(UIType::Of<T>()).Get());
  }
  static Handle<UIBase> Get(UIType type);
  static std::vector<Handle<UIBase>> GetAll(const TypeTest& test = {});
  static Handle<UIBase> CurrentPanel();
  // From bottom to top.
  static std::vector<Handle<UIBase>> ShownWindows();
  // Whether a show or a hide is waiting for something, or a window is opening or closing.
  static bool IsBusy();

  // These do nothing for an instance that is missing or not active.
  template <class T>
  static Task<> Refresh(UIPayload data = {}) {
    return Refresh(UIType::Of<T>(), std::move(data));
  }
  static Task<> Refresh(UIType type, UIPayload data = {});
  static Task<> Refresh(UIBase& ui, UIPayload data = {});
  static Task<> RefreshAll(TypeTest test = {});

  // A copy of a template with its UI objects created. It is also shown, unless its root has a layer.
  static Task<Handle<Node>> Instantiate(std::string templatePath, Node& parent, UIPayload data = {});
  static void Destroy(Node& instance);
  static void DestroyImmediate(Node& instance);
  // Destroys every instance that is not active.
  static void Release();

  static std::shared_ptr<UITimer> CreateTimer(float delay, Action callback, bool isLoop = false);
  static void ShowTip(const std::string& text) { OnTipShowed(text); }
  static void ShowTransition(const WindowTransitionData& request) { OnTransitionShowed(request); }

  static Node& Canvas();
  static Vector2 GetCanvasSize() { return Canvas().Size(); }
  // The container of the class's layer, once something has been shown in it.
  static Handle<Node> GetLayerTransform(UIType type);
  static std::string GetWidgetTemplatePath(UIType type, const std::string& name);

  void Describe(Properties& properties) override;

  static constexpr float DefaultStuckTime = 1;
  static inline float StuckTime = DefaultStuckTime;
  static inline bool AutoShowPrePanel = true;

  // Gives the path of a class's template, as a rule its `TemplatePath()`.
  static inline std::function<Task<std::string>(UIType)> OnAssetRequest;
  static inline Signal<UIType> OnAssetRelease;
  static inline Signal<> OnStuckStart, OnStuckEnd;
  static inline Signal<const std::string&> OnTipShowed;
  static inline Signal<const WindowTransitionData&> OnTransitionShowed;
  // Each comes just before the object's own step of that name.
  static inline Signal<UIBase&> OnCreate, OnRefresh, OnBind, OnUnbind, OnShow, OnHide, OnDied;

 private:
  // An object and the UI objects under it, breadth first.
  using UITree = std::vector<Handle<UIBase>>;

  struct PanelEntry {
    UIType Type;
    UIPayload Data;
  };

  void OnCreated() override;
  void Update() override;
  void OnDestroyed() override;

  static Task<Handle<UIBase>> ShowWithWarning(UIType type, UIPayload data);
  static Task<> HideWithLog(UIType type, bool forceDestroy);

  Task<Handle<UIBase>> ShowByClass(UIType type, UIPayload data);
  Task<Handle<UIBase>> ShowPanel(UIType type, UIPayload data);
  Task<Handle<UIBase>> ShowWindow(UIType type, UIPayload data);
  Task<Handle<UIBase>> ShowChild(Handle<UIBase> ui, UIPayload data);
  Task<> PopPanel(bool forceDestroy);
  Task<> RefreshEach(std::vector<Handle<UIBase>> instances);
  static void HideInPlace(UIBase& ui);
  static void RebindIfCurrent(const Handle<UIBase>& panel);

  Task<Handle<UIBase>> RequestInstance(UIType type, UIPayload data);
  Task<Handle<Node>> InstantiateAsync(std::unique_ptr<Node> copy, Handle<Node> parent, UIPayload data);
  void ReleaseInstance(UIType type);
  static void KillUIObjects(Node& instance);
  Node& GetOrCreateLayerTransform(const UILayer& layer);

  static UITree TreeOf(const Handle<UIBase>& root);
  Task<> DoRefresh(UITree tree);
  static void DoBind(const UITree& tree);
  static void DoShow(const UITree& tree);
  static void DoUnbind(const UITree& tree);
  static void DoHide(const UITree& tree);

  static inline Handle<ViewDeck> _current;

  Handle<Node> _layers;
  bool _autoShowPrePanel = true;
  OrderedMap<UIType, Handle<UIBase>> _instances;
  std::vector<PanelEntry> _panelStack;
  OrderedMap<UILayer, Handle<Node>> _uiLayers;
  std::vector<std::shared_ptr<UITimer>> _timers;
};

}  // namespace lanternfall
