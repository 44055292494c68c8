#pragma once

#include <string_view>

#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "run/events/event_trade.h"
#include "run/run_types.h"
#include "ui_framework/widgets/ui_widgets.h"

namespace lanternfall {

// One side of an event's trade: an icon with its count, which a tap explains.
class EventSide final : public Component {
 public:
  void Show(const EventTrade::Side& side);

  void Describe(Properties& properties) override;

 private:
  void OnCreated() override { _btn->OnClick.Add(this, &EventSide::OnClick); }
  void OnClick() const;

  Handle<Button> _btn;
  Handle<Image> _spriteBk;
  Handle<Image> _sprite;
  Handle<Text> _num;
  int _itemId = 0;
};

struct EventComData : UIData {
  int Index = 0;
  NewRouteEventOptionInfo OptionInfo;
};

// One choice of an event, with what it gives and, for a trade, what it takes.
class EventCom final : public UIWidgets<EventComData> {
 public:
  static constexpr std::string_view Path = "Prefabs/UI/PanelLayer/UIEvent/EventCom";

  void Describe(Properties& properties) override;

 private:
  void OnCreated() override { _eventBtn->OnClick.Add(this, &EventCom::OnEventBtnClick); }
  void Init() override;
  void OnEventBtnClick();

  // Empty for an exit.
  EventTrade GetEventInfo() const;
  void RefreshDisplayInfo();
  bool IsGetCoinEventOption() const;
  void CreateCoinEffectIfNeeded() const;

  Handle<Text> _eventText;
  Handle<Text> _eventEffectText;
  Handle<Text> _eventIndex;
  Handle<Button> _eventBtn;
  Handle<EventSide> _infoCom;
  Handle<Node> _replaceCom;
  Handle<EventSide> _replace1;
  Handle<EventSide> _replace2;
};

}  // namespace lanternfall
