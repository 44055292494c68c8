#pragma once

#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "framework/audio/music_manager.h"
#include "run/level_manager.h"
#include "screens/common/motions.h"
#include "screens/common/screen_change.h"
#include "screens/route/ui_new_select_route.h"

// What the route map and the screens of its nodes do alike.
namespace lanternfall {

inline void PlayRouteMusic() { MusicManager::Instance().ChangeMusicAsync("选择们", 0.5f, 0.5f); }
inline void PlayConfirmSound() { MusicManager::Instance().PlayOnceShotSound("按钮点击_3"); }

// The slow tilt of the buttons under a haul.
inline void RockButton(NodeRef button) { Rock(button, 2 * RandomSign(), 10); }

// Once a haul has been taken.
inline void ShowEmptyNote(Node& note) {
  note.SetActive(true);
  PopIn(note, 0.3f);
}

// With nothing left to take, leaving is all there is to do, and it wears the lantern of a screen's main action.
inline void ShowLeaveAsMainAction(Node& button, bool isMain) {
  button.GetComponent<Image>()->SetSprite(Resources::Current().FindSprite(isMain ? "ButtonLantern" : "ButtonPaper"));
}

// Back to the map from a node that stays open. This is the save that keeps what was done there.
template <class Screen>
void LeaveRepeatableNode() {
  ChangeScreen<Screen, UINewSelectRoute>([] {
    LevelManager::Instance().SetContinueRunTarget(ContinueRunTarget::RouteMap);
    LevelManager::Instance().PersistSaveData();
  });
}

}  // namespace lanternfall
