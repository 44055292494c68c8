/*
 * Remembers a guest login by the mere existence of one file: Login writes it, GetCurrentAccount
 * looks for it and Logout deletes it. The tasks wait for the next frame before they do their work,
 * and events go to the log.
 */
#include "platform/local/local_account.h"

#include "engine/async/wait.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace lanternfall {

Task<PlatformAccount> LocalAccount::Login(std::vector<std::string> /*scopes*/) {
  co_await NextFrame();
  try {
    Files::Current().WriteAtomically(GuestFile, "");
  } catch (const std::exception& failure) {
    // The login still succeeds, only for this session.
    Log::Warning("The guest will not be remembered: {}", failure.what());
  }
  co_return Guest();
}

Task<std::optional<PlatformAccount>> LocalAccount::GetCurrentAccount() {
  co_await NextFrame();
  if (!Files::Current().Exists(GuestFile)) co_return std::nullopt;
  co_return Guest();
}

void LocalAccount::Logout() { Files::Current().Delete(GuestFile); }

void LocalAccount::LogEvent(const std::string& eventName, const std::string& propertiesJson) {
  Log::Info("{}{} {}", EventPrefix, eventName, propertiesJson);
}

Task<> LocalAccount::Answer(int code) {
  co_await NextFrame();
  _onCompliance(code, "local");
}

}  // namespace lanternfall
