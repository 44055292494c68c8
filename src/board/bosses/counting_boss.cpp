/*
 * Counts player actions up to the target, broadcasting each change, then starts again from zero
 * and calls the derived class's Strike.
 */
#include "board/bosses/counting_boss.h"

#include "board/camera_manager.h"
#include "framework/audio/music_manager.h"
#include "framework/events/game_events.h"

namespace lanternfall {

void CountingBoss::OnPlayerAction() {
  SetActionCount(_actionCount + 1);
  if (_actionCount < _actionTarget) return;
  // With a target of 7, the seventh action broadcasts 7 and then 0 before the strike.
  SetActionCount(0);
  Strike();
}

void CountingBoss::Rumble(std::string_view sound) {
  CameraManager::Instance().ShakeCamera(ShakeDuration);
  MusicManager::Instance().PlayOnceShotSound(sound);
}

void CountingBoss::SetActionCount(int count, bool forceBroadcast) {
  // Init forces the broadcast, since a new boss already stands at 0 and would otherwise send none.
  if (count == _actionCount && !forceBroadcast) return;
  _actionCount = count;
  Broadcast<BossActionCountChangedArgs>(this, BossId(), count, _actionTarget);
}

}  // namespace lanternfall
