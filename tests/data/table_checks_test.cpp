// Tables that parse but hold what the game cannot use stop the launch, as a damaged file does.

#include <algorithm>
#include <functional>

#include "data/record_json.h"
#include "data_fixture.h"

namespace lanternfall {
namespace {

using testing::AllOf;
using testing::HasSubstr;

using Edit = std::function<void(RecordJson& rows)>;

// Gives a reference into `rows`, so an edit made through it changes the array that is dumped
// later. The first row whose `key` equals `value` wins, and a row that lacks `key` makes `at`
// throw.
RecordJson& RowWith(RecordJson& rows, const char* key, int value) {
  for (RecordJson& row : rows) {
    if (row.at(key) == value) return row;
  }
  // An edit aimed at a row the shipped table does not have stops the test here, instead of leaving
  // the table undamaged.
  throw std::out_of_range(fmt::format("no row with {} {}", key, value));
}

class TableChecks : public EngineTest {
 protected:
  // Initializes the table manager on the shipped tables with one file edited, and gives its error.
  std::string LaunchWith(const std::string& file, const Edit& edit) {
    const std::string path = "Tables/" + file + ".json";
    const std::string shipped = Resources::Current().Read(path);
    RecordJson rows = RecordJson::parse(shipped);
    edit(rows);
    PutResource(path, rows.dump());

    // Stays empty when `Initialize` does not throw, and the null check below then reports that the
    // damage went unnoticed.
    std::string error;
    try {
      TBManager().Initialize();
    } catch (const TableFormatException& failure) {
      error = failure.what();
    }
    EXPECT_EQ(TBManager::Tables(), nullptr);
    EXPECT_EQ(TBManager::LoadError(), error);
    // The next case must start from the shipped text, or its launch would meet two damaged tables
    // and could fail on the wrong one.
    PutResource(path, shipped);
    return error;
  }
};

TEST_F(TableChecks, TheShippedTablesPass) {
  TBManager().Initialize();
  EXPECT_NE(TBManager::Tables(), nullptr);
}

TEST_F(TableChecks, WhatTheGameCannotUseIsNamedByTableRowAndField) {
  const struct {
    const char* File;
    Edit Damage;
    // Fragments that must each occur in the error. An open one such as `NodeInfo[` leaves the
    // index free.
    std::vector<const char*> Says;
  } cases[] = {
      {"tbitem",
       [](RecordJson& rows) { RowWith(rows, "ID", 11001)["Icon"] = 999999; },
       {"tbitem.json", "（键 11001），字段 Icon：tbicon.json 中没有键 999999"}},
      {"tbcommonsetting",
       [](RecordJson& rows) { rows.erase(std::ranges::find(rows, RowWith(rows, "ID", 12))); },
       {"tbcommonsetting.json", "缺少键为 12 的记录"}},
      {"tbshop",
       [](RecordJson& rows) { RowWith(rows, "MapFloor", 2)["RelicInfo"] = RecordJson::array(); },
       {"tbshop.json", "（键 2），字段 RelicInfo：是空的"}},
      {"tbbuff",
       [](RecordJson& rows) { rows[1]["BuffWeight"] = -5; },
       {"tbbuff.json", "第 2 条记录", "字段 BuffWeight：-5 是负数"}},
      {"tbinitialreward",
       [](RecordJson& rows) {
         // One pair inside the outer array, so the wrong id sits at index 0 and the message names
         // `RelicReward[0]`.
         RowWith(rows, "ID", 2)["RelicReward"] = {{12001, 1}};
       },
       {"tbinitialreward.json", "字段 RelicReward[0]：12001 不是遗物"}},
      {"tblevel", [](RecordJson& rows) { rows[0]["Height"] = 0; }, {"tblevel.json", "字段 Height"}},
      {"tbnewfloor",
       [](RecordJson& rows) {
         for (RecordJson& entry : RowWith(rows, "MapFloor", 3)["NodeInfo"]) {
           // Raises each entry of this kind, so the fault is met whichever of them is checked
           // first.
           if (entry["type"] == static_cast<int>(NodeType::SpecialBattle)) entry["maxDifficulty"] = 999;
         }
       },
       {"tbnewfloor.json", "（键 3），字段 NodeInfo[", "类型 2 的战斗难度"}},
      {"tbdialogueoption",
       [](RecordJson& rows) { rows[0]["NextNodeId"] = 424242; },
       {"tbdialogueoption.json", "第 1 条记录", "字段 NextNodeId：tbdialogue.json 中没有键"}},
      {"tbendlessmapfloor",
       [](RecordJson& rows) { rows.back()["MaxFloor"] = 100; },
       {"tbendlessmapfloor.json", "无尽第 101 层不在任何记录"}},
      {"tbendlesstrial",
       [](RecordJson& rows) {
         for (RecordJson& row : rows) {
           // A `MaxFloor` of -1 means no upper end. Closing such bands at 200 makes 201 the first
           // floor without a trial of Level 1.
           if (row["Level"] == 1 && row["MaxFloor"] == -1) row["MaxFloor"] = 200;
         }
       },
       {"tbendlesstrial.json", "无尽第 201 层没有 Level 为 1 的考验"}},
  };
  for (const auto& damaged : cases) {
    SCOPED_TRACE(damaged.File);
    const std::string error = LaunchWith(damaged.File, damaged.Damage);
    for (const char* part : damaged.Says) EXPECT_THAT(error, HasSubstr(part));
  }
}

}  // namespace
}  // namespace lanternfall
