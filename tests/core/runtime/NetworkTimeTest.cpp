/*
 * Runs NetworkTime against a fake HTTP server and checks how an answer becomes a running clock,
 * how failures are retried and that destruction ends the retries. The requests take real time
 * while game time is stepped by hand, so the waiting helper mixes frames with short sleeps.
 */
#include <chrono>
#include <thread>

#include "core/schedule/NetworkTime.h"
#include "platform/net/FrameHttp.h"
#include "tests/core/runtime/RuntimeFixture.h"
#include "tests/fakes/FakeServer.h"

class NetworkTimeTest : public RuntimeTest {
 protected:
  void TearDown() override {
    RuntimeTest::TearDown();
    // Comes after the base reset, so the scene's components are gone before the shared HTTP client
    // shuts down.
    net::shutdownFrameClient();
  }

  void startClock() {
    engine::SceneObject& o = engine::createObject("NetworkTime");
    // Keeps the creation step from running inside addComponent, before URL is set.
    o.setActive(false);
    o.addComponent<NetworkTime>().URL = server.url("/levelData");
    o.setActive(true);
  }
  // Frames of 1/60 s, with a pause for the loopback server, until the clock is set or the game time is up.
  void runUntilSynchronised(double gameSeconds) {
    const double until = engine::time::time() + gameSeconds;
    while (!NetworkTime::isServerTime && engine::time::time() < until) {
      engine::stepFrame(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  fakes::FakeServer server;
};

TEST_F(NetworkTimeTest, ServerAnswerPlusTheOffsetStartsTheClock) {
  server.reply("GET", "/levelData/getTime", fakes::FakeReply::text("1000"));
  startClock();
  runUntilSynchronised(10.0);
  ASSERT_TRUE(NetworkTime::isServerTime);
  EXPECT_EQ(NetworkTime::Now(), 1000 + 28000);

  const auto seen = server.requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].header("Content-Type"), "application/json;charset=utf-8");

  for (int i = 0; i < 90; ++i) engine::stepFrame(kFrame);
  // 90 frames of 1/60 s make 1.5 s; 29000 + 1.5 reads as 29001, with the fraction dropped.
  EXPECT_EQ(NetworkTime::Now(), 29001);
  EXPECT_EQ(NetworkTime::Zore(), 86400);
}

TEST_F(NetworkTimeTest, AnswerThatIsNoNumberCountsAsZero) {
  server.reply("GET", "/levelData/getTime", fakes::FakeReply::text("soon"));
  startClock();
  runUntilSynchronised(10.0);
  ASSERT_TRUE(NetworkTime::isServerTime);
  EXPECT_EQ(NetworkTime::Now(), 28000);
}

TEST_F(NetworkTimeTest, FailuresAreRetriedWithGrowingWaits) {
  // The three single replies are used up before the standing one below answers, so the fourth
  // request succeeds and the clock starts at 5 + 28000 = 28005.
  for (int i = 0; i < 3; ++i) server.replyOnce("GET", "/levelData/getTime", fakes::FakeReply::text("busy", 503));
  server.reply("GET", "/levelData/getTime", fakes::FakeReply::text("5"));
  startClock();
  runUntilSynchronised(1.0);
  EXPECT_FALSE(NetworkTime::isServerTime) << "waits of 0.5 s and 1 s after the first two failures";
  // One second leaves room for the first request and the retry after 0.5 s; a third needs at least
  // 0.5 + 1 = 1.5 s.
  EXPECT_LE(server.requests().size(), 2u);

  runUntilSynchronised(20.0);
  ASSERT_TRUE(NetworkTime::isServerTime);
  EXPECT_EQ(server.requests().size(), 4u);
  EXPECT_EQ(NetworkTime::TimeStart, 28005);
}

TEST_F(NetworkTimeTest, RetriesStopWithTheClock) {
  server.reply("GET", "/levelData/getTime", fakes::FakeReply::text("down", 500));
  startClock();
  runUntilSynchronised(1.0);
  engine::destroy(*engine::findObject("NetworkTime"));
  // The destruction waits for a frame and a request may still be under way, so the count is read
  // only after these 10 s of game time.
  for (int i = 0; i < 600; ++i) engine::stepFrame(kFrame);
  const auto count = server.requests().size();
  for (int i = 0; i < 600; ++i) engine::stepFrame(kFrame);
  EXPECT_EQ(server.requests().size(), count);
  EXPECT_FALSE(NetworkTime::isServerTime);
}
