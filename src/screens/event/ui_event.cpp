/*
 * Fills the wayside event's panel from the level manager when it is shown: title and description
 * first, then one pooled button for each option, then the music. After a choice,
 * RefreshCompleteInfo swaps the description for the outcome and the options for a lone exit. Both
 * ways go through RefreshOptions, which recycles the old buttons before it takes new ones.
 */
#include "screens/event/ui_event.h"

#include "data/tables/tb_helper.h"
#include "engine/core/lists.h"
#include "engine/templates/properties.h"
#include "framework/pools/pool_manager.h"
#include "screens/common/node_screen.h"
#include "screens/event/event_com.h"

namespace lanternfall {

void UIEvent::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("title", _title);
  properties.Field("contentTypewriter", _contentTypewriter);
  properties.Field("btnList", _btnList);
}

void UIEvent::OnShow() {
  RefreshInfo();
  RefreshOptions(LevelManager::Instance().GetActiveEventOptions());
  PlayRouteMusic();
}

// A node without an event keeps the template's words.
void UIEvent::RefreshInfo() {
  const int eventId = LevelManager::Instance().GetActiveEventId();
  if (eventId == LevelManager::NoEvent) return;
  _contentTypewriter->ShowText(TBHelper::GetEventDesc(eventId));
  _title->SetText(TBHelper::GetEventTitile(eventId));
}

void UIEvent::RefreshOptions(const std::vector<NewRouteEventOptionInfo>& options) {
  RecycleAll(_options);
  for (int index = 0; index < CountOf(options); ++index) {
    _options.emplace_back(PoolManager::Instance().GetUIObj<EventCom>(EventCom::Path, _btnList,
                                                                     {.Index = index, .OptionInfo = options[index]}));
  }
}

// The title stays as it was; only the text and the buttons change.
void UIEvent::RefreshCompleteInfo(const std::string& completeDesc) {
  _contentTypewriter->ShowText(completeDesc);
  RefreshOptions({NewRouteEventOptionInfo::StandardExit()});
}

}  // namespace lanternfall
