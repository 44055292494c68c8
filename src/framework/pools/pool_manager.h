#pragma once

#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/async/task.h"
#include "framework/core/singleton_manager.h"
#include "ui_framework/widgets/widgets_base.h"

namespace lanternfall {

// Hands out widgets by the path of their template, oldest first, and makes one only when its pool is
// empty. A reused widget keeps the scale and, on the canvas, the place that it was left with. A
// template that is missing, or whose root is no T, throws. `WidgetsBase::Recycle` gives a widget back.
class PoolManager : public SingletonManager<PoolManager> {
 public:
  void Initialize() override;
  void Shutdown() override;

  // As the last child of `parent`.
  template <class T>
  T& GetUIObj(std::string_view path, NodeRef parent, typename T::DataType data) {
    return SetUp<T>(TakeForCanvas(path, *parent), std::move(data));
  }
  template <class T>
  T& GetUIObj(std::string_view path, NodeRef parent) {
    return SetUp<T>(TakeForCanvas(path, *parent), {});
  }

  // At a point of the world, under "DisplayObj" or else directly under the world's root.
  template <class T>
  T& GetGameObj(std::string_view path, Vector2 position, typename T::DataType data, Vector3 rotation = {},
                bool isSetParent = true) {
    return SetUp<T>(TakeForWorld(path, position, rotation, isSetParent), std::move(data));
  }
  template <class T>
  T& GetGameObj(std::string_view path, Vector2 position) {
    return SetUp<T>(TakeForWorld(path, position, {}, true), {});
  }

  // These finish inside the call too, but log a failure and answer false in place of throwing.
  template <class T>
  Task<bool> GetUIObjAsync(std::string_view path, Handle<Node> parent, typename T::DataType data,
                           Callback<T&> callback = {}) {
    co_return parent&& Guarded([&] { callback(GetUIObj<T>(path, parent, std::move(data))); });
  }
  template <class T>
  Task<bool> GetGameObjAsync(std::string_view path, Vector2 position, typename T::DataType data,
                             Callback<T&> callback = {}) {
    co_return Guarded([&] { callback(GetGameObj<T>(path, position, std::move(data))); });
  }

  // Clear the widget and park it. A second return of the same use does nothing.
  void PushUIObj(WidgetsBase& widget) { Push(widget, Kind::Canvas); }
  void PushGameObj(WidgetsBase& widget) { Push(widget, Kind::World); }

  // Also destroys the scene widgets that are in use.
  void ClearGameObjPool();
  void ClearUIPool();
  int GetDisplyObjCount() const { return _displayObj ? _displayObj->ChildCount() : 0; }

 private:
  enum class Kind { World, Canvas };

  struct PoolData {
    Handle<Node> Holder;
    std::deque<Handle<WidgetsBase>> Parked;
  };

  template <class T>
  static T& SetUp(WidgetsBase& widget, const Payload& data) {
    T* typed = dynamic_cast<T*>(&widget);
    if (!typed) throw std::logic_error(widget._poolPath + " is no " + TypeName<T>());
    widget.InitWith(data);
    return *typed;
  }

  WidgetsBase& TakeForCanvas(std::string_view path, Node& parent);
  WidgetsBase& TakeForWorld(std::string_view path, Vector2 position, Vector3 rotation, bool isSetParent);
  // Still switched off.
  WidgetsBase& Take(std::string_view path, Node& parent, Kind kind);
  WidgetsBase* TryGetPooledObj(std::string_view path);
  void Push(WidgetsBase& widget, Kind kind);

  Node& DisplayRoot();
  Node& PoolRoot(Kind kind);

  std::map<std::string, PoolData, std::less<>> _pools;
  Handle<Node> _displayObj;
  Handle<Node> _poolObj;
  Handle<Node> _uiPoolObj;
};

}  // namespace lanternfall
