#pragma once

#include <string_view>

#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "run/route/route_map.h"
#include "ui_framework/widgets/ui_widgets.h"

namespace lanternfall {

struct NewRouteNodeInfoRevealedArgs;

struct NewRouteNodeData : UIData {
  NewRouteNodeEntry Entry;
  bool IsSelectable = false;
  bool IsCurrent = false;
};

// One node of the route map: a scrap of paper with an icon, its marks, and the firefly while the player stands on it.
class NewRouteNode final : public UIWidgets<NewRouteNodeData> {
 public:
  static constexpr std::string_view Path = "Prefabs/UI/PanelLayer/UINewSelectRoute/NewRouteNode";
  static constexpr std::string_view BossPath = "Prefabs/UI/PanelLayer/UINewSelectRoute/NewBossNode";

  int NodeId() const { return Data().Entry.NodeId; }
  // After a move, which changes the marks but not the pictures.
  void RefreshRouteState(const NewRouteNodeData& state, bool refreshArriveSign);

  void Clear() override;
  void Describe(Properties& properties) override;

 private:
  void Init() override;
  void HandleClick();
  void OnInfoRevealed(const NewRouteNodeInfoRevealedArgs& args);

  bool IsSeen() const { return Data().Entry.IsUnlocked || Data().Entry.IsInfoRevealed; }
  bool IsTickedOff() const;
  const Sprite* IconSprite() const;
  const Sprite* FrameSprite() const;
  Color EffectColor() const;

  void RefreshInfo();
  void RefreshMarks();
  void RefreshPulseAnimation();
  void ResetArriveSign();
  void BobArriveSign();
  void PlayArriveSign(bool isArrive);

  Handle<Button> _newRouteNode;
  Handle<Image> _frontPaper;
  Handle<Image> _qualityImg;
  Handle<Image> _imgBk;
  Handle<Image> _img;
  Handle<Node> _newSign;
  Handle<Node> _extraRewardSign;
  Handle<Node> _arriveSign;
  Handle<ParticleSystem> _effect;
  Color _unseenTint;
  Vector2 _arriveSignOriginalPos;
};

}  // namespace lanternfall
