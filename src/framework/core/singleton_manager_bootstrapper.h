#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/manager_module.h"
#include "framework/core/singleton_manager.h"

namespace lanternfall {

// One line of the list of managers: `ManagerEntry::Of<LevelManager>(ManagerModule::LevelManager)`.
struct ManagerEntry {
  // The manager is constructed from copies of the arguments at every start.
  template <class T, class... Args>
  static ManagerEntry Of(int priority, Args... args) {
    return {.Name = TypeName<T>(),
            .Priority = priority,
            .Create = [args...] { return std::make_unique<T>(args...); },
            .SetInstance = [](IManager* manager) { T::SetInstance(static_cast<T*>(manager)); },
            .IsBound = [] { return T::TryInstance() != nullptr; }};
  }

  std::string Name;
  int Priority = 0;
  bool AutoInitialize = true;
  bool AutoBindInstance = true;
  std::function<std::unique_ptr<IManager>()> Create;
  void (*SetInstance)(IManager* manager) = nullptr;
  bool (*IsBound)() = nullptr;
};

struct BootstrapSettings {
  bool AutoInitializeOnCreate = true;
  bool ShowDebugLogs = true;
  bool BindStaticInstances = true;
};

// Starts the listed managers by ascending priority when it is made, and shuts them down the other
// way round when it goes. A manager that fails either way is logged and does not hold up the rest.
class SingletonManagerBootstrapper {
 public:
  explicit SingletonManagerBootstrapper(std::vector<ManagerEntry> entries, BootstrapSettings settings = {});
  SingletonManagerBootstrapper(const SingletonManagerBootstrapper&) = delete;
  SingletonManagerBootstrapper& operator=(const SingletonManagerBootstrapper&) = delete;
  ~SingletonManagerBootstrapper() { ShutdownAllManagers(); }

  void InitializeAllSingletonManagers();
  void ShutdownAllManagers();
  void PrintAllSingletonInstances() const;

  // Null, with a warning, if there is none.
  template <class T>
  T* GetManager() const {
    return static_cast<T*>(FindManager(TypeName<T>()));
  }

 private:
  struct RunningManager {
    const ManagerEntry* Entry;
    std::unique_ptr<IManager> Instance;
  };

  void Start(const ManagerEntry& entry);
  void Stop(const RunningManager& manager) const;
  IManager* FindManager(const std::string& name) const;

  std::vector<ManagerEntry> _entries;  // By priority.
  BootstrapSettings _settings;
  std::vector<RunningManager> _allManagers;
  bool _isInitialized = false;
};

}  // namespace lanternfall
