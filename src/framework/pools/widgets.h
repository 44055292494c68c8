#pragma once

#include "ui_framework/widgets/widgets_base.h"

namespace lanternfall {

// The base of the payloads of widgets in the world.
struct GameObjData : Data {};

// A pooled widget of the world. With `autoPush="true"` in its template it recycles itself
// `autoPushTime` seconds after each `InitWith`.
class SceneWidget : public WidgetsBase {
 public:
  void InitWith(const Payload& data) override;
  void Clear() override;
  void Describe(Properties& properties) override;

 private:
  void AutoRecycle() { Recycle(); }

  bool _isAutoPush = false;
  float _autoPushTime = 2;
};

// A scene widget whose payload is a T. Any other payload reaches it as none.
template <class T = GameObjData>
class Widgets : public SceneWidget, public PayloadHolder<T> {
 private:
  void StorePayload(const Payload& data) final { this->StoreData(data.As<T>()); }
};

}  // namespace lanternfall
