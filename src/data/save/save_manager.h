#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "data/save/account_records.h"
#include "data/save/game_setting_data.h"
#include "data/save/run_records.h"
#include "data/save/save_store.h"
#include "framework/core/singleton_manager.h"

namespace lanternfall {

// The names of the seven record files.
struct SaveName {
  static constexpr const char* NormalRun = "Save1";
  static constexpr const char* EndlessRun = "EndlessSaveData";
  static constexpr const char* NormalAds = "NormalAdRunSaveData";
  static constexpr const char* EndlessAds = "EndlessAdRunSaveData";
  static constexpr const char* Account = "GameSaveData";
  static constexpr const char* Handbook = "Handbook";
  static constexpr const char* Settings = "GameSettingData";
};

// Holds everything that the game persists. Callers change a record in place and then ask for it to be
// written. A record is never null, but a reload or a clear replaces it: fetch it again afterwards.
// Nothing here throws over a bad file or a full disk (see SaveStore); a write returns whether it worked.
class SaveManager final : public SingletonManager<SaveManager> {
 public:
  // `showTip` tells the player of a failed write.
  explicit SaveManager(SaveStore::TipPresenter showTip = {}) : _store(std::move(showTip)) {}

  void Initialize() override;

  std::shared_ptr<lanternfall::SaveData> SaveData() const { return _saveData; }
  std::shared_ptr<lanternfall::EndlessSaveData> EndlessSaveData() const { return _endlessSaveData; }
  std::shared_ptr<lanternfall::GameSaveData> GameSaveData() const { return _gameSaveData; }
  std::shared_ptr<lanternfall::HandbookData> HandbookData() const { return _handbookData; }
  std::shared_ptr<lanternfall::GameSettingData> GameSettingData() const { return _gameSettingData; }
  std::shared_ptr<AdRunSaveData> NormalAdRunSaveData() const { return _normalAdRunSaveData; }
  std::shared_ptr<AdRunSaveData> EndlessAdRunSaveData() const { return _endlessAdRunSaveData; }

  // Any record of the Saves folder. The normal run is written as `Save(*record, SaveName::NormalRun)`.
  template <class Record>
  std::optional<Record> Load(const std::string& name) {
    return _store.Read<Record>(InSaves(name));
  }
  template <class Record>
  bool Save(const Record& record, const std::string& name) {
    return _store.Write(InSaves(name), record);
  }

  // Runs
  void ReloadSaveData(const std::string& name = SaveName::NormalRun);
  void ReloadEndlessSaveData(const std::string& name = SaveName::EndlessRun);
  bool SaveEndlessSaveData(const std::string& name = SaveName::EndlessRun);
  void ClearRunSaveData(const std::string& name = SaveName::NormalRun);
  void ClearEndlessSaveData(const std::string& name = SaveName::EndlessRun);
  // For normal runs only: an endless record leaves RunSeed at 0.
  static bool HasUnfinishedRun(const lanternfall::SaveData& data);
  static bool HasUnfinishedRun(const lanternfall::EndlessSaveData&) = delete;

  // The account
  void ReloadGameSaveData(const std::string& name = SaveName::Account);
  bool SaveGameSaveData(const std::string& name = SaveName::Account);
  // Deletes the files of a run, the account and the handbook. The records in memory stay.
  void ClearSave(const std::string& name = SaveName::NormalRun);

  // Rewarded videos. Reloading a record whose player died with the revive offer open discards that run.
  std::shared_ptr<AdRunSaveData> GetAdRunSaveData(bool isEndlessMode) const;
  void InitializeAdRunSaveData(bool isEndlessMode);
  bool SaveAdRunSaveData(bool isEndlessMode);
  void ClearAdRunSaveData(bool isEndlessMode);
  void ReloadNormalAdRunSaveData(const std::string& name = SaveName::NormalAds);
  void ReloadEndlessAdRunSaveData(const std::string& name = SaveName::EndlessAds);
  bool SaveNormalAdRunSaveData(const std::string& name = SaveName::NormalAds);
  bool SaveEndlessAdRunSaveData(const std::string& name = SaveName::EndlessAds);
  void ClearNormalAdRunSaveData(const std::string& name = SaveName::NormalAds);
  void ClearEndlessAdRunSaveData(const std::string& name = SaveName::EndlessAds);

  // The handbook. An unlock returns whether the entry is new, and then has written the file.
  bool UnlockHandbookItem(int itemId);
  bool UnlockHandbookBuff(int buffId);
  bool UnlockHandbookBoss(int bossId);
  bool IsHandbookItemUnlocked(int itemId) const { return UnlockedHandbookItemIds().contains(itemId); }
  bool IsHandbookBuffUnlocked(int buffId) const { return UnlockedHandbookBuffIds().contains(buffId); }
  bool IsHandbookBossUnlocked(int bossId) const { return UnlockedHandbookBossIds().contains(bossId); }
  const std::set<int>& UnlockedHandbookItemIds() const { return _handbookData->UnlockedHandbookItemIds; }
  const std::set<int>& UnlockedHandbookBuffIds() const { return _handbookData->UnlockedHandbookBuffIds; }
  const std::set<int>& UnlockedHandbookBossIds() const { return _handbookData->UnlockedHandbookBossIds; }
  std::optional<lanternfall::HandbookData> LoadHandbookData(const std::string& name = SaveName::Handbook);
  void ReloadHandbookData(const std::string& name = SaveName::Handbook);
  bool SaveHandbookData(const lanternfall::HandbookData& data, const std::string& name = SaveName::Handbook);

  // Settings. A setter writes the file when the value changes.
  GridClickInputMode GetGridClickInputMode() const { return _gameSettingData->GridClickInputMode; }
  GridClickActionMode GetGridClickActionMode() const { return _gameSettingData->GridClickActionMode; }
  void SetGridClickInputMode(GridClickInputMode mode);
  void SetGridClickActionMode(GridClickActionMode mode);
  void SetBloomEnabled(bool isEnabled);
  lanternfall::GameSettingData LoadGameSettingData(const std::string& name = SaveName::Settings);
  bool SaveGameSettingData(const std::string& name = SaveName::Settings);

 private:
  static SaveFile InSaves(const std::string& name) { return {"Saves", name}; }
  static SaveFile InHandbook(const std::string& name) { return {"Handbook", name}; }
  static SaveFile InSetting(const std::string& name) { return {"Setting", name}; }

  template <class Record>
  static std::shared_ptr<Record> Share(std::optional<Record> record = {}) {
    return std::make_shared<Record>(std::move(record).value_or(Record{}));
  }

  void InheritGameSaveDataFromOldSaveData();
  bool Unlock(std::set<int>& ids, int id);

  SaveStore _store;
  std::shared_ptr<lanternfall::SaveData> _saveData = Share<lanternfall::SaveData>();
  std::shared_ptr<lanternfall::EndlessSaveData> _endlessSaveData = Share<lanternfall::EndlessSaveData>();
  std::shared_ptr<lanternfall::GameSaveData> _gameSaveData = Share<lanternfall::GameSaveData>();
  std::shared_ptr<lanternfall::HandbookData> _handbookData = Share<lanternfall::HandbookData>();
  std::shared_ptr<lanternfall::GameSettingData> _gameSettingData = Share<lanternfall::GameSettingData>();
  std::shared_ptr<AdRunSaveData> _normalAdRunSaveData = Share<AdRunSaveData>();
  std::shared_ptr<AdRunSaveData> _endlessAdRunSaveData = Share<AdRunSaveData>();
};

}  // namespace lanternfall
