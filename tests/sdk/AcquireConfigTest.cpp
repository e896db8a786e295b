/*
 * Drives the configuration fetcher against a fake server and checks what reaches the running
 * configuration, the cache file, the API host, the error reports and the number of applies.
 * start() loads the local and cached layers, so a cache file has to be written before it; fetch()
 * then runs one request, with its retries, to the completion. A reply becomes the new
 * configuration only when its form, signature and address are accepted, and otherwise the earlier
 * layers go on answering. Error 10001 counts failed requests, 10000 wrong signatures, and 10002
 * other refusals and failures.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "core/util/UtilityEnv.h"
#include "platform/store/AtomicFile.h"
#include "sdk/config/AcquireConfig.h"
#include "sdk/config/ConfigHooks.h"
#include "sdk/config/ConfigReply.h"
#include "sdk/config/ConfigValue.h"
#include "sdk/config/RuntimeData.h"
#include "sdk/config/VoAppConfig.h"
#include "sdk/net/ApiHost.h"
#include "sdk/net/SafeCtrl.h"
#include "sdk/storage/Storage.h"
#include "sdk/time/DataTimeHelper.h"
#include "tests/fakes/MakerSignature.h"
#include "tests/sdk/support/ConfigFixture.h"
#include "tests/sdk/support/ProtocolFixture.h"

namespace {

using Json = nlohmann::ordered_json;
using fakes::FakeMakerServer;
using fakes::MakerFault;

class AcquireConfigTest : public sdktest::ProtocolFixture {
 protected:
  void SetUp() override {
    ProtocolFixture::SetUp();
    // The data path is process-wide. It is saved here and pointed at the test's own folder, so the
    // cache file of one test can't reach another.
    savedDataPath = utilityEnv().persistentDataPath;
    std::filesystem::create_directories(folder / "data");
    utilityEnv().persistentDataPath = (folder / "data").string();
    recorder = std::make_unique<sdktest::ErrorRecorder>();
    sdktest::logSdkLines();
    // Counts how often a configuration is applied. Most tests check this number, since one fetch
    // must give one apply, or two when it enters score mode.
    sdk::config::configHooks().onConfigUpdate = [this] { ++applies; };
    VoAppConfig::loadFrom({{"AppId", "quorbis-match3"}, {"Channel", "quorbis"}});
  }
  void TearDown() override {
    // The fetcher goes first, while the data path and the base fixture it was working with are
    // still in place.
    acquire.reset();
    utilityEnv().persistentDataPath = savedDataPath;
    ProtocolFixture::TearDown();
  }

  // A new fetcher with the local and cached layers, as the facade's pre-initialisation makes it.
  AcquireConfig& start() {
    acquire = std::make_unique<AcquireConfig>();
    acquire->execLocal();
    return *acquire;
  }
  // One fetch to its completion.
  void fetch() {
    bool done = false;
    // Set before exe(), so that the completion can't be missed. It also comes after a fetch that
    // failed for good, which is why the failure tests can use this helper too.
    acquire->onComplete = [&](ConfigData&) { done = true; };
    acquire->exe();
    // A failed ASSERT leaves only this helper; the test itself goes on with its next line.
    ASSERT_TRUE(runUntil([&] { return done; }));
  }
  bool cacheExists() const { return std::filesystem::exists(AcquireConfig::cacheFile()); }
  void writeCache(const std::string& text) {
    ASSERT_TRUE(store::writeFileAtomically(AcquireConfig::cacheFile(), text));
  }

  std::string savedDataPath;
  std::unique_ptr<sdktest::ErrorRecorder> recorder;
  std::unique_ptr<AcquireConfig> acquire;
  int applies = 0;
};

TEST_F(AcquireConfigTest, TheLocalConfigurationHoldsEveryKey) {
  ConfigData& config = start().Config();
  ASSERT_TRUE(config.local()) << "the packed local configuration was not loaded";
  // Asks only whether the key is present, so a key with an empty value passes.
  for (const auto& row : configKeyTable()) EXPECT_TRUE(config.local()->contains(row.key)) << row.key;
  for (const char* key :
       {"IsOpenAds", "IsOpenVideoAds", "IsOpenSplashAds", "IsOpenInterstitialAds", "IsSkipVideoAds",
        "IsOpenDoubleReward", "isScoreModel", "IsOpenVerify", "IsOpenAntiAddiction", "IsCleanPropInLv",
        "SwitchCountToReport", "CfgVersion", "DurTime", "Apps", "dzp_act_awards", "RedBagTasksConfig", "PushGamesNew"})
    EXPECT_TRUE(config.local()->contains(key)) << key;
  EXPECT_TRUE(config.IsOpenRedBag());
  EXPECT_TRUE(config.DzpAwards());
  EXPECT_TRUE(config.RedBagTasksConfig());
  ASSERT_TRUE(config.PushGames());
  EXPECT_FALSE(config.PushGames()->empty());
  EXPECT_TRUE(recorder->errors.empty());
  EXPECT_EQ(sdk::mainHost(), server.base()) << "an empty ServerAddr keeps the host";
}

TEST_F(AcquireConfigTest, AnAcceptedReplyIsCachedAndMovesTheHost) {
  // A second server with the same salt, needed for its address: it is an allowed host that differs
  // from the current one, so a move can be seen.
  FakeMakerServer other{FakeMakerServer::Options{.salt = sdktest::kTestSalt}};
  server.setConfig({{"CfgVersion", "1.0.3"}, {"sb", "fake-config-sb"}, {"ServerAddr", other.base()}, {"IsOpenDZP", 1}});
  server.setServerTime(1767225600);
  // The review date lies ahead on this channel, yet an accepted configuration skips the review check.
  VoAppConfig::loadFrom({{"AppId", "quorbis-match3"}, {"Channel", "AppStore"}, {"CurrentSafeTime", 29991231}});
  // The reference is taken before the fetch and read after it, as the fetch fills the same
  // ConfigData in place.
  ConfigData& config = start().Config();
  fetch();
  EXPECT_EQ(sdk::mainHost(), other.base());
  EXPECT_TRUE(config.IsLoadedNetConf);
  EXPECT_FALSE(config.IsLoading);
  EXPECT_EQ(config.Version(), "1.0.3");
  EXPECT_TRUE(config.IsOpenRedBag()) << "the local layer still answers what the reply lacks";
  EXPECT_FALSE(config.isScoreModel());
  // Entering score mode would have applied twice, so a single apply also confirms that the review
  // check was skipped.
  EXPECT_EQ(applies, 1);
  EXPECT_EQ(DataTimeHelper::ServerTime(), 1767225600);
  ASSERT_TRUE(cacheExists());
  // Reads the file back with the signature check on, which proves that the cache was written in a
  // form the next start accepts.
  auto cached =
      sdk::config::readCachedConfig(*store::readWholeFile(AcquireConfig::cacheFile()), sdktest::kTestSalt, nullptr);
  ASSERT_TRUE(cached);
  EXPECT_EQ(cached->at("ServerAddr"), other.base());
  EXPECT_TRUE(log->containsText("【拉取配置回应】"));
  EXPECT_FALSE(log->containsText("fake-config-sb")) << "the configuration's sb reached the log";
  EXPECT_TRUE(recorder->errors.empty());
  for (const auto& r : server.requests()) EXPECT_TRUE(r.verified) << r.problem;
}

TEST_F(AcquireConfigTest, FourFailuresGiveOneErrorAndOneApplyAndALaterFailureIsNotRetried) {
  server.setFault("regist", MakerFault::httpStatus(500));
  start();
  fetch();
  // The first fetch makes one request and three retries, and reports the error once at the end.
  // The second fetch makes a single request, so the totals become 4 + 1 = 5 requests, 2 errors and
  // 2 applies.
  EXPECT_EQ(server.requestsTo("regist").size(), 4u);
  EXPECT_EQ(recorder->count(10001), 1);
  EXPECT_EQ(applies, 1);
  EXPECT_FALSE(acquire->isRequesting);
  fetch();
  EXPECT_EQ(server.requestsTo("regist").size(), 5u);
  EXPECT_EQ(recorder->count(10001), 2);
  EXPECT_EQ(applies, 2);
}

TEST_F(AcquireConfigTest, AFailureThenAnAcceptedReplyAppliesOnce) {
  // Only the first request is dropped and the retry is answered. No error is recorded, because
  // 10001 is reported only when the retries are used up.
  server.addFaultOnce("regist", MakerFault::dropped());
  ConfigData& config = start().Config();
  fetch();
  EXPECT_EQ(server.requestsTo("regist").size(), 2u);
  EXPECT_TRUE(config.IsLoadedNetConf);
  EXPECT_EQ(recorder->count(10001), 0);
  EXPECT_EQ(applies, 1);
}

TEST_F(AcquireConfigTest, AReviewReplyTurnsOnScoreModeAndAppliesTwice) {
  server.setScoreMode(true);
  ConfigData& config = start().Config();
  fetch();
  EXPECT_TRUE(config.isScoreModel());
  EXPECT_FALSE(config.IsOpenRedBag());
  EXPECT_FALSE(config.IsOpenPushGame());
  EXPECT_FALSE(config.IsOpenVideoAds());
  EXPECT_FALSE(config.IsOpenMH());
  // The odd one out: the other switches read off in score mode, while this one reads 1.
  EXPECT_EQ(config.getInt("IsSkipVideoAds"), 1);
  EXPECT_EQ(config.getInt("IsOpenFirstRedbag"), 0);
  // One apply more than an ordinary fetch gives, as entering score mode applies the configuration
  // again.
  EXPECT_EQ(applies, 2);
}

TEST_F(AcquireConfigTest, AWronglySignedReplyKeepsTheEarlierLayers) {
  for (auto signature : {FakeMakerServer::ConfigSignature::Wrong, FakeMakerServer::ConfigSignature::Missing}) {
    server.setConfigSignature(signature);
    // Both values would be noticed if the reply got in: the host would move to port 1 and the
    // envelopes would go off. The checks below find the local value and the old host.
    server.setConfig({{"ServerAddr", "http://127.0.0.1:1"}, {"IsOpenRedBag", 0}});
    recorder->errors.clear();
    ConfigData& config = start().Config();
    fetch();
    EXPECT_EQ(recorder->count(10000), 1);
    EXPECT_FALSE(config.lastTimeCache());
    EXPECT_FALSE(config.IsLoadedNetConf);
    EXPECT_TRUE(config.IsOpenRedBag());
    EXPECT_FALSE(cacheExists());
    EXPECT_EQ(sdk::mainHost(), server.base());
  }
}

TEST_F(AcquireConfigTest, AnUnsignedReplyOnTheReviewChannelBeforeTheDateEntersScoreMode) {
  // The same missing signature as in the test above. Here the channel and the date ahead turn the
  // refusal into score mode, where the other channel just keeps its earlier layers.
  server.setConfigSignature(FakeMakerServer::ConfigSignature::Missing);
  VoAppConfig::loadFrom({{"AppId", "quorbis-match3"}, {"Channel", "AppStore"}, {"CurrentSafeTime", 29991231}});
  ConfigData& config = start().Config();
  fetch();
  EXPECT_TRUE(config.isScoreModel());
  EXPECT_EQ(applies, 2);
}

TEST_F(AcquireConfigTest, ASecondRunStartsFromTheCacheWithoutTheNotice) {
  FakeMakerServer other{FakeMakerServer::Options{.salt = sdktest::kTestSalt}};
  server.setConfig({{"sb", "fake-config-sb"}, {"ServerAddr", other.base()}, {"NotifyMsg", "1;t;c"}, {"IsOpenQD", 0}});
  start();
  fetch();
  // Dropping the fetcher stands for the end of the first run; what is left for the second is the
  // cache file.
  acquire.reset();
  // The first fetch has moved the host to the other server. Setting it back makes the move visible
  // again, so the check below shows that the cache did it.
  ASSERT_TRUE(sdk::setMainHost(server.base()));

  ConfigData& config = start().Config();
  ASSERT_TRUE(config.lastTimeCache());
  EXPECT_FALSE(config.lastTimeCache()->contains("NotifyMsg"));
  EXPECT_FALSE(config.IsOpenQD());
  // A cached configuration does not count as loaded from the network, and start() sends no
  // request: the server has still seen just the one from the first run.
  EXPECT_FALSE(config.IsLoadedNetConf);
  EXPECT_EQ(sdk::mainHost(), other.base());
  EXPECT_EQ(server.requestsTo("regist").size(), 1u);
}

TEST_F(AcquireConfigTest, AnEditedCacheIsRefusedAndReported) {
  const Json good = {{"ServerAddr", "http://127.0.0.1:9"}, {"IsOpenRedBag", 1}, {"CfgVersion", "1.0.2"}};
  // Signs the untouched configuration. edited() changes one key but keeps this signature, so the
  // two no longer match.
  const std::string s = sdk::config::configSignature(good, sdktest::kTestSalt);
  auto edited = [&](const char* key, const Json& value) {
    Json config = good;
    config[key] = value;
    return sdk::config::cachedConfigText(config, s);
  };
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"a switch edited", edited("IsOpenRedBag", 0)},
      {"the server address edited", edited("ServerAddr", "http://127.0.0.1:1")},
      {"no signature", Json({{"config", good}}).dump()},
      {"bad JSON", "{\"s\":\"" + s + "\",\"config\":{"},
      {"an old bare configuration", good.dump()},
  };
  for (const auto& c : cases) {
    writeCache(c.text);
    // Emptied in each round, so that the single report counted below belongs to this case.
    recorder->others.clear();
    ConfigData& config = start().Config();
    EXPECT_FALSE(config.lastTimeCache()) << c.name;
    EXPECT_EQ(recorder->reportsOf("pb_parsecfg_err"), 1) << c.name;
    EXPECT_EQ(config.Version(), "1.0.0") << c.name << ": the local configuration stays";
    EXPECT_EQ(sdk::mainHost(), server.base()) << c.name;
  }
  // The counter-check: the same configuration with its matching signature is taken, so the
  // refusals above come from the changes and not from the way the text was put together.
  writeCache(sdk::config::cachedConfigText(good, s));
  ConfigData& config = start().Config();
  ASSERT_TRUE(config.lastTimeCache());
  EXPECT_EQ(config.Version(), "1.0.2");
  EXPECT_EQ(sdk::mainHost(), "http://127.0.0.1:9");
}

TEST_F(AcquireConfigTest, ACachedHostOffTheAllowedListStaysOut) {
  const Json config = {{"ServerAddr", "https://elsewhere.example"}, {"IsOpenDZP", 1}};
  // The signature is right, so only the rule for hosts can object. It drops the address and
  // reports 10002, while IsOpenDZP from the same cache still applies.
  writeCache(sdk::config::cachedConfigText(config, sdk::config::configSignature(config, sdktest::kTestSalt)));
  ConfigData& store = start().Config();
  EXPECT_TRUE(store.IsOpenDZP()) << "the rest of the configuration applies";
  EXPECT_EQ(sdk::mainHost(), server.base());
  EXPECT_EQ(recorder->count(10002), 1);
}

TEST_F(AcquireConfigTest, MalformedRepliesChangeNothing) {
  struct Case {
    const char* name;
    std::optional<Json> answer;  // none: a truncated body
  };
  const Case cases[] = {
      {"truncated JSON", std::nullopt},
      {"config not an object", Json{{"result", 0}, {"s", "x"}, {"config", "text"}}},
      {"s a number", Json{{"result", 0}, {"s", 5}, {"config", {{"ServerAddr", "http://127.0.0.1:1"}}}}},
      {"result a text", Json{{"result", "0"}, {"config", Json::object()}}},
      {"servertime huge", Json{{"result", 0}, {"servertime", 99999999999LL}, {"config", Json::object()}}},
      {"servertime a text", Json{{"result", 0}, {"servertime", "1767225600"}, {"config", Json::object()}}},
      {"no config", Json{{"result", 0}, {"servertime", 1767225600}}},
  };
  for (const auto& c : cases) {
    // A fault set for the truncated case would otherwise answer in place of the reply of a later
    // case.
    server.clearFaults("regist");
    if (c.answer)
      server.setAnswer("regist", *c.answer);
    else
      server.setFault("regist", MakerFault::garbage("{\"result\":0,\"config\":{\"a\":1"));
    recorder->errors.clear();
    applies = 0;
    ConfigData& config = start().Config();
    fetch();
    EXPECT_FALSE(config.lastTimeCache()) << c.name;
    EXPECT_FALSE(cacheExists()) << c.name;
    // The case without a config carries a usable servertime, yet that is not taken over either: a
    // refused reply leaves no part of itself behind.
    EXPECT_FALSE(DataTimeHelper::hasServerTime()) << c.name;
    EXPECT_EQ(applies, 1) << c.name;
    // A reply that can be read but is refused is reported at every attempt, so four times 10002. A
    // truncated one counts as a failed request and gives one 10001 after the retries. Either way
    // there is one apply.
    EXPECT_EQ(recorder->count(c.answer ? 10002 : 10001), c.answer ? 4 : 1) << c.name;
  }
}

TEST_F(AcquireConfigTest, ARequestAskedForWhileOneIsInFlightIsServedByIt) {
  // The delay keeps the first request open while exe() is called again.
  server.setFault("regist", MakerFault::delayed(std::chrono::milliseconds(200)));
  start();
  int completions = 0;
  acquire->onComplete = [&](ConfigData&) { ++completions; };
  acquire->exe();
  acquire->exe();
  ASSERT_TRUE(runUntil([&] { return completions == 1; }));
  // Waits longer than the server's delay of 200 ms, so a second request, had one been sent, would
  // have finished and been counted.
  runFor(std::chrono::milliseconds(300));
  EXPECT_EQ(server.requestsTo("regist").size(), 1u);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(applies, 1);
}

TEST_F(AcquireConfigTest, AFailureInTheCompletionIsReportedOnce) {
  start();
  int calls = 0;
  acquire->onComplete = [&](ConfigData&) {
    ++calls;
    // The reply itself was accepted, so an exception from the caller must not look like a failed
    // fetch: it is reported as 10002, without a retry, a second call or a second apply.
    throw std::runtime_error("broken caller");
  };
  acquire->exe();
  ASSERT_TRUE(runUntil([&] { return calls == 1; }));
  runFor(std::chrono::milliseconds(100));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(applies, 1);
  EXPECT_EQ(recorder->count(10002), 1);
  EXPECT_EQ(server.requestsTo("regist").size(), 1u);
}

TEST_F(AcquireConfigTest, TheRequestCarriesItsOwnParameters) {
  // Stored before the fetch, it takes the place of the application's own version in the request.
  Storage::setString("ForcedVersion", "9.9.9");
  start();
  fetch();
  const auto requests = server.requestsTo("regist");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].queryValue("appid"), "quorbis-match3");
  EXPECT_EQ(requests[0].queryValue("chanel"), "quorbis");
  EXPECT_EQ(requests[0].queryValue("version"), "9.9.9");
  EXPECT_EQ(requests[0].queryValue("dzp_act_id"), "33");
  EXPECT_EQ(requests[0].queryValue("empty"), "0");
  EXPECT_FALSE(requests[0].queryValue("msg_id").empty());
}

}  // namespace

namespace {

TEST_F(AcquireConfigTest, ADevelopmentBuildFetchesFromTheTestHost) {
  editSettings([&](Json& o) { o["hosts"]["test"] = server.base(); });
  // The host starts out somewhere else, so that start() is seen to move it to the test host before
  // anything is fetched.
  ASSERT_TRUE(sdk::setMainHost("https://api.quorbis.example"));
  VoAppConfig::loadFrom({{"AppId", "quorbis-match3"}, {"IsDevelop", true}});
  ConfigData& config = start().Config();
  EXPECT_EQ(sdk::mainHost(), server.base()) << "the test host is the API host from the start";
  fetch();
  EXPECT_EQ(server.requestsTo("regist").size(), 1u);
  EXPECT_TRUE(config.IsLoadedNetConf);
  EXPECT_EQ(config.ServerAddr(), server.base());
  EXPECT_EQ(config.manually()->at("ServerAddr"), server.base());
}

TEST_F(AcquireConfigTest, ASignedReplyWithoutAnAddressKeepsOnlyItsVersions) {
  // Correctly signed, but without ServerAddr, so the reply is not taken as a whole. Its versions
  // are still copied into the manual layer, except for the empty iosHeadVersion, which is left out
  // and not stored as an empty text.
  const Json configuration = {{"CfgVersion", "3.0.0"}, {"andHeadVerion", "2.0.0"}, {"iosHeadVersion", ""}};
  server.setAnswer("regist", Json{{"result", 0},
                                  {"s", fakes::makersign::replySignature(configuration, sdktest::kTestSalt)},
                                  {"config", configuration}});
  ConfigData& config = start().Config();
  fetch();
  EXPECT_FALSE(config.IsLoadedNetConf);
  EXPECT_EQ(config.Version(), "3.0.0");
  EXPECT_EQ(config.HeadVersion(), "2.0.0");
  EXPECT_FALSE(config.manually()->contains("iosHeadVersion"));
  EXPECT_EQ(recorder->reportsOf("pb_fill_cfg_update_err"), 1);
  EXPECT_FALSE(cacheExists());
}

TEST_F(AcquireConfigTest, AServerCommandOverridesKeysInTheStoreAndMovesTheHostThroughTheSameRule) {
  FakeMakerServer other{FakeMakerServer::Options{.salt = sdktest::kTestSalt}};
  ConfigData& config = start().Config();
  SafeCtrl::execute({{"c", "4"}, {"kv", {{"IsOpenDZP", 1}, {"ServerAddr", other.base()}}}});
  EXPECT_TRUE(config.IsOpenDZP());
  EXPECT_EQ(sdk::mainHost(), other.base());
  // The refused address must change neither the host in use nor the stored ServerAddr, so both
  // still name the other server.
  SafeCtrl::execute({{"c", "4"}, {"kv", {{"ServerAddr", "https://elsewhere.example"}}}});
  EXPECT_EQ(sdk::mainHost(), other.base());
  EXPECT_EQ(config.ServerAddr(), other.base());
}

TEST_F(AcquireConfigTest, AServerReloadFetchesAgain) {
  start();
  fetch();
  SafeCtrl::execute({{"c", "3"}, {"cv", "9.9.9"}});
  EXPECT_TRUE(RuntimeData::IsSafeCtrlUpdate);
  // The test does not call exe() itself: the command has to reach the fetcher and start it. The
  // first fetch applied once, so the second apply marks the end of the reload.
  ASSERT_TRUE(runUntil([&] { return applies == 2; }));
  EXPECT_EQ(server.requestsTo("regist").size(), 2u);
}

}  // namespace
