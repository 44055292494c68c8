#pragma once

#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "framework/core/singleton_manager.h"

namespace lanternfall {

enum class TouchType { Click = 1, Drag = 2 };

struct TouchState {
  Vector2 StartPosition;
  TouchType Type = TouchType::Click;
};

// A register of the fingers on the screen, for gestures that need to share one.
class TouchManager : public SingletonManager<TouchManager> {
 public:
  static constexpr float DragThreshold = 10;

  int GetFingerCount() const { return static_cast<int>(_activeTouches.size()); }
  bool HasFinger(int fingerId) const { return _activeTouches.Contains(fingerId); }
  // Null if the finger is not registered.
  TouchState* GetFinger(int fingerId) { return _activeTouches.Find(fingerId); }

  void AddFinger(int fingerId, TouchState state) { _activeTouches[fingerId] = state; }
  void RemoveFinger(int fingerId) { _activeTouches.Remove(fingerId); }

 private:
  OrderedMap<int, TouchState> _activeTouches;
};

}  // namespace lanternfall
