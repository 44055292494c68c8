/*
 * Declares the handbook's panel, whose state is the current tab, four pages indexed by it, and the
 * entries that fill them. The four button handlers meet in OnClickTab, which refuses taps during a
 * turn, while SetCurrTab can also be called from outside.
 */
#pragma once

#include <vector>

#include "ui_framework/widgets/widgets_base.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

class LevelBar;
class ScrollView;
// Naming the enum is enough here, as a scoped enum has int beneath it unless told otherwise.
enum class HandBookItemType;

struct UIHandBookData : UIData {};

// The book of everything that the player has met: four leaves, turned by their bookmarks.
class UIHandBook final : public UIComponent<UIHandBookData, PanelLayer> {
 public:
  // The order is that of the leaves from top to bottom; TabCount must stay last, since it sizes
  // _tabPages.
  enum Tab { Relic, Item, Debuff, Boss, TabCount };

  Tab CurrTab() const { return _currTab; }
  // Does not look at IsShowingAnim, so a caller has to check that first.
  void SetCurrTab(Tab tab);
  bool IsShowingAnim() const { return _isShowingAnim; }

  void Describe(Properties& properties) override;

 private:
  struct Page {
    Handle<Node> Bookmark;
    Handle<Node> Leaf;
    Handle<Node> Back;
    Handle<ScrollView> List;
  };

  static constexpr float OpenBookmarkY = -88;
  static constexpr float ClosedBookmarkY = -50;
  static constexpr float HalfTurnDuration = 0.2f;

  void DeclareButtons(ButtonBindings& buttons) override;
  void OnShow() override;
  void OnHide() override { RecycleAll(_entries); }

  void OnClickRelicBtn() { OnClickTab(Relic); }
  void OnClickItemBtn() { OnClickTab(Item); }
  void OnClickDebuffBtn() { OnClickTab(Debuff); }
  void OnClickBossBtn() { OnClickTab(Boss); }
  void OnClickTab(Tab tab);
  void OnClickExitBtn();

  void RefreshTab();
  void ChangePageAnim(int prevTab, int targetTab);
  void NextPageAnim(int prevTab, int targetTab);
  void PrevPageAnim(int targetTab);
  Sequence TurnLeaf(const Page& page, bool isOver);
  void ShowLeavesUpTo(int lastTab);

  void RefreshRelicTab();
  void RefreshItemTab();
  void RefreshDebuffTab();
  void RefreshBossTab();
  void FillPage(Tab tab, const std::vector<int>& ids, HandBookItemType type);
  void RefreshLevelState();

  Page _tabPages[TabCount];
  Handle<LevelBar> _levelBar;
  // Items and bosses share this list through their base type, so that one call recycles both.
  std::vector<Handle<WidgetsBase>> _entries;
  Tab _currTab = Relic;
  bool _isShowingAnim = false;
};

}  // namespace lanternfall
