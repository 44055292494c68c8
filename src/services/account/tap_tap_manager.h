#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "framework/core/singleton_manager.h"
#include "services/account/account_platform.h"
#include "services/analytics/analytics_properties.h"

namespace lanternfall {

// The one gateway to the game platform: signs the player in, hears the compliance verdict that lets
// them play, and sends every analytics event.
class TapTapManager final : public SingletonManager<TapTapManager> {
 public:
  static constexpr bool DisableTapTapSdk = false;

  Signal<const PlatformAccount&> LoginSucceeded;
  Signal<const std::string&> LoginFailed;
  Signal<int, const std::string&> ComplianceStateChanged;

  void Initialize() override;
  void Shutdown() override;
  void InitTapTapSdk();

  const std::optional<PlatformAccount>& CurrentAccount() const { return _currentAccount; }
  bool IsLoggedIn() const { return _currentAccount.has_value(); }
  bool CanEnterGame() const { return _canEnterGame; }

  Task<bool> LoginAsync();
  // Gives an account only if its compliance check has been started, so a verdict is sure to follow.
  Task<std::optional<PlatformAccount>> GetCurrentAccountAsync();
  void Logout();

  // Never fails its caller.
  void LogEvent(const std::string& eventName, const AnalyticsProperties& properties = {});
  // The value of a "_v3" property.
  static std::string ToNumberArray(const std::vector<int>& values) { return JoinIds(values); }

 private:
  static const std::string& GetComplianceUserId(const PlatformAccount& account);
  static bool StartCompliance(const PlatformAccount& account);
  void OnComplianceCallback(int code, const std::string& message);

  bool _isLoggingIn = false;
  std::optional<PlatformAccount> _currentAccount;
  bool _canEnterGame = false;
  bool _isSdkInitialized = false;
};

}  // namespace lanternfall
