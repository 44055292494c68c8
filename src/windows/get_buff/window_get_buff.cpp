/*
 * Runs a fixed timeline of sounds, title and debuff list with no input from the player. Creation
 * starts the sequence and returns at once, and the sequence's completion refreshes the HUD and
 * closes the window.
 */
#include "windows/get_buff/window_get_buff.h"

#include "engine/templates/properties.h"
#include "engine/tween/tweens.h"
#include "framework/audio/music_manager.h"
#include "screens/common/fade_out_effect.h"
#include "screens/widgets/buff_icons.h"
#include "ui_framework/window_manager/view_deck.h"
#include "windows/player_info/window_player_info.h"

namespace lanternfall {

Task<> WindowGetBuff::OnCreate() {
  ShowBuff();
  return {};
}

void WindowGetBuff::ShowBuff() {
  constexpr float BurstTime = 1.3f;
  constexpr float TitleTime = 1.7f;
  constexpr float TitleDuration = 0.25f;
  constexpr float ReadingTime = 2;

  MusicManager::Instance().PlayOnceShotSound("汇聚起来");
  // The title's tween begins 1.7 seconds in, so it has to be shrunk now or it would be visible
  // before then.
  _title->SetScale(0);
  // Appended steps follow the latest end so far: the title finishes at 1.95 seconds, the list
  // appears then, and after 2 seconds of reading Finish runs at 3.95.
  Sequence(*this)
      .InsertCallback(BurstTime, [] { MusicManager::Instance().PlayOnceShotSound("邪恶爆开"); })
      .Insert(TitleTime, TweenScale(_title, 1, TitleDuration).SetEase(Ease::OutBack))
      .AppendCallback([this] { ListCurrentBuffs<BuffCom>(*_buffList); })
      .AppendInterval(ReadingTime)
      .OnComplete([this] { Finish(); });
}

void WindowGetBuff::Finish() {
  FadeOutEffect(*_effect);
  // The HUD may not be open, in which case there is nothing to refresh.
  if (const auto hud = ViewDeck::GetUI<WindowPlayerInfo>()) hud->RefreshDebuff();
  CloseWindowAnim();
}

void WindowGetBuff::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("title", _title);
  properties.Field("buffList", _buffList);
  properties.Field("effect", _effect);
}

}  // namespace lanternfall
