/*
 * Declares a window that offers two volume sliders and two either-or choices: how health values
 * are displayed and how a click on the grid is taken. The button handlers of a choice hold no
 * logic of their own. Each passes one enumerator to the setter that the pair shares, so whatever
 * must hold for both modes belongs in that setter. The window needs no input, as its data type
 * adds no fields.
 */
#pragma once

#include "data/save/game_setting_data.h"
#include "engine/text/text.h"
#include "engine/ui/slider.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct WindowSettingData : UIData {};

// The player's settings. Choices are written at once; the volumes when the window is closed.
class WindowSetting final : public UIComponent<WindowSettingData, WindowLayer> {
 public:
  void Describe(Properties& properties) override;

 private:
  void DeclareButtons(ButtonBindings& buttons) override;
  Task<> OnCreate() override;
  void OnShow() override;

  void OnMaskClick();
  void OnMusicSliderValueChanged(float volume);
  void OnSoundSliderValueChanged(float volume);
  // A further mode would need its own handler like these, with its own enumerator, and a binding
  // in DeclareButtons.
  void OnClickFlatBtn() { SetHealthValueDisplayMode(HealthValueDisplayMode::Flat); }
  void OnClickCompactBtn() { SetHealthValueDisplayMode(HealthValueDisplayMode::Compact); }
  void OnClickLongPressFlagBtn() { SetGridClickInputMode(GridClickInputMode::LongPressFlag); }
  void OnClickClickMeaningSwitchBtn() { SetGridClickInputMode(GridClickInputMode::ClickMeaningSwitch); }
  void OnClickBoomSetBtn();
  void OnClickVelmoraBtn();
  void OnClickGroupBtn();

  void SetHealthValueDisplayMode(HealthValueDisplayMode mode);
  void SetGridClickInputMode(GridClickInputMode mode);
  void ShowCommunityLinks();
  void RefreshInfo();
  void RefreshHealthValueDisplayMode();
  void RefreshGridClickInputMode();
  void RefreshBloomSetting();

  Handle<Slider> _musicSlider;
  Handle<Slider> _soundSlider;
  Handle<Text> _musicValue;
  Handle<Text> _soundValue;
  Handle<Node> _flatImg;
  Handle<Node> _compactImg;
  Handle<Node> _longPressFlagImg;
  Handle<Node> _clickMeaningSwitchImg;
  Handle<Node> _boomSetImg;
  Handle<Node> _communityCom;
  Handle<Node> _velmoraBtn;
  Handle<Node> _groupBtn;
};

}  // namespace lanternfall
