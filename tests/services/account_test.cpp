/*
 * Tests the account and analytics managers against fakes that record what reaches the platform,
 * plus the debug settings. A login is started, then settled by the test, and leads to a compliance
 * check whose verdict decides on entry. The event tests compare the form in which properties
 * arrive at each service.
 */
#include "services/account/tap_tap_manager.h"
#include "services/analytics/talking_data_manager.h"
#include "services/gm_tool_settings.h"
#include "services/service_settings.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ScriptedPlatform final : IAccountPlatform {
  void Init(const AccountPlatformOptions&) override {}
  // Every login replaces the pending source, so a test can settle only the latest one.
  Task<PlatformAccount> Login(std::vector<std::string>) override { return (PendingLogin = {}).GetTask(); }
  Task<std::optional<PlatformAccount>> GetCurrentAccount() override { co_return Cached; }
  void Logout() override { Calls.emplace_back("logout"); }
  void RegisterComplianceCallback(ComplianceCallback callback) override { Verdict = callback; }
  void StartCompliance(const std::string& userId) override { Calls.push_back("check " + userId); }
  void ExitCompliance() override { Calls.emplace_back("exit"); }
  void LogEvent(const std::string& name, const std::string& json) override {
    // Throws before anything is recorded, so the failed event leaves no trace in Calls.
    if (name == "Broken") throw std::runtime_error("offline");
    Calls.push_back(name + json);
  }

  CompletionSource<PlatformAccount> PendingLogin;
  std::optional<PlatformAccount> Cached;
  ComplianceCallback Verdict;
  std::vector<std::string> Calls;
};

class Account : public EngineTest {
 protected:
  // The platform is declared before the manager, so it exists before this call and outlives the
  // manager.
  Account() { _manager.Initialize(); }

  ScriptedPlatform _platform;
  TapTapManager _manager;
};

TEST_F(Account, OneLoginAtATimeLeadsToTheVerdictThatLetsThePlayerIn) {
  const Task<bool> first = _manager.LoginAsync();
  // The second call fails at once and must not reach the platform, where it would replace the
  // source that the first login waits for.
  EXPECT_FALSE(_manager.LoginAsync().Result());
  _platform.PendingLogin.TrySetResult(PlatformAccount{"open", "union", "name"});
  EXPECT_TRUE(first.Result());
  // A login alone is not enough; the verdict is still to come.
  EXPECT_FALSE(_manager.CanEnterGame());

  for (const int refusal : {1000, 1030, 9002, 7, 1001}) {
    // Lets the player in again before each refusal, so that every code has something to take away.
    _platform.Verdict(500, "");
    EXPECT_TRUE(_manager.CanEnterGame());
    _platform.Verdict(refusal, "");
    EXPECT_FALSE(_manager.CanEnterGame()) << refusal;
  }
  EXPECT_FALSE(_manager.IsLoggedIn());
  // The union id is preferred for the check. Five refusals lead to just one logout and one exit.
  EXPECT_THAT(_platform.Calls, ElementsAre("check union", "logout", "exit"));
  // The client token must not appear among the info logs.
  EXPECT_EQ(_log.Count(LogKind::Info, ServiceSettings::Load().ClientToken), 0);
}

TEST_F(Account, ACanceledOrFailedLoginIsReportedAndCanBeTriedAgain) {
  std::vector<std::string> failures;
  _manager.LoginFailed.Add([&](const std::string& text) { failures.push_back(text); });
  // The second round also proves that a canceled login does not block the next one.
  for (const auto& failure :
       {std::make_exception_ptr(LoginCanceled()), std::make_exception_ptr(std::runtime_error("offline"))}) {
    const Task<bool> login = _manager.LoginAsync();
    _platform.PendingLogin.TrySetFailure(failure);
    EXPECT_FALSE(login.Result());
  }
  // A cancel gets its own text, while a failure passes on the message of its exception and is
  // logged as an error as well.
  EXPECT_THAT(failures, ElementsAre("TapTap login canceled.", "offline"));
  EXPECT_EQ(_log.TakeErrors("TapTap login failed: offline"), 1);
}

TEST_F(Account, ACachedAccountCountsOnlyIfItCanBeChecked) {
  // With neither id there is nothing to check, so the account is turned down without a call to the
  // platform. Once it has an open id, that one is used in place of the empty union id.
  _platform.Cached = PlatformAccount{"", "", "nobody"};
  EXPECT_FALSE(_manager.GetCurrentAccountAsync().Result());
  EXPECT_THAT(_platform.Calls, IsEmpty());

  _platform.Cached->OpenId = "open";
  EXPECT_TRUE(_manager.GetCurrentAccountAsync().Result());
  EXPECT_THAT(_platform.Calls, ElementsAre("check open"));
}

TEST_F(Account, EventsKeepTheirKeysInOrderAndNeverFailTheCaller) {
  // The keys are not in alphabetical order, so sorting them would show. Numbers stay bare, quotes
  // are escaped and an array becomes one joined text. An event without a name is dropped, while
  // one without properties sends an empty object.
  _manager.LogEvent("Win", {{"#z_v2", 3}, {"#name_v2", "笔\""}, {"#a_v3", TapTapManager::ToNumberArray({1, 2})}});
  _manager.LogEvent("Broken");
  _manager.LogEvent("");
  _manager.LogEvent("Bare");
  EXPECT_THAT(_platform.Calls, ElementsAre(R"(Win{"#z_v2":3,"#name_v2":"笔\"","#a_v3":"1,2"})", "Bare{}"));
}

struct RecordingBridge final : IAnalyticsBridge {
  // Counts the call and reports success in one go, as the count is above 0 from the first call on.
  bool Init(const std::string&, const std::string&, const std::string&) override { return ++Inits > 0; }
  void LogEvent(const std::string&, const PropertyArrays& properties) override { Sent = properties; }

  int Inits = 0;
  PropertyArrays Sent;
};

using Services = EngineTest;

TEST_F(Services, TheSecondAnalyticsServiceGetsCamelKeysAndParallelArrays) {
  RecordingBridge bridge;
  TalkingDataManager manager;
  manager.Initialize();
  // Spaces, the leading sign and a _v2 ending are removed before the camel case, but _v3 stays as
  // V3. A key with nothing left and one of 65 characters are dropped.
  manager.LogEvent("Win", {{" #difficulty_level_v2 ", 4},
                           {"#relics_v3", std::vector{1, 2}},
                           {"_count", true},
                           {"#", 1},
                           {std::string(65, 'k'), 1}});

  EXPECT_EQ(bridge.Inits, 1);
  EXPECT_THAT(bridge.Sent.Keys, ElementsAre("difficultyLevel", "relicsV3", "count"));
  // The arrays share their index: a number leaves an empty text, a text leaves a 0, and true
  // counts as 1.
  EXPECT_THAT(bridge.Sent.TextValues, ElementsAre("", "1,2", ""));
  EXPECT_THAT(bridge.Sent.NumberValues, ElementsAre(4, 0, 1));
  EXPECT_THAT(bridge.Sent.IsNumber, ElementsAre(true, false, true));
}

TEST_F(Services, TheDebugSettingsAreNotShippedAndAreClampedWhenPresent) {
  EXPECT_FALSE(GMToolSettings::Current());

  // Both numbers lie outside their limits and are pulled to 0 and 8. The relic id is not given, so
  // it keeps its default.
  PutResource("Config/GMTools/GMToolSettings_Default.json", R"({"MineCount": -5, "StartDifficultyLevel": 12})");
  const GMToolSettings settings = GMToolSettings::Current().value();
  EXPECT_EQ(settings.DebugMineCount(), 0);
  EXPECT_EQ(settings.DebugStartDifficultyLevel(), 8);
  EXPECT_EQ(settings.DebugRelicId, 11046);
}

}  // namespace
}  // namespace lanternfall
