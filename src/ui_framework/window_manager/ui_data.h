#pragma once

#include <optional>
#include <string>
#include <typeinfo>

#include "engine/core/callback.h"
#include "engine/core/type_name.h"
#include "ui_framework/widgets/payload.h"
#include "ui_framework/window_manager/ui_layer.h"

namespace lanternfall {

// A panel, window or child UI class as a value.
class UIType {
 public:
  UIType(const std::type_info& type, const UILayer& layer) : _type(&type), _layer(&layer) {}

  template <class T>
  static UIType Of() {
    return {typeid(T), T::ClassLayer};
  }

  const std::string& Name() const { return TypeName(*_type); }
  const UILayer& Layer() const { return *_layer; }
  // Where the class's template lies by convention.
  std::string TemplatePath() const {
    return "Prefabs/UI/" + std::string(_layer->GetName()) + "/" + Name() + "/" + Name();
  }

  bool operator==(const UIType& other) const { return *_type == *other._type; }

 private:
  const std::type_info* _type;
  const UILayer* _layer;
};

// The base of the payloads of panels, windows and canvas widgets.
struct UIData : Data {
  // The panel that was current when this payload was last shown.
  std::optional<UIType> Sender;
};

using UIPayload = AnyRecord<UIData>;

enum class TransitionType { Door };

// A request to change screens behind a cover.
struct WindowTransitionData : UIData {
  TransitionType Type = TransitionType::Door;
  Action OnCovered;  // The moment to swap the panels.
  Action OnOpened;
};

}  // namespace lanternfall
