#include <gtest/gtest.h>

#include "core/data/SharedPrefStore.h"
#include "platform/crypto/UrlEncode.h"
#include "platform/engine/World.h"
#include "platform/store/PrefStore.h"
#include "sdk/CommFun.h"
#include "sdk/settings/SecretMask.h"
#include "sdk/storage/Storage.h"
#include "tests/sdk/support/SdkFixture.h"
#include "tests/sdk/support/TestSettings.h"

namespace {

using engine::LogLevel;

class CommFunLog : public sdktest::SdkFixture {};

TEST_F(CommFunLog, WithLoggingOffOnlyTheInformationalLinesAreDropped) {
  CommFun::Log("info line");
  CommFun::LogErr("error line");
  CommFun::Log("second info line");
  EXPECT_FALSE(log->containsText("info line"));
  EXPECT_TRUE(log->contains("<color=#DD0000>error line</color>"));
  EXPECT_EQ(log->count(LogLevel::Error), 1);
}

TEST_F(CommFunLog, TheDebugFlagOrTheStoredForcedLogSwitchesLoggingOn) {
  bool debug = false;
  CommFun::hooks().isDebug = [&debug] { return debug; };
  CommFun::hooks().logTag = [] { return std::string("SDK"); };
  CommFun::Log("a");
  debug = true;
  CommFun::Log("b", "#00ff00");
  debug = false;
  Storage::setBool("ForcedLog", true);
  CommFun::Log("c");
  Storage::setBool("ForcedLog", false);
  CommFun::Log("d");
  ASSERT_EQ(log->lines().size(), 2u);
  EXPECT_EQ(log->lines()[0].level, LogLevel::Info);
  EXPECT_EQ(log->lines()[0].text, "SDK: <color=#00ff00>b</color>");
  EXPECT_EQ(log->lines()[1].text, "SDK: c");
}

TEST_F(CommFunLog, ARemoteTestBuildMarksItsLines) {
  CommFun::hooks().isDebug = [] { return true; };
  CommFun::hooks().isRemoteTestOpt = [] { return true; };
  CommFun::Log("x");
  EXPECT_TRUE(log->contains("<color=#ff0000>Warning 云测版本: x</color>"));
}

TEST_F(CommFunLog, EverySecretIsMaskedRawOrUrlEncodedWhateverForcedLogSays) {
  CommFun::hooks().isDebug = [] { return true; };
  core::sharedPrefStore()->setInt("ForcedLog", 1);
  sdk::setRuntimeSecret("sb", "cfg-sb-value");
  const std::string key = sdktest::kTestSecretKey;  // holds '/' and '+', so its URL form differs
  CommFun::Log(std::string("salt=") + sdktest::kTestSalt + "&sb=cfg-sb-value");
  CommFun::LogErr("key " + crypto::urlEncode(key) + " raw " + key);
  std::string reported;
  CommFun::hooks().report = [&reported](const std::string&, const std::map<std::string, std::string>& fields) {
    reported = fields.at("ErrMsg");
  };
  CommFun::OnError(10007, std::string("pw ") + sdktest::kTestGmPassword);
  EXPECT_EQ(reported, "Code:10007|Msg:pw ***");
  for (const auto& line : log->lines()) {
    EXPECT_EQ(line.text.find(sdktest::kTestSalt), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("cfg-sb-value"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("test-identity-key"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(sdktest::kTestGmPassword), std::string::npos) << line.text;
  }
  EXPECT_TRUE(log->contains("salt=***&sb=***"));
  EXPECT_TRUE(log->contains("<color=#DD0000>key *** raw ***</color>"));
}

TEST_F(CommFunLog, OnErrorReportsTheCodeAndTheMessageCutAtAHundredCharacters) {
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> reports;
  CommFun::hooks().report = [&reports](const std::string& id, const std::map<std::string, std::string>& fields) {
    reports.emplace_back(id, fields);
  };
  const std::string ascii(150, 'm');
  std::string chinese;
  for (int i = 0; i < 120; ++i) chinese += "错";
  CommFun::OnError(10002, ascii);
  CommFun::OnError(10005, chinese);
  CommFun::OnError(10000, "short");
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0].first, "pb_comm_err");
  EXPECT_EQ(reports[0].second.at("ErrMsg"), "Code:10002|Msg:" + ascii.substr(0, 100));
  EXPECT_EQ(reports[1].second.at("ErrMsg"), "Code:10005|Msg:" + chinese.substr(0, 300));
  EXPECT_EQ(reports[2].second, (std::map<std::string, std::string>{{"ErrMsg", "Code:10000|Msg:short"}}));
  // The log line keeps the whole message.
  EXPECT_TRUE(log->contains("<color=#DD0000>OnCommError: code = 10002, msg = " + ascii + "</color>"));
}

TEST_F(CommFunLog, OnErrorWithoutAReporterOnlyLogs) {
  CommFun::OnError(10001, "加载配置错误 : timeout");
  EXPECT_TRUE(log->contains("<color=#DD0000>OnCommError: code = 10001, msg = 加载配置错误 : timeout</color>"));
}

TEST_F(CommFunLog, RunIdsIncreaseFromOneAndStartAgainAfterAReset) {
  EXPECT_EQ(CommFun::nextSid(), 1);
  EXPECT_EQ(CommFun::nextSid(), 2);
  engine::reset();
  EXPECT_EQ(CommFun::nextSid(), 1);
}

}  // namespace
