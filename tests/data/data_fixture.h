#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/tables/tb_helper.h"
#include "data/tables/tb_manager.h"
#include "support/engine_test.h"

namespace lanternfall {

// Loads the given texts, by file name, and leaves every other table empty.
inline void LoadOnlyTables(const std::map<std::string, std::string>& texts) {
  TBManager::Load([&](const std::string& file) { return texts.contains(file) ? texts.at(file) : "[]"; });
}

// Starts with the tables that ship with the game, checked as at launch.
class ShippedTablesTest : public EngineTest {
 protected:
  ShippedTablesTest() { TBManager::Load(TBManager::ReadShippedFile, TBManager::Check::Content); }
};

}  // namespace lanternfall
