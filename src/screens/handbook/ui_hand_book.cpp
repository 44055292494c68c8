/*
 * Builds the handbook's four pages and turns its leaves. Showing the panel takes pooled entries
 * for every page, and hiding it gives them back. A bookmark leads through OnClickTab to
 * SetCurrTab, which moves the bookmarks and has ChangePageAnim turn each leaf between the old page
 * and the new. During a turn _isShowingAnim holds off further taps; at its end the leaves beyond
 * the current one are made transparent again.
 */
#include "screens/handbook/ui_hand_book.h"

#include "data/save/save_manager.h"
#include "data/tables/tb_helper.h"
#include "engine/templates/properties.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "framework/audio/music_manager.h"
#include "framework/pools/pool_manager.h"
#include "run/level_manager.h"
#include "screens/common/screen_change.h"
#include "screens/handbook/hand_book_entries.h"
#include "screens/main_menu/ui_main_menu.h"
#include "screens/widgets/level_bar.h"

namespace lanternfall {
namespace {

std::vector<int> ItemIdsByQuality(ItemType type) {
  std::vector<int> ids = TBHelper::GetItemIds();
  std::erase_if(ids, [type](int id) { return TBHelper::GetItemType(id) != type; });
  // The stable sort keeps items of equal quality in the order of the table.
  std::ranges::stable_sort(ids, {}, &TBHelper::GetItemQuality);
  return ids;
}

}  // namespace

void UIHandBook::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  // The rows must follow the order of the Tab enum, since the row's number is also the index into
  // _tabPages.
  constexpr std::string_view Names[TabCount][4] = {{"relicBtn", "relicImg", "relicImgBk", "relicContentList"},
                                                   {"itemBtn", "itemImg", "itemImgBk", "itemContentList"},
                                                   {"debuffBtn", "debuffImg", "debuffImgBk", "debuffContentList"},
                                                   {"bossBtn", "bossImg", "bossImgBk", "bossContentList"}};
  for (int tab = 0; tab < TabCount; ++tab) {
    properties.Field(Names[tab][0], _tabPages[tab].Bookmark);
    properties.Field(Names[tab][1], _tabPages[tab].Leaf);
    properties.Field(Names[tab][2], _tabPages[tab].Back);
    properties.Field(Names[tab][3], _tabPages[tab].List);
  }
  properties.Field("levelBar", _levelBar);
}

void UIHandBook::DeclareButtons(ButtonBindings& buttons) {
  buttons.Add("@RelicBtn", &UIHandBook::OnClickRelicBtn);
  buttons.Add("@ItemBtn", &UIHandBook::OnClickItemBtn);
  buttons.Add("@DebuffBtn", &UIHandBook::OnClickDebuffBtn);
  buttons.Add("@BossBtn", &UIHandBook::OnClickBossBtn);
  buttons.Add("@ExitBtn", &UIHandBook::OnClickExitBtn);
}

void UIHandBook::OnShow() {
  RefreshTab();
  RefreshRelicTab();
  RefreshItemTab();
  RefreshDebuffTab();
  RefreshBossTab();
  RefreshLevelState();
  // _currTab outlives hiding, so the book opens again at the page where it was left.
  ShowLeavesUpTo(_currTab);
}

void UIHandBook::OnClickExitBtn() { ChangeScreen<UIHandBook, UIMainMenu>(); }

void UIHandBook::OnClickTab(Tab tab) {
  if (_isShowingAnim) return;
  SetCurrTab(tab);
  // This plays even when the tapped tab is already open and no leaf turns.
  MusicManager::Instance().PlayOnceShotSound("翻书声_2");
}

void UIHandBook::SetCurrTab(Tab tab) {
  const Tab prevTab = std::exchange(_currTab, tab);
  if (prevTab == tab) return;
  RefreshTab();
  ChangePageAnim(prevTab, tab);
}

// Moves all four bookmarks, so the one that was open slides back as the new one slides out.
void UIHandBook::RefreshTab() {
  for (int tab = 0; tab < TabCount; ++tab)
    TweenY(_tabPages[tab].Bookmark, tab == _currTab ? OpenBookmarkY : ClosedBookmarkY, 0.2f);
}

// From Relic (0) to Boss (3) the leaves 0, 1 and 2 turn over; from 3 back to 1, leaf 2 and then
// leaf 1 return. The higher of the two tabs sets what must be visible, because the leaves in
// between are seen during the turn.
void UIHandBook::ChangePageAnim(int prevTab, int targetTab) {
  ShowLeavesUpTo(std::max(prevTab, targetTab));
  for (int tab = prevTab; tab < targetTab; ++tab) NextPageAnim(tab, tab + 1);
  for (int tab = prevTab - 1; tab >= targetTab; --tab) PrevPageAnim(tab);
}

void UIHandBook::NextPageAnim(int prevTab, int targetTab) {
  TurnLeaf(_tabPages[prevTab], true).AppendCallback([this, targetTab] {
    // The next leaf is raised only after the turn; sooner, it would cover the leaf that is still
    // turning.
    _tabPages[targetTab].Leaf->SetAsLastSibling();
  });
}

void UIHandBook::PrevPageAnim(int targetTab) {
  // A returning leaf is raised before it moves, as it must pass over the others. On a jump of
  // several pages the target is raised last and ends on top.
  _tabPages[targetTab].Leaf->SetAsLastSibling();
  TurnLeaf(_tabPages[targetTab], false);
}

// The leaf changes sides while it stands on edge.
Sequence UIHandBook::TurnLeaf(const Page& page, bool isOver) {
  // Turning over runs from 0 through -90 to -180 degrees, and turning back runs the same way in
  // reverse, with 0.2 seconds for each half.
  _isShowingAnim = true;
  return Sequence(*this)
      .Append(TweenRotation(page.Leaf, {0, -90, 0}, HalfTurnDuration).SetEase(Ease::Linear))
      .AppendCallback([back = page.Back, isOver] { back->SetActive(isOver); })
      .Append(TweenRotation(page.Leaf, {0, isOver ? -180 : 0, 0}, HalfTurnDuration).SetEase(Ease::Linear))
      .AppendCallback([this] {
        _isShowingAnim = false;
        // After a turn back the leaves past the current one are still visible from ChangePageAnim,
        // and this hides them.
        ShowLeavesUpTo(_currTab);
      });
}

// The later ones lie wholly under it, and each would be a screenful to draw.
void UIHandBook::ShowLeavesUpTo(int lastTab) {
  for (int tab = 0; tab < TabCount; ++tab) {
    // With Item (1) open, leaves 0 and 1 get an alpha of 1, and leaves 2 and 3 get 0. Earlier
    // leaves stay visible because they lie turned over.
    _tabPages[tab].Leaf->GetOrAddComponent<lanternfall::CanvasGroup>().SetAlpha(tab <= lastTab ? 1 : 0);
  }
}

void UIHandBook::RefreshRelicTab() { FillPage(Relic, ItemIdsByQuality(ItemType::Relic), HandBookItemType::Relic); }

void UIHandBook::RefreshItemTab() { FillPage(Item, ItemIdsByQuality(ItemType::Consumable), HandBookItemType::Item); }

void UIHandBook::RefreshDebuffTab() {
  std::vector<int> ids = TBHelper::GetBuffIds();
  std::ranges::stable_sort(ids, {}, &TBHelper::GetBuffDifficulty);
  FillPage(Debuff, ids, HandBookItemType::Debuff);
}

// Bosses keep the order of their table, and are a widget of another type, so they do not go
// through FillPage.
void UIHandBook::RefreshBossTab() {
  for (const int bossId : TBHelper::GetBossIds()) {
    _entries.emplace_back(PoolManager::Instance().GetUIObj<HandBookBoss>(
        HandBookBoss::Path, _tabPages[Boss].List->Content(), {.BossId = bossId}));
  }
}

// Each entry is also kept in _entries, from which OnHide recycles it; without that, every showing
// would add the same entries again.
void UIHandBook::FillPage(Tab tab, const std::vector<int>& ids, HandBookItemType type) {
  for (const int id : ids) {
    _entries.emplace_back(PoolManager::Instance().GetUIObj<HandBookItem>(
        HandBookItem::Path, _tabPages[tab].List->Content(), {.Id = id, .ItemType = type}));
  }
}

void UIHandBook::RefreshLevelState() {
  _levelBar->RefreshLevelState(LevelManager::Instance().CurrentExperienceLevel(),
                               SaveManager::Instance().GameSaveData()->ExperienceTotalExp);
}

}  // namespace lanternfall
