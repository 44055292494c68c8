/*
 * Turns a list of manager entries into running managers and takes them down again. The constructor
 * sorts the entries and, unless the settings defer it, starts them through Start;
 * ShutdownAllManagers empties the running list through Stop and then clears the reference pool.
 * Running managers point into _entries, so that vector must not be changed or sorted again while
 * one of them is listed.
 */
#include "framework/core/singleton_manager_bootstrapper.h"

#include <algorithm>
#include <chrono>

#include "engine/core/lists.h"
#include "framework/pool/reference_pool.h"

namespace lanternfall {

SingletonManagerBootstrapper::SingletonManagerBootstrapper(std::vector<ManagerEntry> entries,
                                                           BootstrapSettings settings)
    : _entries(std::move(entries)), _settings(settings) {
  std::ranges::stable_sort(_entries, {}, &ManagerEntry::Priority);
  if (_settings.AutoInitializeOnCreate) InitializeAllSingletonManagers();
}

// After the first run this does nothing until ShutdownAllManagers resets the flag, so a manager
// that failed to start is not retried.
void SingletonManagerBootstrapper::InitializeAllSingletonManagers() {
  if (_isInitialized) {
    if (_settings.ShowDebugLogs) Log::Warning("单例管理器系统已经初始化过");
    return;
  }
  const auto startTime = std::chrono::steady_clock::now();
  if (_settings.ShowDebugLogs) Log::Info("发现 {} 个单例管理器", _entries.size());
  for (const ManagerEntry& entry : _entries) {
    if (entry.AutoInitialize) Start(entry);
  }
  _isInitialized = true;

  if (!_settings.ShowDebugLogs) return;
  const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - startTime;
  Log::Info("✅ 所有单例管理器初始化完成，耗时: {:.2f}ms", elapsed.count());
  PrintAllSingletonInstances();
}

void SingletonManagerBootstrapper::Start(const ManagerEntry& entry) {
  try {
    // Listed before it is initialized, so a manager whose Initialize throws still gets its
    // Shutdown; one whose constructor throws is not listed.
    _allManagers.push_back({&entry, entry.Create()});
    IManager& manager = *_allManagers.back().Instance;
    if (_settings.BindStaticInstances && entry.AutoBindInstance) {
      // Bound before Initialize, so that code called from there can already use Instance().
      entry.SetInstance(&manager);
      if (_settings.ShowDebugLogs) Log::Info("✓ 绑定单例: {}.Instance", entry.Name);
    }
    manager.Initialize();
    if (_settings.ShowDebugLogs) Log::Info("✓ 初始化单例管理器: {}", entry.Name);
  } catch (const std::exception& failure) {
    Log::Error("初始化单例管理器 {} 失败: {}", entry.Name, failure.what());
  }
}

void SingletonManagerBootstrapper::ShutdownAllManagers() {
  std::ranges::stable_sort(_allManagers, std::greater{},
                           [](const RunningManager& manager) { return manager.Entry->Priority; });
  // Each goes as soon as it has stopped: what it held can still reach the managers below it, and
  // its subscriptions hear nothing of their shutdown.
  while (!_allManagers.empty()) {
    const RunningManager manager = std::move(_allManagers.front());
    _allManagers.erase(_allManagers.begin());
    Stop(manager);
  }
  // Comes after the last manager is destroyed, so what they gave back to the pool while stopping
  // is dropped too.
  ReferencePool::ClearAll();
  _isInitialized = false;
}

void SingletonManagerBootstrapper::Stop(const RunningManager& manager) const {
  try {
    manager.Instance->Shutdown();
    // Skipped if Shutdown throws; the manager's destructor then clears the instance pointer.
    manager.Entry->SetInstance(nullptr);
    if (_settings.ShowDebugLogs) Log::Info("销毁单例管理器: {}", manager.Entry->Name);
  } catch (const std::exception& failure) {
    Log::Error("销毁单例管理器 {} 失败: {}", manager.Entry->Name, failure.what());
  }
}

void SingletonManagerBootstrapper::PrintAllSingletonInstances() const {
  Log::Info("=== 单例管理器实例列表 ===");
  for (const auto& [entry, instance] : _allManagers) {
    Log::Info("- {}: 实例类型={}, 状态={}, 静态Instance={}", entry->Name, TypeNameOf(*instance),
              instance->IsInitialized() ? "True" : "False", entry->IsBound() ? "已绑定" : "未绑定/不可用");
  }
}

// Matches the exact type name that ManagerEntry::Of stored, so a manager listed as a derived class
// is not found by its base. The search covers the running list, which includes a manager whose
// Initialize failed.
IManager* SingletonManagerBootstrapper::FindManager(const std::string& name) const {
  const auto* found = FindIf(_allManagers, [&](const RunningManager& manager) { return manager.Entry->Name == name; });
  if (!found) Log::Warning("未找到管理器: {}", name);
  return found ? found->Instance.get() : nullptr;
}

}  // namespace lanternfall
