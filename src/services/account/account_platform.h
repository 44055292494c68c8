#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "engine/core/service.h"

namespace lanternfall {

struct PlatformAccount {
  std::string OpenId;
  std::string UnionId;
  std::string Name;
};

struct AccountPlatformOptions {
  std::string ClientId;
  std::string ClientToken;
  int ScreenOrientation = 0;
  std::string Region;
  std::string PreferredLanguage;
  bool EnableLog = false;
  bool ShowSwitchAccount = false;
  bool UseAgeRange = false;
};

// What the real-name and age check can answer.
struct ComplianceCode {
  static constexpr int Passed = 500;
  static constexpr int Exited = 1000;
  static constexpr int SwitchAccount = 1001;
  static constexpr int PeriodRestricted = 1030;
  static constexpr int DurationLimited = 1050;
  static constexpr int AgeLimited = 1100;
  static constexpr int ConfigOrNetworkError = 1200;
  static constexpr int RealNameClosed = 9002;
};

// How a login fails when the player backs out of it.
class LoginCanceled : public std::runtime_error {
 public:
  LoginCanceled() : std::runtime_error("The login was canceled") {}
};

// The game platform: sign-in, the compliance check and the event log. It answers on the main thread.
class IAccountPlatform : public Service<IAccountPlatform> {
 public:
  using ComplianceCallback = Callback<int, const std::string&>;

  virtual ~IAccountPlatform() = default;

  virtual void Init(const AccountPlatformOptions& options) = 0;

  virtual Task<PlatformAccount> Login(std::vector<std::string> scopes) = 0;
  // The account that the platform still holds from an earlier sign-in.
  virtual Task<std::optional<PlatformAccount>> GetCurrentAccount() = 0;
  virtual void Logout() = 0;

  virtual void RegisterComplianceCallback(ComplianceCallback callback) = 0;
  virtual void StartCompliance(const std::string& userId) = 0;
  virtual void ExitCompliance() = 0;

  virtual void LogEvent(const std::string& eventName, const std::string& propertiesJson) = 0;
};

}  // namespace lanternfall
