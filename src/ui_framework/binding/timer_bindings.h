#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace lanternfall {

class UIBase;
class UITimer;

// Runs a UI object's declared timers, each from 0, from every bind to the next unbind.
class TimerBindings {
 public:
  // Asks the object to declare its timers.
  explicit TimerBindings(UIBase& ui);

  template <class Owner>
  void Add(float delay, void (Owner::*handler)(), bool isLoop = false) {
    _declared.push_back({delay, Action(static_cast<Owner*>(_ui), handler), isLoop});
  }

  void Bind();
  void Unbind();

 private:
  struct Declaration {
    float Delay;
    Action Handler;
    bool IsLoop;
  };

  UIBase* _ui;
  std::vector<Declaration> _declared;
  std::vector<std::shared_ptr<UITimer>> _running;
};

}  // namespace lanternfall
