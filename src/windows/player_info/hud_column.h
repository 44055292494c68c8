#pragma once

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"

namespace lanternfall {

// One of the HUD's two side lists, of relics or of debuffs, with the toggle that rolls it up.
class HudColumn final : public Component {
 public:
  Node& Content() const { return _list->Content(); }
  // After a change of the list: updates the count, and offers the toggle if there is more than one entry.
  void SetCount(int count);
  void Toggle() { SetCollapsed(!_isCollapsed); }
  // Unrolled, and without a toggle.
  void Reset();

  void Describe(Properties& properties) override;

 private:
  static constexpr float RollDuration = 0.5f;
  static constexpr float CountFadeDelay = 0.2f;
  static constexpr float CountFadeDuration = 0.3f;
  static constexpr Color InitPushBtnColor{0.81f, 0.81f, 0.81f, 1};
  static constexpr float FlashDuration = 0.3f;
  static constexpr int FlashPasses = 6;

  void SetCollapsed(bool isCollapsed);
  void SetRectBottom(float bottom);
  void PushBtnColorAnim() const;

  Handle<ScrollView> _list;
  Handle<Button> _pushBtn;
  Handle<Node> _pushImg;
  Handle<Text> _pushText;
  Handle<Text> _countText;
  Handle<CanvasGroup> _countCanvasGroup;
  bool _isCollapsed = false;
};

}  // namespace lanternfall
