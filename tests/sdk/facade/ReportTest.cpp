#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "platform/services/AnalyticsSink.h"
#include "sdk/QuorbisSDK.h"
#include "sdk/config/ConfigData.h"
#include "sdk/report/Report.h"
#include "sdk/report/ReportFields.h"
#include "sdk/settings/SecretMask.h"
#include "tests/sdk/support/FacadeFixture.h"

using namespace std::chrono_literals;

namespace sdktest {
namespace {

std::vector<std::string> keysOf(const ReportParams& params) {
  std::vector<std::string> keys;
  for (const auto& p : params) keys.push_back(p.first);
  return keys;
}

TEST(ReportFields, TheCallersFieldsComeFirstThenTheTwentyInOrder) {
  ReportSnapshot s;
  s.userId = "u";
  s.balanceFen = 1234;
  s.apprenticeBalance = 1.5;
  std::string why;
  auto enriched = enrichReport({{"Amount", "5"}, {"Rst", "ok"}}, s, &why);
  ASSERT_TRUE(enriched) << why;
  std::vector<std::string> expected{"Amount", "Rst"};
  for (const auto& key : reportSnapshotKeys()) expected.push_back(key);
  EXPECT_EQ(keysOf(*enriched), expected);
  EXPECT_EQ((*enriched)[2 + 1].second, "");  // "GroupId" before the configuration exists
  EXPECT_EQ((*enriched)[2 + 2].second, "1234|150");
  // The first service gets the caller's first key and the twenty.
  const ReportParams first = firstServiceParams(*enriched, 2);
  ASSERT_EQ(first.size(), 21u);
  EXPECT_EQ(first[0].first, "Amount");
  EXPECT_EQ(first[1].first, "UserId");
  EXPECT_EQ(firstServiceParams(*enriched, 0).size(), 22u);
}

TEST(ReportFields, ACallerKeyThatIsASnapshotKeyOrRepeatedFailsTheEvent) {
  for (const ReportParams& caller : {ReportParams{{"Level", "3"}}, ReportParams{{"a", "1"}, {"a", "2"}}}) {
    std::string why;
    EXPECT_FALSE(enrichReport(caller, {}, &why));
    EXPECT_NE(why.find("same key"), std::string::npos);
  }
}

TEST(ReportFields, TheTrackMessageStartsAtTheTwentyFirstCharacter) {
  struct Case {
    std::string message, sent;
  };
  for (const Case& c : {Case{"", ""}, Case{"12345678901234567890", ""}, Case{"12345678901234567890X", "X"},
                        Case{"一二三四五六七八九十一二三四五六七八九十尾巴", "尾巴"}})
    EXPECT_EQ(trackMessage(c.message), c.sent) << c.message;
}

class Reporting : public FacadeFixture {
 protected:
  Report& report() { return *QuorbisSDK::report(); }
  // The root, with the event log open whatever the packed local configuration says.
  void createRootWithTrack() {
    createRoot();
    QuorbisSDK::Config()->ManuallySetConf("UDTrackEventCountMax", 1000);
    QuorbisSDK::Config()->ManuallySetConf("UDTrackEventDayBefor", 99991231);
  }
};

TEST_F(Reporting, GetTop3EventsGivesTheNewestThreeOnceAndEmptiesTheList) {
  createRoot();
  for (const char* id : {"a", "b", "c", "d"}) report().SubmitEvent(id);
  EXPECT_EQ(report().GetTop3Events(), "d,c,b");
  EXPECT_EQ(report().GetTop3Events(), "");
}

TEST_F(Reporting, TheServerTrackStopsAfterTheConfiguredCount) {
  createRootWithTrack();
  const int before = report().trackCount();
  QuorbisSDK::Config()->ManuallySetConf("UDTrackEventCountMax", before + 5);
  for (int i = 0; i < 7; ++i) report().SubmitEvent("ev" + std::to_string(i));
  ASSERT_TRUE(runUntil([&] { return requestsTo("event_report") == 5; }));
  runFor(150ms);
  const auto sent = server.requestsTo("event_report");
  ASSERT_EQ(sent.size(), 5u);
  std::map<std::string, std::string> counterOf;  // requests in flight arrive in any order
  for (const auto& r : sent) counterOf[r.queryValue("eventId")] = r.queryValue("counter");
  EXPECT_EQ(counterOf["ev4"], std::to_string(before + 5));
  EXPECT_FALSE(counterOf.count("ev5"));
  EXPECT_EQ(sent[0].queryValue("ID"), sent[0].queryValue("id"));
}

TEST_F(Reporting, AdStatisticsWithoutEcpmAndLevelSendNeitherAndAreSigned) {
  createRoot();
  startSdk();  // the second signature needs the server's configuration
  ASSERT_TRUE(runUntil([&] { return initOver > 0 && QuorbisSDK::Config()->IsLoadedNetConf; }));
  report().SubmitAD(sdk::ports::AD_TYPE::VIDEO, "rv_ad_load", 0, std::nullopt);
  report().SubmitAD(sdk::ports::AD_TYPE::BANNER, "rv_ad_revenue", 12.5, std::string("3"));
  ASSERT_TRUE(runUntil([&] { return requestsTo("statistics_report") == 2; }));
  auto sent = server.requestsTo("statistics_report");
  for (const auto& r : sent) EXPECT_TRUE(r.verified) << r.problem;
  // Two requests in flight may arrive in either order.
  if (sent[0].queryValue("eventId") != "rv_ad_load") std::swap(sent[0], sent[1]);
  EXPECT_FALSE(sent[0].hasQuery("ecpm"));
  EXPECT_FALSE(sent[0].hasQuery("EcpmLevel"));
  EXPECT_EQ(sent[0].queryValue("adType"), "VIDEO");
  EXPECT_EQ(sent[1].queryValue("adType"), "BANNER");
  EXPECT_EQ(sent[1].queryValue("EcpmLevel"), "3");
}

TEST_F(Reporting, PromotionStatisticsNameTheActionAndAnUnknownOneSendsAnEmptyId) {
  createRoot();
  report().SubmitPushGame(1, "banner", "app-7", true);
  report().SubmitPushGame(3, "icon", "app-8", false);
  ASSERT_TRUE(runUntil([&] { return requestsTo("hutui_report") == 2; }));
  auto sent = server.requestsTo("hutui_report");
  if (sent[0].queryValue("targetAppid") != "app-7") std::swap(sent[0], sent[1]);
  EXPECT_EQ(sent[0].queryValue("eventId"), "hutui_click");
  EXPECT_EQ(sent[0].queryValue("isDownload"), "1");
  EXPECT_TRUE(sent[1].hasQuery("eventId"));
  EXPECT_EQ(sent[1].queryValue("eventId"), "");
}

TEST_F(Reporting, RepliesOfTheEventLogChangeNothingAndAreNotRetried) {
  server.setFault("event_report", fakes::MakerFault::garbage("not json"));
  server.addFaultOnce("event_report", fakes::MakerFault::httpStatus(500));
  createRootWithTrack();
  report().SubmitEvent("first");
  report().SubmitEvent("second");
  ASSERT_TRUE(runUntil([&] { return requestsTo("event_report") == 2; }));
  runFor(200ms);
  EXPECT_EQ(requestsTo("event_report"), 2);
}

TEST_F(Reporting, AFailedServiceStartDropsItsEventsForTheRunAndLeavesTheOtherService) {
  services::FileAnalyticsSink* firebase = nullptr;
  const std::string dataFolder = (folder / "data").string();
  QuorbisSDK::hooks().analyticsSink = [&](const std::string& service) {
    auto sink = std::make_unique<services::FileAnalyticsSink>(service, std::filesystem::path(dataFolder));
    sink->setAnswerOnOwnThread(true);
    if (service == "firebase") {
      sink->setReadiness(services::AnalyticsReadiness::Unavailable, "UnavailableMissing");
      firebase = sink.get();
    }
    return std::unique_ptr<services::AnalyticsSink>(std::move(sink));
  };
  createRoot();
  ASSERT_TRUE(runUntil([&] { return report().firebaseUnavailable(); }, 3s));
  for (int i = 0; i < 3; ++i) report().SubmitEvent("after" + std::to_string(i));
  runFor(100ms);
  EXPECT_EQ(firebase->starts(), 1);
  std::ifstream facebook(folder / "data" / "analytics-facebook.jsonl");
  std::string lines((std::istreambuf_iterator<char>(facebook)), std::istreambuf_iterator<char>());
  EXPECT_NE(lines.find("after2"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder / "data" / "analytics-firebase.jsonl") &&
               std::filesystem::file_size(folder / "data" / "analytics-firebase.jsonl") > 0);
}

TEST_F(Reporting, ASecretInAFieldIsMaskedBeforeItLeaves) {
  createRootWithTrack();
  sdk::setRuntimeSecret("test.secret", "very-secret-sb");
  report().SubmitEvent("leak", "note", "the sb is very-secret-sb");
  ASSERT_TRUE(runUntil([&] { return requestsTo("event_report") > 0; }));
  EXPECT_EQ(eventsOf("leak")[0].field("note"), "the sb is ***");
  EXPECT_EQ(server.requestsTo("event_report").back().queryValue("Msg").find("very-secret-sb"), std::string::npos);
}

}  // namespace
}  // namespace sdktest
