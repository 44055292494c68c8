/*
 * Draws one node of the route map from its data and turns a tap on it into a walk, an entry or a
 * refusal. Init notes where the marker rests, hooks the click and the reveal event and paints
 * everything through RefreshInfo. The pictures are chosen from the entry by IsSeen and
 * IsTickedOff, and RefreshInfo then hands over to RefreshMarks. After a move the map screen calls
 * RefreshRouteState instead, which replaces the data and redraws marks and marker but leaves the
 * pictures alone.
 */
#include "screens/route/new_route_node.h"

#include "data/display/common_setting.h"
#include "data/display/sprite_manager.h"
#include "engine/templates/properties.h"
#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"
#include "run/level_manager.h"
#include "screens/common/motions.h"
#include "screens/common/refusal.h"
#include "screens/route/node_entry.h"
#include "screens/route/normal_trigger_effect.h"
#include "screens/route/ui_new_select_route.h"
#include "ui_framework/window_manager/view_deck.h"

namespace lanternfall {
namespace {

// The old tweens die and the scale returns to 1 first, so repeated refreshes neither stack pulses
// nor start one from a half-grown size. With isPulsing false the part is left still at its normal
// size.
void RestartPulse(NodeRef part, bool isPulsing, float scale, float seconds) {
  KillTweens(part);
  part->SetScale(1);
  if (isPulsing) Pulse(part, scale, seconds);
}

void ShowRouteMark(Node& mark, bool isShown, float pulseScale, float seconds) {
  mark.SetActive(isShown);
  RestartPulse(mark, isShown, pulseScale, seconds);
}

}  // namespace

void NewRouteNode::Describe(Properties& properties) {
  properties.Field("newRouteNode", _newRouteNode);
  properties.Field("frontPaper", _frontPaper);
  properties.Field("qualityImg", _qualityImg);
  properties.Field("imgBk", _imgBk);
  properties.Field("img", _img);
  properties.Field("newSign", _newSign);
  properties.Field("extraRewardSign", _extraRewardSign);
  properties.Field("arriveSign", _arriveSign);
  properties.Field("effect", _effect);
  properties.Value("unseenTint", _unseenTint);
}

void NewRouteNode::Init() {
  // Must be read before RefreshInfo, which ends in ResetArriveSign and writes this value back to
  // the marker.
  _arriveSignOriginalPos = _arriveSign->Position();
  _newRouteNode->OnClick.Add(this, &NewRouteNode::HandleClick);
  Subscribe<NewRouteNodeInfoRevealedArgs>(this, &NewRouteNode::OnInfoRevealed);
  RefreshInfo();
}

void NewRouteNode::Clear() {
  _newRouteNode->OnClick.Clear();
  SafeUnsubscribe<NewRouteNodeInfoRevealedArgs>(this, &NewRouteNode::OnInfoRevealed);
  // Left in mid-bob, the marker would take that for its place in the next use.
  if (HasData()) ResetArriveSign();
  UIWidgets::Clear();
}

void NewRouteNode::HandleClick() {
  // A copy, because MoveToNode comes back through RefreshRouteState and overwrites Data() while
  // this call is still running.
  const NewRouteNodeEntry entry = Data().Entry;
  if (!LevelManager::Instance().IsNewRouteNodeSelectable(entry.NodeId)) {
    PlayRefusalSound();
  } else if (entry.IsStart || (entry.IsCompleted && !IsNewRouteRepeatableNode(entry.NodeType))) {
    // The start node and finished nodes of a type that cannot be repeated are only walked to. A
    // finished node of a repeatable type falls through to the last branch and is entered again.
    ViewDeck::GetUI<UINewSelectRoute>()->MoveToNode(entry.NodeId);
  } else {
    EnterRouteNode(entry.NodeId, entry.NodeType);
  }
}

void NewRouteNode::OnInfoRevealed(const NewRouteNodeInfoRevealedArgs& args) {
  // Each node on the map listens to the same event, so all but the one it names must ignore it.
  if (args.NodeId != NodeId()) return;
  // Set before the redraw, since IsSeen reads it to choose between the unknown pictures and the
  // real ones.
  Data().Entry.IsInfoRevealed = true;
  RefreshInfo();
  NormalTriggerEffectUtility::SpawnAt(*this, args.ItemId);
}

// Pictures

bool NewRouteNode::IsTickedOff() const {
  // Completed chests are not counted here: IconSprite gives them an empty chest, and they keep the
  // frame of their type.
  const NodeType type = Data().Entry.NodeType;
  return Data().Entry.IsCompleted &&
         (type == NodeType::NormalBattle || type == NodeType::SpecialBattle || type == NodeType::Event);
}

// The order of the tests decides. The start node has its own icon whether seen or not, and an
// unseen boss slips past the unknown icon to show its real one. A completed chest that has been
// seen stops at the empty chest.
const Sprite* NewRouteNode::IconSprite() const {
  const NewRouteNodeEntry& entry = Data().Entry;
  const SpriteManager& sprites = SpriteManager::Instance();
  LevelManager& level = LevelManager::Instance();
  if (entry.IsStart) return sprites.GetNewNodeInitSprite();
  if (!IsSeen() && !entry.IsBoss) return sprites.GetNewNodeUnknownSprite();
  if (entry.IsCompleted && entry.NodeType == NodeType::Chest) return sprites.GetNewNodeChestEmptySprite();
  if (IsTickedOff()) return sprites.GetNewNodeCompleteSignSprite();
  if (entry.NodeType != NodeType::Boss)
    return sprites.GetNewNodeSpriteByType(entry.NodeType, level.CurrentBossId(), -1);
  return sprites.GetNewNodeSpriteByType(entry.NodeType, level.GetCurrentBossIdForRouteNode(),
                                        level.CurrentBossNodeSpriteMapId());
}

const Sprite* NewRouteNode::FrameSprite() const {
  const SpriteManager& sprites = SpriteManager::Instance();
  if (!IsSeen()) return sprites.GetNewNodeUnknownQualitySprite();
  if (Data().Entry.IsStart) return sprites.GetNewNodeInitQualitySprite();
  if (IsTickedOff()) return sprites.GetNewNodeCompleteSignQualitySprite();
  return sprites.GetNewNodeQualitySpriteByType(Data().Entry.NodeType);
}

// The later assignment wins: the start colour beats the completed colour, which beats the colour
// of the type. Text that does not parse as a colour gives white.
Color NewRouteNode::EffectColor() const {
  std::string_view color = CommonSetting::NodeTypeToColor().GetOr(Data().Entry.NodeType);
  if (IsTickedOff()) color = CommonSetting::NodeCompleteColor;
  if (Data().Entry.IsStart) color = CommonSetting::NodeInitialColor;
  return Color::Parse(color).value_or(colors::White);
}

void NewRouteNode::RefreshInfo() {
  _img->SetSprite(IconSprite());
  _imgBk->SetSprite(_img->GetSprite());
  // A boss node is built from its own prefab, whose frame and paper are left as they are.
  if (!Data().Entry.IsBoss) {
    _qualityImg->SetSprite(FrameSprite());
    // The scrap is drawn at random on each call, so the button below copies sprite and tint from
    // the paper; a second draw could give it a different scrap.
    _frontPaper->SetSprite(SpriteManager::Instance().GetRandomNodePaperSprite());
    _frontPaper->SetColor(IsSeen() ? colors::White : _unseenTint);
    _newRouteNode->SetSprite(_frontPaper->GetSprite());
    _newRouteNode->SetColor(_frontPaper->GetColor());
  }
  _effect->SetStartColor(EffectColor());
  RefreshMarks();

  ResetArriveSign();
  // PlayArriveSign may have shrunk the marker to 0, and without this it would stay invisible when
  // switched on.
  _arriveSign->SetScale(1);
  _arriveSign->SetActive(Data().IsCurrent);
  if (Data().IsCurrent) BobArriveSign();
}

// Marks

void NewRouteNode::RefreshRouteState(const NewRouteNodeData& state, bool refreshArriveSign) {
  Data() = state;
  RefreshMarks();
  if (refreshArriveSign) PlayArriveSign(state.IsCurrent);
}

// A mark shows only on a node that is seen and not yet completed. The start node never gets the
// new sign, but it may carry the extra reward sign.
void NewRouteNode::RefreshMarks() {
  const NewRouteNodeEntry& entry = Data().Entry;
  const bool isAhead = IsSeen() && !entry.IsCompleted;
  RefreshPulseAnimation();
  ShowRouteMark(*_newSign, isAhead && !entry.IsStart, 1.15f, 0.45f);
  ShowRouteMark(*_extraRewardSign, isAhead && entry.HasExtraReward, 0.9f, 0.5f);
}

void NewRouteNode::RefreshPulseAnimation() {
  // Both images hold the same sprite, so they must restart together with the same size and time or
  // they would drift apart.
  for (const Handle<Image>& icon : {_img, _imgBk}) RestartPulse(icon, Data().IsSelectable, 1.2f, 0.9f);
  if (Data().IsSelectable) {
    _effect->Play();
  } else {
    _effect->Stop();
  }
}

void NewRouteNode::ResetArriveSign() {
  // Killed before the position is set, or a running bob would carry the marker off again.
  KillTweens(_arriveSign);
  _arriveSign->SetPosition(_arriveSignOriginalPos);
}

void NewRouteNode::BobArriveSign() { Bob(_arriveSign, 5, 1.3f); }

void NewRouteNode::PlayArriveSign(bool isArrive) {
  ResetArriveSign();
  if (isArrive) {
    _arriveSign->SetActive(true);
    PopIn(_arriveSign, 0.25f);
    BobArriveSign();
  } else {
    // The marker is switched off only when the shrink ends, otherwise its 0.2 seconds would not be
    // seen.
    TweenScale(_arriveSign, 0, 0.2f).SetEase(Ease::InBack).OnComplete([this] { _arriveSign->SetActive(false); });
  }
}

}  // namespace lanternfall
