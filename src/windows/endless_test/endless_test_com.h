#pragma once

#include "screens/widgets/ad_button.h"
#include "ui_framework/widgets/ui_widgets.h"

namespace lanternfall {

struct EndlessTestComData : UIData {
  int TrialId = 0;
  int Progress = 0;
  int MaxProgress = 0;
  int RewardCount = 0;
  bool IsNew = false;
  int SlotIndex = 0;
};

// One slot of the trials window: the goal, its progress and reward, and a video that completes it.
class EndlessTestCom final : public UIWidgets<EndlessTestComData> {
 public:
  static constexpr const char* Path = "Prefabs/UI/WindowLayer/WindowEndlessTest/EndlessTestCom";

  void Describe(Properties& properties) override;

 private:
  void OnCreated() override;
  void Init() override;

  void RefreshNewState(bool isNew);
  void InitCompleteTrialAdState();
  void OnClickRewardBtn();
  static bool HasActiveTrialSlot(int slotIndex, int trialId);

  Handle<Text> _testTitle;
  Handle<Text> _testPrograss;
  Handle<Image> _prograssBar;
  Handle<Text> _rewardCount;
  Handle<Button> _rewardBtn;
  Handle<AdButton> _adBtn;
  Handle<Node> _newImg;
};

}  // namespace lanternfall
