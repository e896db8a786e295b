/*
 * Checks three services that hand results across threads or frames. Work posted to the queue, from
 * whichever thread, runs when the queue is drained, and the desktop bridge sends its download
 * steps and injected messages through such a queue, so these tests drain by hand and look at what
 * arrived. The analytics sinks instead answer their start through a callback, on their own thread
 * unless told otherwise, and append JSON lines that are read back from a temporary folder.
 */
#include "platform/engine/Frame.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/services/AnalyticsSink.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/NativeBridge.h"
#include "platform/store/AtomicFile.h"
#include "tests/fakes/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <future>
#include <sstream>
#include <thread>

// The main-thread queue, the native bridge's desktop answers and the analytics file sinks.
namespace {

using namespace std::chrono_literals;

TEST(MainThreadQueue, WorkFromAnotherThreadRunsOnlyAtTheNextDrainOnTheDrainingThread) {
  services::MainThreadQueue queue;
  std::thread::id ranOn;
  std::atomic<bool> posted = false;
  std::thread poster([&] {
    queue.post([&] { ranOn = std::this_thread::get_id(); });
    posted = true;
  });
  poster.join();
  EXPECT_TRUE(posted);
  // A default-constructed id stands for no thread, so it shows that the work has not run although
  // the post has finished.
  EXPECT_EQ(ranOn, std::thread::id());
  EXPECT_EQ(queue.drain(), 1u);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(MainThreadQueue, WorkQueuedDuringADrainWaitsAndAThrowingItemDoesNotStopTheRest) {
  engine::LogCapture log;
  services::MainThreadQueue queue;
  std::vector<std::string> ran;
  queue.post([&] {
    ran.push_back("a");
    // Posted while the drain is running, so it belongs to the next drain; otherwise work that
    // posts itself again could keep one drain going for ever.
    queue.post([&] { ran.push_back("c"); });
  });
  queue.post([] { throw std::runtime_error("boom"); });
  queue.post([&] { ran.push_back("b"); });
  // The throwing item counts as run: a, the failure and b make three.
  EXPECT_EQ(queue.drain(), 3u);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(log.contains("main-thread work failed: boom"));
  EXPECT_EQ(queue.drain(), 1u);
  EXPECT_EQ(ran.back(), "c");
}

TEST(MainThreadQueue, TheProgramQueueIsDrainedByTheFrameAndClearedByReset) {
  engine::reset();
  services::installMainThreadDrain();
  int runs = 0;
  services::mainThreadQueue().post([&] { ++runs; });
  engine::stepFrame(1.0f / 60);
  EXPECT_EQ(runs, 1);
  // Left in the queue on purpose: the reset has to drop it, so the count stays at 1 after the next
  // frame.
  services::mainThreadQueue().post([&] { ++runs; });
  engine::reset();
  engine::stepFrame(1.0f / 60);
  EXPECT_EQ(runs, 1);
  // Takes the drain out again so that it does not stay installed for later tests.
  engine::removeFrameHook(engine::FramePhase::LateUpdate, services::kMainThreadDrainHook);
}

class DesktopBridgeTest : public ::testing::Test {
 protected:
  DesktopBridgeTest() {
    bridge->registerMessageListener([this](const std::string& text) { messages.push_back(text); });
  }
  // Drains once and returns the package being downloaded after it.
  std::string drain() {
    queue.drain();
    return bridge->currentDownloadPackage();
  }

  services::MainThreadQueue queue;
  // Built on the queue and therefore declared after it, so the queue outlives the bridge when the
  // fixture is destroyed.
  std::unique_ptr<services::DesktopNativeBridge> bridge = std::make_unique<services::DesktopNativeBridge>(queue);
  std::vector<std::string> messages;
};

TEST_F(DesktopBridgeTest, AnswersLikeAPhoneThatGrantedEverythingAndHasNothingInstalled) {
  EXPECT_TRUE(bridge->checkPermission());
  bridge->requestPermission();
  EXPECT_EQ(bridge->permissionRequests(), 1);
  EXPECT_FALSE(bridge->checkInstalled("com.example.game"));
  EXPECT_EQ(bridge->systemVersion(), services::kernelRelease());
  EXPECT_FALSE(bridge->systemVersion().empty());
  EXPECT_EQ(bridge->currentDownloadPackage(), "");

  // The answers are only defaults; a test can turn the permission off and name installed packages.
  bridge->setPermissionGranted(false);
  bridge->setInstalledPackages({"com.example.game"});
  EXPECT_FALSE(bridge->checkPermission());
  EXPECT_TRUE(bridge->checkInstalled("com.example.game"));
}

TEST_F(DesktopBridgeTest, ADownloadReportsOnePercentPerDrainAndEndsThere) {
  bridge->startDownload("com.example.a", {0, 50, 100});
  EXPECT_EQ(bridge->currentDownloadPackage(), "com.example.a");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(drain(), "com.example.a");
  EXPECT_EQ(drain(), "com.example.a");
  // The drain that sends the final 100 also ends the download, so the package name is already
  // empty after the third drain.
  EXPECT_EQ(drain(), "");
  EXPECT_EQ(messages, (std::vector<std::string>{"0", "50", "100"}));
  // No further step was queued behind the last one.
  EXPECT_EQ(queue.drain(), 0u);

  messages.clear();
  // A failing download sends its percentages and then -1. Only the 10 gets out here, because the
  // next download replaces this one before its -1 is due.
  bridge->failDownload("com.example.b", {10});
  drain();
  // A new download replaces the running one: its remaining steps are not sent.
  bridge->startDownload("com.example.c", {100});
  drain();
  // One drain more than the new download needs, to show that the replaced one sends nothing late.
  drain();
  EXPECT_EQ(messages, (std::vector<std::string>{"10", "100"}));
  EXPECT_EQ(bridge->currentDownloadPackage(), "");

  messages.clear();
  // With no percentages the failure itself is the first and only message.
  bridge->failDownload("com.example.d", {});
  drain();
  EXPECT_EQ(messages, (std::vector<std::string>{"-1"}));
}

TEST_F(DesktopBridgeTest, InjectedMessagesArriveAtTheDrainAndNothingArrivesAfterTheBridgeIsGone) {
  // Sent from another thread to show that the listener still waits for the drain; the join makes
  // sure the message is queued before the check.
  std::thread sender([&] { bridge->injectMessage("42"); });
  sender.join();
  EXPECT_TRUE(messages.empty());
  queue.drain();
  EXPECT_EQ(messages, (std::vector<std::string>{"42"}));

  bridge->injectMessage("late");
  bridge->startDownload("com.example.a", {0, 100});
  // Both the message and the download are still under way when the bridge goes. Draining
  // afterwards must neither reach the listener nor touch the destroyed bridge, so the count stays
  // at the one message from before.
  bridge.reset();
  queue.drain();
  EXPECT_EQ(messages.size(), 1u);
}

// Parses one JSON value per line. An empty result from the read gives no lines, and a malformed
// line throws and so fails the test. The ordered type keeps members as written, which lets the
// tests compare dump() with exact text.
std::vector<nlohmann::ordered_json> readLines(const std::filesystem::path& file) {
  std::vector<nlohmann::ordered_json> lines;
  std::istringstream in(store::readWholeFile(file).value_or(""));
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
  return lines;
}

TEST(FileAnalyticsSink, StartsOnItsOwnThreadThenWritesEventsAsJsonLinesInOrder) {
  fakes::TempFolder folder;
  services::FileAnalyticsSink sink("firebase", folder / "data");
  // Refused because the sink has not started; the two lines counted below show that it was not
  // kept for later either.
  EXPECT_FALSE(sink.logEvent("too_early", {}));

  std::promise<std::pair<services::AnalyticsStart, std::thread::id>> answered;
  sink.start([&](const services::AnalyticsStart& outcome) {
    answered.set_value({outcome, std::this_thread::get_id()});
  });
  // Taking the future after the start is fine even if the answer has already come, since the
  // promise keeps its value.
  auto future = answered.get_future();
  // The limit keeps a missing answer from hanging the test run.
  ASSERT_EQ(future.wait_for(5s), std::future_status::ready);
  auto [outcome, thread] = future.get();
  EXPECT_TRUE(outcome.available);
  EXPECT_EQ(outcome.status, "Available");
  EXPECT_NE(thread, std::this_thread::get_id());
  EXPECT_TRUE(sink.ready());

  EXPECT_TRUE(sink.logEvent("pb_on_pause", {{"Interval", "12"}, {"Path", "b,a"}, {"Amount", "元 1"}}));
  EXPECT_TRUE(sink.activateApp());
  auto lines = readLines(sink.file());
  // Two lines for two accepted calls, readable straight after the calls return.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(sink.file(), folder / "data" / "analytics-firebase.jsonl");
  // The parameters keep the order they were given in, not an alphabetical one, and the non-ASCII
  // text is written unescaped.
  EXPECT_EQ(lines[0].dump(),
            R"({"service":"firebase","event":"pb_on_pause","params":{"Interval":"12","Path":"b,a","Amount":"元 1"}})");
  EXPECT_EQ(lines[1].dump(), R"({"service":"firebase","activateApp":true})");
  EXPECT_EQ(lines[0]["params"].begin().key(), "Interval");
}

TEST(FileAnalyticsSink, AFailedOrSilentStartLeavesTheServiceUnusable) {
  struct Case {
    const char* name;
    services::AnalyticsReadiness readiness;
    bool answers;
  };
  const std::vector<Case> cases = {
      {"unavailable", services::AnalyticsReadiness::Unavailable, true},
      {"never answers", services::AnalyticsReadiness::NeverAnswers, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    fakes::TempFolder folder;
    services::FileAnalyticsSink sink("facebook", folder.path());
    sink.setReadiness(c.readiness, "UnavailableMissing");
    // Makes the answer come inside start(), so the count can be checked straight after it without
    // waiting.
    sink.setAnswerOnOwnThread(false);
    int answers = 0;
    // Starts as true so that an unavailable answer has to change it. In the silent case it stays
    // true, which is why the check below also looks at whether the case answers.
    bool available = true;
    sink.start([&](const services::AnalyticsStart& outcome) {
      ++answers;
      available = outcome.available;
    });
    EXPECT_EQ(answers, c.answers ? 1 : 0);
    EXPECT_FALSE(available && c.answers);
    EXPECT_FALSE(sink.ready());
    EXPECT_FALSE(sink.logEvent("pb_x", {}));
    EXPECT_TRUE(log.contains("analytics facebook is not ready: nothing recorded"));
    // A refused event does not even create the file.
    EXPECT_FALSE(std::filesystem::exists(sink.file()));
    EXPECT_EQ(sink.starts(), 1);
  }
}

}  // namespace
