#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/node.h"
#include "ui_framework/widgets/payload.h"

namespace lanternfall {

// The base of every pooled widget. A widget is in use from `InitWith` until it is cleared, which
// happens when it goes back to its pool and also whenever it is switched off.
class WidgetsBase : public Component {
 public:
  bool IsRecycled() const { return _isRecycled; }

  // Stores the payload and calls `Init`. The pool does this for the widgets that it hands out.
  virtual void InitWith(const Payload& data);
  // Drops the payload and ends the tweens and routines of everything in the widget. It may run twice,
  // and before any `Init`. An override calls its base's.
  virtual void Clear();
  // Returns the widget to the pool that it came from, unless it is there already or came from none.
  virtual void Recycle() { _returnToPool(); }

 protected:
  // The widget's own set-up for one use.
  virtual void Init() {}
  virtual void StorePayload(const Payload& /*data*/) {}

  void OnDisabled() override;

 private:
  friend class PoolManager;

  bool _isRecycled = false;
  // Not the same as recycled: hiding a panel clears its widgets before it returns them.
  bool _isInPool = false;
  std::string _poolPath;
  Action _returnToPool;
};

// Recycles the widget, if there still is one, and forgets it.
template <class Widget>
void RecycleAndForget(Handle<Widget>& widget) {
  if (const Handle<Widget> taken = std::exchange(widget, nullptr)) taken->Recycle();
}

template <class Widget>
void RecycleAll(std::vector<Handle<Widget>>& widgets) {
  for (Handle<Widget>& widget : std::exchange(widgets, {})) RecycleAndForget(widget);
}

}  // namespace lanternfall
