#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/service.h"
#include "engine/input/pointer.h"

namespace lanternfall {

class Node;

// Turns what the fingers do into pointer events on the canvas. The host queues the raw events; each
// frame handles them one by one against the tree as it then is.
class Input : public Service<Input> {
 public:
  struct Touch {
    int FingerId = 0;
    Vector2 Position;
    bool BeganThisFrame = false;

    Vector2 PressPosition;
    Handle<Node> Pressed;
    Handle<Node> Dragged;
    bool IsInside = true;
    bool IsDragging = false;
    bool CanClick = true;
  };

  // The fingers that are down, oldest first.
  static const std::vector<Touch>& Touches() { return Current()._touches; }
  static int TouchCount() { return static_cast<int>(Touches().size()); }

  // The node that a tap on this point would press, or null if it reaches nothing that may be pressed.
  static Node* PressTargetAt(Vector2 point);

  void QueueDown(int fingerId, Vector2 position) { _queue.push_back({RawType::Down, fingerId, position}); }
  void QueueMove(int fingerId, Vector2 position) { _queue.push_back({RawType::Move, fingerId, position}); }
  void QueueUp(int fingerId) { _queue.push_back({RawType::Up, fingerId}); }
  // Lifts the finger without a click, as when the window loses it.
  void QueueCancel(int fingerId) { _queue.push_back({RawType::Cancel, fingerId}); }
  void QueueScroll(Vector2 position, float notches) { _queue.push_back({RawType::Scroll, 0, position, notches}); }

  void Dispatch();

 private:
  enum class RawType { Down, Move, Up, Cancel, Scroll };

  struct RawEvent {
    RawType Type;
    int FingerId;
    Vector2 Position;
    float Notches = 0;
  };

  static constexpr float DragThreshold = 16;

  void Press(int fingerId, Vector2 position);
  void Move(Touch& touch, Vector2 position);
  void Release(int fingerId, bool mayClick);

  std::vector<RawEvent> _queue;
  std::vector<Touch> _touches;
};

}  // namespace lanternfall
