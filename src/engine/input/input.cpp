/*
 * Turns the queued finger events into calls on the handlers of nodes. A Down finds the topmost
 * node under the finger and climbs from it to one node for presses and one for drags, and the
 * Touch keeps both as handles until the finger lifts. Moves and releases then go to those nodes,
 * wherever the finger has gone. Handlers may change the tree, so what a tap reaches is tested
 * afresh when it ends.
 */
#include "engine/input/input.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace lanternfall {
namespace {

using Interest = bool (IPointerHandler::*)() const;

// The topmost node whose graphic catches the point.
Node* HitTest(Node& node, const Affine& parentFrame, Vector2 point) {
  // An inactive node, or a group that lets input through, takes its whole subtree out of the
  // search.
  if (!node.IsActiveSelf() || (node.GetGroup() && !node.GetGroup()->BlocksInput())) return nullptr;
  const Affine frame = parentFrame * node.LocalTransform();
  // A frame squashed to nothing has no inverse to bring the point into the node's units.
  if (frame.Determinant() == 0) return nullptr;

  const Graphic* graphic = node.GetGraphic();
  if (!graphic || !graphic->ClipsChildren() || node.LocalRect().Contains(frame.ApplyInverse(point))) {
    // Children are tried before their parent and the last child first, so the last in tree order
    // wins where several overlap.
    for (int i = node.ChildCount() - 1; i >= 0; --i) {
      if (Node* hit = HitTest(node.Child(i), frame, point)) return hit;
    }
  }
  return graphic && graphic->Catches(frame.ApplyInverse(point)) ? &node : nullptr;
}

Node* HitTest(Vector2 point) {
  return Scene::Canvas().LocalRect().Contains(point) ? HitTest(Scene::Canvas(), {}, point) : nullptr;
}

std::vector<IPointerHandler*> HandlersOn(const Node& node, Interest interest) {
  std::vector<IPointerHandler*> handlers;
  for (const auto& component : node.Components()) {
    auto* handler = dynamic_cast<IPointerHandler*>(component.get());
    if (handler && (handler->*interest)()) handlers.push_back(handler);
  }
  return handlers;
}

bool IsInteractable(const Node& node, Interest interest) {
  for (const Node* above = &node; above; above = above->Parent()) {
    if (above->GetGroup() && !above->GetGroup()->IsInteractable()) return false;
  }
  return std::ranges::all_of(HandlersOn(node, interest), &IPointerHandler::IsInteractable);
}

// The climb ends at the first node with a handler of this kind. If that node is not interactable
// the result is null, not a node further up, so a disabled button does not pass its tap on to its
// parents.
Node* NearestTaker(Node* node, Interest interest) {
  while (node && HandlersOn(*node, interest).empty()) node = node->Parent();
  return node && IsInteractable(*node, interest) ? node : nullptr;
}

// A handler may destroy or switch off the node, so both are checked again before the next handler
// is called. The split by type relies on DragBegin and the types after it standing last in
// PointerEventType.
void Send(const Handle<Node>& node, const PointerEvent& event) {
  if (!node) return;
  const bool isDrag = event.Type >= PointerEventType::DragBegin;
  for (auto* handler : HandlersOn(*node, isDrag ? &IPointerHandler::TakesDrags : &IPointerHandler::TakesPresses)) {
    if (node && node->IsActiveInScene()) Guarded([&] { handler->OnPointer(event); });
  }
}

}  // namespace

Node* Input::PressTargetAt(Vector2 point) { return NearestTaker(HitTest(point), &IPointerHandler::TakesPresses); }

void Input::Dispatch() {
  for (Touch& touch : _touches) touch.BeganThisFrame = false;

  // The queue is emptied first, so events that a handler queues meanwhile wait for the next call.
  for (const RawEvent& raw : std::exchange(_queue, {})) {
    switch (raw.Type) {
      case RawType::Down:
        // A Down for a finger that is already down ends the old touch without a click, which keeps
        // one Touch to a finger.
        Release(raw.FingerId, false);
        Press(raw.FingerId, raw.Position);
        break;
      case RawType::Move:
        if (Touch* touch = FindIf(_touches, [&](const Touch& t) { return t.FingerId == raw.FingerId; })) {
          Move(*touch, raw.Position);
        }
        break;
      case RawType::Up:
      case RawType::Cancel:
        Release(raw.FingerId, raw.Type == RawType::Up);
        break;
      case RawType::Scroll:
        Send(NearestTaker(HitTest(raw.Position), &IPointerHandler::TakesDrags),
             {.Type = PointerEventType::Scroll, .Position = raw.Position, .ScrollDelta = raw.Notches});
        break;
    }
  }
}

void Input::Press(int fingerId, Vector2 position) {
  Node* hit = HitTest(position);
  Touch touch{.FingerId = fingerId,
              .Position = position,
              .BeganThisFrame = true,
              .PressPosition = position,
              .Pressed = NearestTaker(hit, &IPointerHandler::TakesPresses),
              .Dragged = NearestTaker(hit, &IPointerHandler::TakesDrags)};

  // Two fingers on one surface that can be dragged are a pinch.
  for (Touch& other : _touches) {
    if (touch.Dragged && other.Dragged == touch.Dragged) other.CanClick = touch.CanClick = false;
  }
  // The touch is listed before Down goes out, so a handler already finds it in Touches().
  _touches.push_back(touch);
  Send(touch.Pressed, {PointerEventType::Down, fingerId, position});
}

void Input::Move(Touch& touch, Vector2 position) {
  const Vector2 delta = position - std::exchange(touch.Position, position);
  const auto event = [&](PointerEventType type) { return PointerEvent{type, touch.FingerId, position, delta}; };

  // The distance counts from the press, not from the last move. Pressed at x 0 and moved to 10, a
  // finger starts nothing; moved on to 17 it sends DragBegin and then Drag, both with a delta of
  // 7.
  if (touch.Dragged && !touch.IsDragging && Distance(position, touch.PressPosition) >= DragThreshold) {
    touch.IsDragging = true;
    // A list that starts to scroll takes the finger away from the button under it.
    if (touch.Pressed != touch.Dragged) {
      Send(touch.Pressed, event(PointerEventType::Exit));
      Send(std::exchange(touch.Pressed, nullptr), event(PointerEventType::Up));
    }
    Send(touch.Dragged, event(PointerEventType::DragBegin));
  }
  if (touch.IsDragging) Send(touch.Dragged, event(PointerEventType::Drag));

  if (touch.Pressed) {
    const Node* hit = HitTest(position);
    // Coming back inside sends nothing, but leaving once more sends another Exit.
    const bool wasInside = std::exchange(touch.IsInside, hit && hit->IsInside(*touch.Pressed));
    if (wasInside && !touch.IsInside) Send(touch.Pressed, event(PointerEventType::Exit));
  }
}

void Input::Release(int fingerId, bool mayClick) {
  const auto found = std::ranges::find(_touches, fingerId, &Touch::FingerId);
  if (found == _touches.end()) return;
  // A copy, because the entry is erased before the handlers run.
  const Touch touch = *found;
  _touches.erase(found);

  // An Up brings no position, so this tests where the last Down or Move left the finger.
  const auto stillReaches = [&] { return touch.Pressed && PressTargetAt(touch.Position) == touch.Pressed.Get(); };
  const auto event = [&](PointerEventType type) { return PointerEvent{type, fingerId, touch.Position}; };

  // A handler that acts on Up learns from the Exit that this release is no tap.
  const bool isTap = mayClick && touch.CanClick && stillReaches();
  if (!isTap && touch.IsInside) Send(touch.Pressed, event(PointerEventType::Exit));
  Send(touch.Pressed, event(PointerEventType::Up));
  // The Up handler may have covered, disabled or removed the node, so the test is repeated.
  if (isTap && stillReaches()) Send(touch.Pressed, event(PointerEventType::Click));
  if (touch.IsDragging) Send(touch.Dragged, event(PointerEventType::DragEnd));
}

}  // namespace lanternfall
