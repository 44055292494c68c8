/*
 * Lets the player change volumes, health display, tap input and bloom, and reach the community
 * links. Changes take effect at once, but they are stored at different times: the sliders only
 * alter the settings in memory until a click on the mask saves them, while a new health display
 * mode is saved on the spot. The Refresh methods read the stored state back, so the marks show
 * what is kept and not what was clicked.
 */
#include "windows/setting/window_setting.h"

#include "data/display/common_setting.h"
#include "data/save/save_manager.h"
#include "engine/core/device.h"
#include "engine/templates/properties.h"
#include "framework/audio/music_manager.h"
#include "framework/events/event_extensions.h"
#include "framework/events/payloads/setting_events.h"
#include "framework/util/platform_helper.h"
#include "services/post_processing_manager.h"
#include "ui_framework/window_manager/view_deck.h"

namespace lanternfall {
namespace {

// This refers to the settings that SaveManager holds, so assigning through it changes what the
// next save writes. SaveManager must already have its settings when this is called.
GameSettingData& Settings() { return *SaveManager::Instance().GameSettingData(); }
// The volume is a fraction of 1 and is rounded to a whole percentage: 0.456 becomes 45.6 and then
// 46%.
std::string VolumeLabel(float volume) { return fmt::format("{}%", RoundToInt(volume * 100)); }

}  // namespace

void WindowSetting::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("musicSlider", _musicSlider);
  properties.Field("soundSlider", _soundSlider);
  properties.Field("musicValue", _musicValue);
  properties.Field("soundValue", _soundValue);
  properties.Field("flatImg", _flatImg);
  properties.Field("compactImg", _compactImg);
  properties.Field("longPressFlagImg", _longPressFlagImg);
  properties.Field("clickMeaningSwitchImg", _clickMeaningSwitchImg);
  properties.Field("boomSetImg", _boomSetImg);
  properties.Field("communityCom", _communityCom);
  properties.Field("velmoraBtn", _velmoraBtn);
  properties.Field("groupBtn", _groupBtn);
}

void WindowSetting::DeclareButtons(ButtonBindings& buttons) {
  buttons.Add("@FlatBtn", &WindowSetting::OnClickFlatBtn);
  buttons.Add("@CompactBtn", &WindowSetting::OnClickCompactBtn);
  buttons.Add("@LongPressFlagBtn", &WindowSetting::OnClickLongPressFlagBtn);
  buttons.Add("@ClickMeaningSwitchBtn", &WindowSetting::OnClickClickMeaningSwitchBtn);
  buttons.Add("@BoomSetBtn", &WindowSetting::OnClickBoomSetBtn);
  buttons.Add("@VelmoraBtn", &WindowSetting::OnClickVelmoraBtn);
  buttons.Add("@QQGroupBtn", &WindowSetting::OnClickGroupBtn);
}

Task<> WindowSetting::OnCreate() {
  AddCustomEventListener(_mask, PointerEventType::Click, {this, &WindowSetting::OnMaskClick});
  _musicSlider->OnValueChanged.Add(this, &WindowSetting::OnMusicSliderValueChanged);
  _soundSlider->OnValueChanged.Add(this, &WindowSetting::OnSoundSliderValueChanged);
  ShowCommunityLinks();
  return {};
}

// A link that the community settings leave empty has no button. With neither, the slate closes up over their row.
void WindowSetting::ShowCommunityLinks() {
  const bool hasSite = !CommonSetting::GameOfficialWebsiteUrl().empty();
  const bool hasGroup = !CommonSetting::GameOfficialQQGroupId().empty();
  _velmoraBtn->SetActive(hasSite);
  _groupBtn->SetActive(hasGroup);
  // One link is enough to keep the row.
  if (hasSite || hasGroup) return;
  _communityCom->SetActive(false);
  // The height shrinks by that of the hidden row, so a slate of 600 with a row of 80 becomes 520.
  // This must run once for each window, as OnCreate does, because a second run would take the
  // height off again.
  _viewNode->SetSize(_viewNode->Size() - Vector2(0, _communityCom->Size().y));
}

void WindowSetting::OnShow() {
  RefreshInfo();
  OpenWindowAnim();
}

void WindowSetting::OnMaskClick() {
  // Dragging a slider may report many values, so they are written once, on closing, and not at
  // each step.
  SaveManager::Instance().SaveGameSettingData();
  CloseWindowAnim();
}

void WindowSetting::OnMusicSliderValueChanged(float volume) {
  // The new volume has to reach three places: the audio that is playing, the settings to be saved,
  // and the label.
  MusicManager::Instance().SetMusicVolume(volume);
  Settings().MusicVolume = volume;
  _musicValue->SetText(VolumeLabel(volume));
}

void WindowSetting::OnSoundSliderValueChanged(float volume) {
  MusicManager::Instance().SetSoundVolume(volume);
  Settings().SoundVolume = volume;
  _soundValue->SetText(VolumeLabel(volume));
}

void WindowSetting::SetHealthValueDisplayMode(HealthValueDisplayMode mode) {
  // The exchange stores the new mode and returns the old one. Clicking the mode that is already
  // set therefore neither saves nor broadcasts.
  if (std::exchange(Settings().HealthValueDisplayMode, mode) != mode) {
    SaveManager::Instance().SaveGameSettingData();
    // Listeners are told after the new mode is stored, so they can read it from the settings.
    Broadcast<HealthValueDisplayModeChangedArgs>(this);
  }
  RefreshHealthValueDisplayMode();
}

void WindowSetting::SetGridClickInputMode(GridClickInputMode mode) {
  SaveManager::Instance().SetGridClickInputMode(mode);
  RefreshGridClickInputMode();
}

void WindowSetting::OnClickBoomSetBtn() {
  SaveManager::Instance().SetBloomEnabled(!Settings().IsBloomEnabled);
  // The setting is read again after the change, so the effect follows the stored value.
  PostProcessingManager::Instance().SetBloomEnabled(Settings().IsBloomEnabled);
  RefreshBloomSetting();
}

void WindowSetting::OnClickVelmoraBtn() { Device::Current().OpenUrl(CommonSetting::GameOfficialWebsiteUrl()); }

void WindowSetting::OnClickGroupBtn() {
  // The group id is copied and not opened as a link, so the tip is what tells the player that the
  // click worked.
  CopyToClipboard(CommonSetting::GameOfficialQQGroupId());
  ViewDeck::ShowTip("已复制QQ群号到剪贴板");
}

void WindowSetting::RefreshInfo() {
  const MusicManager& audio = MusicManager::Instance();
  // The sliders start from the volumes the audio is using. The labels are set below as well, so
  // they do not depend on a slider reporting a change.
  _musicSlider->SetValue(audio.MusicVolume());
  _soundSlider->SetValue(audio.SoundVolume());
  _musicValue->SetText(VolumeLabel(audio.MusicVolume()));
  _soundValue->SetText(VolumeLabel(audio.SoundVolume()));
  RefreshHealthValueDisplayMode();
  RefreshGridClickInputMode();
  RefreshBloomSetting();
}

void WindowSetting::RefreshHealthValueDisplayMode() {
  // Each mark is compared with the stored mode on its own, so setting one clears the other.
  _flatImg->SetActive(Settings().HealthValueDisplayMode == HealthValueDisplayMode::Flat);
  _compactImg->SetActive(Settings().HealthValueDisplayMode == HealthValueDisplayMode::Compact);
}

void WindowSetting::RefreshGridClickInputMode() {
  _longPressFlagImg->SetActive(Settings().GridClickInputMode == GridClickInputMode::LongPressFlag);
  _clickMeaningSwitchImg->SetActive(Settings().GridClickInputMode == GridClickInputMode::ClickMeaningSwitch);
}

void WindowSetting::RefreshBloomSetting() { _boomSetImg->SetActive(Settings().IsBloomEnabled); }

}  // namespace lanternfall
