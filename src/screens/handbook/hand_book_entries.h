#pragma once

#include <string_view>

#include "engine/ui/button.h"
#include "ui_framework/widgets/ui_widgets.h"

namespace lanternfall {

// The parts that every entry of the handbook has. One that has not been met is a faint silhouette.
struct HandBookPicture {
  void Show(const Sprite* sprite, bool isMet, bool isAllowed = true) const;

  Handle<Button> Btn;
  Handle<Image> Img;
  Handle<Image> ImgBk;
  Handle<Node> UnknownImg;
};

enum class HandBookItemType { Relic, Item, Debuff };

struct HandBookItemData : UIData {
  int Id = 0;
  HandBookItemType ItemType = HandBookItemType::Relic;
};

// A relic, consumable or debuff in the handbook. It is locked until the account's level allows it.
class HandBookItem final : public UIWidgets<HandBookItemData> {
 public:
  static constexpr std::string_view Path = "Prefabs/UI/PanelLayer/UIHandBook/HandBookItem";

  void Describe(Properties& properties) override;

 private:
  void OnCreated() override { _picture.Btn->OnClick.Add(this, &HandBookItem::OnItemBtnClick); }
  void Init() override;
  void OnItemBtnClick();

  bool IsDebuff() const { return Data().ItemType == HandBookItemType::Debuff; }
  bool IsAllowed() const;
  bool IsMet() const;

  HandBookPicture _picture;
  Handle<Node> _lockImg;
};

struct HandBookBossData : UIData {
  int BossId = 0;
};

// A boss in the handbook.
class HandBookBoss final : public UIWidgets<HandBookBossData> {
 public:
  static constexpr std::string_view Path = "Prefabs/UI/PanelLayer/UIHandBook/HandBookBoss";

  void Describe(Properties& properties) override;

 private:
  void OnCreated() override { _picture.Btn->OnClick.Add(this, &HandBookBoss::OnBossBtnClick); }
  void Init() override;
  void OnBossBtnClick();
  bool IsMet() const;

  HandBookPicture _picture;
};

}  // namespace lanternfall
