#pragma once

#include "services/account/account_platform.h"

namespace lanternfall {

// Stands in for the game platform: signs in a guest, remembers them, always lets them play, and
// writes analytics events to the log. Nothing leaves the machine.
class LocalAccount final : public Object, public IAccountPlatform {
 public:
  // How an event's line in the log begins.
  static constexpr std::string_view EventPrefix = "[Analytics] ";

  void Init(const AccountPlatformOptions& /*options*/) override {}

  Task<PlatformAccount> Login(std::vector<std::string> scopes) override;
  Task<std::optional<PlatformAccount>> GetCurrentAccount() override;
  void Logout() override;

  void RegisterComplianceCallback(ComplianceCallback callback) override { _onCompliance = std::move(callback); }
  void StartCompliance(const std::string& /*userId*/) override { Answer(ComplianceCode::Passed); }
  void ExitCompliance() override { Answer(ComplianceCode::Exited); }

  void LogEvent(const std::string& eventName, const std::string& propertiesJson) override;

 private:
  // Exists while the guest is signed in.
  static constexpr const char* GuestFile = "Account/Guest";

  static PlatformAccount Guest() { return {"guest", "guest", "旅人"}; }
  Task<> Answer(int code);

  ComplianceCallback _onCompliance;
};

}  // namespace lanternfall
