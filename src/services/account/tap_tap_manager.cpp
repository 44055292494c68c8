/*
 * Signs the player in through the platform and decides whether they may enter the game. A new
 * login or a restored account is stored in _currentAccount, and its id then starts the compliance
 * check. The verdict comes back later through the callback registered in InitTapTapSdk, and only a
 * pass sets _canEnterGame. Login, restore, logout and event logging each call InitTapTapSdk first,
 * so none of them depends on an earlier call.
 */
#include "services/account/tap_tap_manager.h"

#include "engine/core/device.h"
#include "engine/core/scope_exit.h"
#include "services/service_settings.h"

namespace lanternfall {

void TapTapManager::Initialize() {
  SingletonManager::Initialize();
  InitTapTapSdk();
}

void TapTapManager::Shutdown() {
  LoginSucceeded.Clear();
  LoginFailed.Clear();
  ComplianceStateChanged.Clear();
  SingletonManager::Shutdown();
}

void TapTapManager::InitTapTapSdk() {
  // The flag is set only at the end, so if a step throws, the next call tries the whole start-up
  // again.
  if (_isSdkInitialized) return;
  const ServiceSettings settings = ServiceSettings::Load();
  IAccountPlatform& platform = IAccountPlatform::Current();
  platform.Init({.ClientId = settings.ClientId,
                 .ClientToken = settings.ClientToken,
                 .ScreenOrientation = 1,
                 .Region = "CN",
                 .PreferredLanguage = "zh_Hans",
                 .EnableLog = IsDebugBuild,
                 .ShowSwitchAccount = false,
                 .UseAgeRange = true});
  // Registered before any check can be started from here, so that no verdict arrives unheard.
  platform.RegisterComplianceCallback({this, &TapTapManager::OnComplianceCallback});
  _isSdkInitialized = true;
  Log::Info("TapTap SDK initialized.");
}

Task<bool> TapTapManager::LoginAsync() {
  // A second call during a login returns false at once and raises no LoginFailed.
  if (_isLoggingIn) co_return false;
  _isLoggingIn = true;
  // Lowers the flag on every way out, exceptions included. Otherwise one failed login would block
  // all later ones.
  const ScopeExit done([this] { _isLoggingIn = false; });

  try {
    InitTapTapSdk();
    const Task<PlatformAccount> login = IAccountPlatform::Current().Login({"public_profile"});
    const PlatformAccount account = co_await login;
    // Stored before the signal, so listeners already find IsLoggedIn true. The verdict is still to
    // come, so a true result doesn't mean the player may enter.
    _currentAccount = account;
    Log::Info("TapTap login success. OpenId: {}, UnionId: {}, Name: {}", account.OpenId, account.UnionId, account.Name);
    LoginSucceeded(account);
    StartCompliance(account);
    co_return true;
  } catch (const LoginCanceled&) {
    // This handler comes first because LoginCanceled is also a std::exception, and the general
    // handler would log it as an error.
    const std::string text = "TapTap login canceled.";
    Log::Info("{}", text);
    LoginFailed(text);
  } catch (const std::exception& failure) {
    Log::Error("TapTap login failed: {}", failure.what());
    LoginFailed(failure.what());
  }
  co_return false;
}

Task<std::optional<PlatformAccount>> TapTapManager::GetCurrentAccountAsync() {
  try {
    InitTapTapSdk();
    _currentAccount = co_await IAccountPlatform::Current().GetCurrentAccount();
    // An account with no usable id can't be checked, so it is forgotten and the caller gets none.
    if (_currentAccount && !StartCompliance(*_currentAccount)) _currentAccount.reset();
    co_return _currentAccount;
  } catch (const std::exception& failure) {
    Log::Warning("Get current TapTap account failed: {}", failure.what());
  }
  co_return std::nullopt;
}

void TapTapManager::Logout() {
  InitTapTapSdk();
  IAccountPlatform::Current().Logout();
  IAccountPlatform::Current().ExitCompliance();
  _currentAccount.reset();
  _canEnterGame = false;
  Log::Info("TapTap logout complete.");
}

void TapTapManager::LogEvent(const std::string& eventName, const AnalyticsProperties& properties) {
  if (eventName.empty()) {
    Log::Warning("TapTap event name is empty.");
    return;
  }
  try {
    // Inside the try, so that a failed start-up also ends as a warning.
    InitTapTapSdk();
    IAccountPlatform::Current().LogEvent(eventName, ToJson(properties));
  } catch (const std::exception& failure) {
    Log::Warning("TapTap LogEvent failed. EventName: {}, Error: {}", eventName, failure.what());
  }
}

const std::string& TapTapManager::GetComplianceUserId(const PlatformAccount& account) {
  // The result refers into the account, which must outlive it.
  return account.UnionId.empty() ? account.OpenId : account.UnionId;
}

bool TapTapManager::StartCompliance(const PlatformAccount& account) {
  const std::string userId = GetComplianceUserId(account);
  if (userId.empty()) {
    Log::Warning("TapTap compliance startup failed: account id is empty.");
    return false;
  }
  IAccountPlatform::Current().StartCompliance(userId);
  Log::Info("TapTap compliance started. UserId: {}", userId);
  return true;
}

void TapTapManager::OnComplianceCallback(int code, const std::string& message) {
  // Updated before the signal, so listeners read the new state. Code 500 opens the game and any
  // other code closes it, even after an earlier pass.
  _canEnterGame = code == ComplianceCode::Passed;
  ComplianceStateChanged(code, message);

  switch (code) {
    case ComplianceCode::Passed:
      Log::Info("TapTap compliance passed. Player can enter game.");
      break;
    case ComplianceCode::Exited:
      Log::Info("TapTap compliance exited.");
      break;
    case ComplianceCode::SwitchAccount:
      Log::Info("TapTap compliance switch account.");
      // Runs after the listeners have heard the code, and clears the account.
      Logout();
      break;
    case ComplianceCode::PeriodRestricted:
    case ComplianceCode::DurationLimited:
    case ComplianceCode::AgeLimited:
      Log::Warning("TapTap compliance blocked. Code: {}, Message: {}", code, message);
      break;
    case ComplianceCode::ConfigOrNetworkError:
      Log::Error("TapTap compliance config or network error. Message: {}", message);
      break;
    case ComplianceCode::RealNameClosed:
      Log::Warning("TapTap compliance real-name flow closed.");
      break;
    default:
      Log::Warning("TapTap compliance unknown callback. Code: {}, Message: {}", code, message);
  }
}

}  // namespace lanternfall
