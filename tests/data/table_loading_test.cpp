/*
 * Feeds small JSON texts through the table loader and reads the rows back through the getters. A
 * good text shows how values are converted and ordered; a bad one must throw, leave an error that
 * names the place, and leave no tables. The tables and the last error are static state shared by
 * the cases, so each case loads what it needs before it looks.
 */
#include "data/record_text.h"
#include "data/tables/common_values.h"
#include "data_fixture.h"

namespace lanternfall {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

using TableLoading = EngineTest;

TEST_F(TableLoading, ConvertsEachKindOfFieldAndKeepsFileOrder) {
  LoadOnlyTables({
      {"tbcommonsetting", R"([{"ID": 2.9, "Value1": -2.9, "Value2": 0.1, "Desc": "注", "Extra": null}])"},
      {"tbdialogueevent", R"({"z": {"EventId": 9, "EventType": 42}, "a": {"EventId": 1, "EventType": 2}})"},
      {"tbfloorbuff", R"([{"MapFloor": 1, "BuffInfo": [[3, 10, 99], [1, 60]]}])"},
      {"tbchest", R"([{"MapFloor": 1, "RewardCount": 2, "RewardInfo": [{"target": 99, "value": 5}]}])"},
  });

  // The `ID` 2.9 is cut to 2, so the row is found under key 2. In the same way -2.9 becomes -2,
  // toward zero and not down to -3. The unknown field `Extra` does no harm.
  const TB_CommonSetting& setting = TBHelper::TBCommonSetting()[2];
  EXPECT_EQ(setting.Value1, -2);
  EXPECT_EQ(setting.Value2, 0.1f);
  EXPECT_EQ(setting.Desc, "注");
  // The row under "z" comes first, as in the text; sorting by name would put "a" and its 2 here.
  EXPECT_EQ(TBHelper::TBDialogueEvent().DataList().at(0).EventType, static_cast<DialogueEventType>(42));
  // Pairs keep the order of the text, 3 before 1, and the third number of the first entry, 99, is
  // dropped.
  EXPECT_THAT(TBHelper::GetFloorBuffInfo(1), ElementsAre(Pair(3, 10), Pair(1, 60)));
  EXPECT_EQ(ToDiagnosticText(TBHelper::TBChest()[1]),
            "{ MapFloor:1,RewardCount:2,RewardInfo:[{ target:99,value:5,}],}");
  EXPECT_EQ(ToDiagnosticText(vector2{1.5f, 2}), "{ x:1.5,y:2,}");
}

TEST_F(TableLoading, AFileWithoutRowsGivesAnEmptyTable) {
  // Blank text and JSON values that hold no rows count as an empty table, unlike text that breaks
  // off halfway, which is a fault in the next test.
  for (const char* text : {"", " \n", "[]", "{}", "7", "\"text\"", "null"}) {
    LoadOnlyTables({{"tbicon", text}});
    EXPECT_TRUE(TBHelper::TBIcon().DataList().empty()) << text;
  }
}

TEST_F(TableLoading, AFaultNamesItsFileRowAndFieldAndLeavesNoTables) {
  // A key may span two fields: in the case with three rows, map 1 with floor 0 and map 1 with
  // floor 1 are distinct, and the third row is refused for repeating 1 and 0.
  const struct {
    const char* File;
    const char* Text;
    const char* Place;
  } faults[] = {
      {"tbicon", R"([{"ID": 1, "SpriteName": "a"}, {"ID": 2, "spriteName": "b"}])", "第 2 条记录，字段 SpriteName"},
      {"tbicon", R"([{"ID": "1", "SpriteName": "a"}])", "第 1 条记录，字段 ID"},
      {"tbicon", R"([{"ID": 1e10, "SpriteName": "a"}])", "字段 ID"},
      {"tbicon", R"([{"ID": 1, "SpriteName": null}])", "字段 SpriteName"},
      {"tbicon", R"([{"ID": 1, "SpriteName": "a"}, {"ID": 1, "SpriteName": "b"}])", "第 2 条记录，字段 ID"},
      {"tbicon", R"([[1, "a"]])", "第 1 条记录"},
      {"tbicon", "[\n{\"ID\": 1,", "line 2"},
      {"tbfloorbuff", R"([{"MapFloor": 1, "BuffInfo": [[1, 5], [1, 6]]}])", "BuffInfo[1]"},
      {"tbfloorbuff", R"([{"MapFloor": 1, "BuffInfo": [[1]]}])", "BuffInfo[0]"},
      {"tbchest", R"([{"MapFloor": 1, "RewardCount": 1, "RewardInfo": [{"Target": 2, "value": 1}]}])",
       "RewardInfo[0].target"},
      {"tbexperienceprogress", R"([{"MapId": 1, "MinFloorNumber": 0, "RequireRunCompleted": 1, "ProgressExp": 1}])",
       "RequireRunCompleted"},
      {"tbexperienceprogress",
       R"([{"MapId": 1, "MinFloorNumber": 0, "RequireRunCompleted": true, "ProgressExp": 1},
           {"MapId": 1, "MinFloorNumber": 1, "RequireRunCompleted": true, "ProgressExp": 1},
           {"MapId": 1, "MinFloorNumber": 0, "RequireRunCompleted": false, "ProgressExp": 2}])",
       "第 3 条记录"},
      {"tbendlessmapfloor", R"([{"Id": 1}])", "MinFloor"},
  };
  for (const auto& fault : faults) {
    SCOPED_TRACE(fault.Text);
    // A load that works clears the error of the case before and puts tables in place, so the null
    // check below shows that the failed load took them away.
    LoadOnlyTables({});
    EXPECT_EQ(TBManager::LoadError(), "");

    EXPECT_THROW(LoadOnlyTables({{fault.File, fault.Text}}), TableFormatException);
    EXPECT_THAT(TBManager::LoadError(), AllOf(HasSubstr(std::string(fault.File) + ".json"), HasSubstr(fault.Place)));
    EXPECT_EQ(TBManager::Tables(), nullptr);
    EXPECT_THROW(TBHelper::GetItemIds(), std::logic_error);
  }
}

TEST_F(TableLoading, AMissingFileFailsTheLoad) {
  const auto withoutShop = [](const std::string& file) {
    // The loader still asks for "tbshop", so the error must name that table and not the file the
    // reader tried.
    return TBManager::ReadShippedFile(file == "tbshop" ? "absent" : file);
  };
  EXPECT_THROW(TBManager::Load(withoutShop), TableFormatException);
  EXPECT_THAT(TBManager::LoadError(), HasSubstr("tbshop.json"));
}

TEST_F(TableLoading, TheManagerLoadsTheShippedTablesAndLeavesThemAfterShutdown) {
  // Replaces what an earlier case loaded with empty tables, so the boss ids at the end can only
  // come from `Initialize`.
  LoadOnlyTables({});
  TBManager manager;
  manager.Initialize();
  manager.Shutdown();
  EXPECT_THAT(TBHelper::GetBossIds(), ElementsAre(110001, 110002));
}

}  // namespace
}  // namespace lanternfall
