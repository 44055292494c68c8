/*
 * Checks that texts fit their boxes and that the font has their glyphs, in two ways. The table
 * tests build a UI template on its own and push whole columns of game text through a named text
 * node, which reaches lines that a playthrough might not show. The gallery tests stage a finished
 * scene and check what is active in it. Both end in ExpectReadable.
 */
#include "data/tables/tb_helper.h"
#include "engine/text/text.h"
#include "play/play_test.h"
#include "playtest/gallery/gallery.h"

namespace lanternfall {
namespace {

using Lines = std::vector<std::string>;

// Every text in those columns of a table.
template <class Rows, class... Columns>
Lines TextsOf(const Rows& table, Columns... columns) {
  Lines lines;
  // Expands to one push per column, so two rows with two columns give four lines, row by row. A
  // column may be a member pointer or any callable that takes the row.
  for (const auto& row : table.DataList()) (lines.push_back(std::invoke(columns, row)), ...);
  return lines;
}

// Uses expectations rather than assertions, so one run reports all the lines that do not fit and
// not just the first.
void ExpectReadable(const Text& text) {
  EXPECT_FALSE(text.Overflows()) << text.GetNode().Name() << ": " << text.GetText();
  EXPECT_FALSE(text.LacksGlyph()) << text.GetNode().Name() << ": " << text.GetText();
}

class TableTexts : public PlayTest {
 protected:
  // Tries each line in every text of that name in a template under Prefabs/UI.
  static void ExpectFit(const std::string& path, std::string_view name, const Lines& lines) {
    SCOPED_TRACE(path);
    // The tree owns the texts collected below, so it has to live until the last line is tried.
    const std::unique_ptr<Node> root = Templates::Build("Prefabs/UI/" + path);
    std::vector<Text*> texts = root->GetComponentsInChildren<Text>();
    // Several nodes may share the name; those that do are all kept and tried with the full list.
    std::erase_if(texts, [&](const Text* text) { return text->GetNode().Name() != name; });
    // A renamed node would otherwise leave nothing to check and let the test pass.
    EXPECT_FALSE(texts.empty()) << name;
    for (Text* text : texts) {
      // The width has to be set in the template, as a text without one has no limit to overflow.
      EXPECT_GT(text->GetNode().LocalRect().Size().x, 0) << name << " has no width to keep to";
      for (const std::string& line : lines) {
        text->SetText(line);
        ExpectReadable(*text);
      }
    }
  }
};

TEST_F(TableTexts, ItemsFitInBothForms) {
  const Lines names = TextsOf(TBHelper::TBItem(), &TB_Item::Name);
  // Base and upgraded descriptions share one box, so both columns go into the same list.
  const Lines descriptions = TextsOf(TBHelper::TBItem(), &TB_Item::Desc, &TB_Item::UpgradeDesc);
  for (const char* window : {"WindowItemInfo", "WindowPurchase", "WindowSpoils"}) {
    // The window's name is both folder and file, as in WindowLayer/WindowSpoils/WindowSpoils.
    const std::string path = fmt::format("WindowLayer/{0}/{0}", window);
    ExpectFit(path, "itemName", names);
    ExpectFit(path, "itemDesc", descriptions);
  }
  ExpectFit("WindowLayer/WindowSelectRelic/WindowSelectRelic", "relicName", names);
  ExpectFit("WindowLayer/WindowSelectRelic/WindowSelectRelic", "itemDesc", descriptions);
  ExpectFit("PanelLayer/UIRelicUpgrade/UIRelicUpgrade", "relicName", names);
  ExpectFit("PanelLayer/UIRelicUpgrade/UIRelicUpgrade", "relicDesc", descriptions);
  ExpectFit("PanelLayer/UIInitialReward/UIInitialReward", "optionName", names);
  ExpectFit("WindowLayer/WindowShowExpReward/ExpRewardBtn", "rewardName", names);
}

TEST_F(TableTexts, DebuffsAndBossesFit) {
  ExpectFit("WindowLayer/WindowBuffInfo/WindowBuffInfo", "Title", TextsOf(TBHelper::TBBuff(), &TB_Buff::BuffName));
  ExpectFit("WindowLayer/WindowBuffInfo/WindowBuffInfo", "buffDesc",
            TextsOf(TBHelper::TBBuff(), &TB_Buff::BuffDesc, &TB_Buff::UpgradeBuffDesc));
  ExpectFit("WindowLayer/WindowBossInfo/WindowBossInfo", "Title", TextsOf(TBHelper::TBBoss(), &TB_BOSS::Name));
  ExpectFit("WindowLayer/WindowBossInfo/WindowBossInfo", "bossDesc", TextsOf(TBHelper::TBBoss(), &TB_BOSS::Desc));
  for (const int bossId : TBHelper::GetBossIds()) {
    // Opening speeches are fetched boss by boss, as a ready list of lines, instead of from a table
    // column.
    ExpectFit("WindowLayer/WindowPlayerInfo/WindowPlayerInfo", "bossDialogContent", TBHelper::GetBossInitSpeek(bossId));
  }
}

TEST_F(TableTexts, EventsAndDialogueFit) {
  const Lines titles = TextsOf(TBHelper::TBEvent(), &TB_Event::Titile);
  const auto& options = TBHelper::TBEventOption();
  ExpectFit("PanelLayer/UIEvent/UIEvent", "title", titles);
  // Event titles also appear as rewards, on a button with a box of its own.
  ExpectFit("WindowLayer/WindowShowExpReward/ExpRewardBtn", "rewardName", titles);
  ExpectFit("PanelLayer/UIEvent/UIEvent", "contentTypewriter", TextsOf(TBHelper::TBEvent(), &TB_Event::Desc));
  // The reply to a chosen option is written into the same text as the event's description, so it
  // must fit there too.
  ExpectFit("PanelLayer/UIEvent/UIEvent", "contentTypewriter", TextsOf(options, &TB_EventOption::SelectedDesc));
  ExpectFit("PanelLayer/UIEvent/EventCom", "eventText", TextsOf(options, &TB_EventOption::Text));
  ExpectFit("PanelLayer/UIEvent/EventCom", "eventEffectText", TextsOf(options, &TB_EventOption::EffectText));
  ExpectFit("PanelLayer/UIDialogue/UIDialogue", "npcNameText", TextsOf(TBHelper::TBNPC(), &TB_NPC::Name));
  ExpectFit("PanelLayer/UIDialogue/UIDialogue", "contentTypewriter",
            TextsOf(TBHelper::TBDialogue(), &TB_Dialogue::Content));
  ExpectFit("PanelLayer/UIDialogue/DialogueOptionBtn", "Label",
            TextsOf(TBHelper::TBDialogueOption(), &TB_DialogueOption::Text));
}

TEST_F(TableTexts, DifficultiesAndLevelRewardsFit) {
  const auto& levels = TBHelper::TBDifficultyLevel();
  ExpectFit("WindowLayer/WindowDifficultyLevel/WindowDifficultyLevel", "levelName",
            TextsOf(levels, [](const auto& level) { return "重绘层级：8." + level.Name; }));
  ExpectFit("WindowLayer/WindowDifficultyLevel/WindowDifficultyLevel", "levelDesc",
            TextsOf(levels, &TB_DifficultyLevel::Desc));
  ExpectFit("WindowLayer/WindowDifficultyLevel/EffectItem", "effectItem", TextsOf(levels, &TB_DifficultyLevel::Effect));
  ExpectFit("WindowLayer/WindowShowExpReward/WindowShowExpReward", "title",
            TextsOf(TBHelper::TBExperienceLevel(), &TB_ExperienceLevel::RewardDesc));
}

TEST_F(TableTexts, SufferingsAndTrialsFit) {
  // The row type is deduced from the table, so one body serves both kinds of suffering. It needs
  // only that the row has Name and Content.
  const auto expectFit = []<class Row>(const KeyTable<Row, int>& table) {
    ExpectFit("PanelLayer/UIEndlessSuffering/SufferingCom", "Name", TextsOf(table, &Row::Name));
    ExpectFit("PanelLayer/UIEndlessSuffering/SufferingCom", "Effect", TextsOf(table, &Row::Content));
  };
  expectFit(TBHelper::TBSuffering());
  expectFit(TBHelper::TBPurifySuffering());
  ExpectFit("WindowLayer/WindowEndlessTest/EndlessTestCom", "testTitle",
            TextsOf(TBHelper::TBEndlessTrial(), &TB_EndlessTrial::Desc));
}

class GalleryTexts : public PlayTest, public testing::WithParamInterface<GalleryScene> {};

TEST_P(GalleryTexts, Fit) {
  GetParam().Stage(_driver);
  // Scenes put texts in the world as well as on the canvas, so both trees are searched.
  for (Node* root : {&Scene::World(), &Scene::Canvas()}) {
    for (const Text* text : root->GetComponentsInChildren<Text>()) {
      // Hidden texts are skipped, as they may hold placeholder content that no player sees.
      if (text->IsActiveInScene()) ExpectReadable(*text);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Every, GalleryTexts, testing::ValuesIn(AllGalleryScenes()), [](const auto& scene) {
  std::string name = scene.param.Name;
  // GoogleTest allows only letters, digits and underscores in these names. Two scenes that differ
  // just in '-' and '_' would therefore clash.
  std::ranges::replace(name, '-', '_');
  return name;
});

}  // namespace
}  // namespace lanternfall
