#pragma once

#include <string>
#include <vector>

#include "engine/text/typewriter.h"
#include "run/run_types.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

class EventCom;

struct UIEventData : UIData {};

// A note by the wayside: a little scene, and the choices that it offers.
class UIEvent final : public UIComponent<UIEventData, PanelLayer> {
 public:
  // Tells how the choice turned out, and leaves only the way on.
  void RefreshCompleteInfo(const std::string& completeDesc);

  void Describe(Properties& properties) override;

 private:
  void OnShow() override;

  void RefreshInfo();
  void RefreshOptions(const std::vector<NewRouteEventOptionInfo>& options);

  Handle<Text> _title;
  Handle<Typewriter> _contentTypewriter;
  Handle<Node> _btnList;
  std::vector<Handle<EventCom>> _options;
};

}  // namespace lanternfall
