/*
 * Runs HTTP requests from engine routines and checks when they resume, what they receive and what
 * happens when their component or client goes away. A test starts fetch on a Requester, then steps
 * frames until the Outcome is filled; fetch waits on the operation and copies its response. Engine
 * and frame client are shared by the whole process, so the fixture resets the one and configures
 * or shuts down the other around every test.
 */
#include "platform/net/FrameHttp.h"

#include "platform/engine/Engine.h"
#include "platform/store/AtomicFile.h"
#include "tests/fakes/FakeServer.h"
#include "tests/fakes/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

using fakes::FakeReply;
using namespace std::chrono_literals;

class Requester : public engine::Component {};

struct Outcome {
  bool finished = false;
  // Frame numbers start at -1 here, meaning that the routine has not resumed.
  std::int64_t resumedAtFrame = -1;
  net::HttpResponse response;
};

// The shared pointer is taken by value, so the suspended routine keeps the operation alive. The
// outcome is only a reference and has to outlive the routine.
engine::Routine fetch(std::shared_ptr<net::HttpOperation> operation, Outcome& outcome) {
  co_await operation;
  outcome.response = operation->response();
  outcome.resumedAtFrame = engine::time::frameCount();
  outcome.finished = true;
}

class FrameHttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::reset();
    net::HttpClient::Options options;
    options.defaultTimeout = 5s;
    net::configureFrameClient(options);
  }
  void TearDown() override {
    engine::reset();
    net::shutdownFrameClient();
  }

  // Runs frames (with a short real pause, since the server answers in real time) until the condition holds.
  static bool framesUntil(const std::function<bool()>& condition, int limit = 2000) {
    // The limit bounds a failing test: 2000 frames with at least 1 ms of sleep each take no less
    // than 2 s. The condition is asked once more at the end, so a success in the last frame
    // counts.
    for (int i = 0; i < limit && !condition(); ++i) {
      engine::stepFrame(1.0f / 60.0f);
      std::this_thread::sleep_for(1ms);
    }
    return condition();
  }

  fakes::FakeServer server;
};

TEST_F(FrameHttpTest, ARoutineResumesInTheFrameItsReplyArrived) {
  server.reply("GET", "/regist", FakeReply::json(R"({"result":0})"));
  auto& requester = engine::createObject("SDK").addComponent<Requester>();
  Outcome outcome;
  auto operation = net::get(server.url("/regist?appid=1"));
  std::int64_t doneAtFrame = -1;
  // The hook records the first frame at whose end the operation is done. The routine must report
  // the same number, which rules out a resume one frame late.
  engine::addFrameHook(engine::FramePhase::EndOfFrame, "test.watch", [&] {
    if (doneAtFrame < 0 && operation->done()) doneAtFrame = engine::time::frameCount();
  });
  requester.startRoutine(fetch(operation, outcome));
  EXPECT_FALSE(outcome.finished);

  ASSERT_TRUE(framesUntil([&] { return outcome.finished; }));
  // The hook captures locals of this test by reference, so it must not stay registered after they
  // are gone.
  engine::removeFrameHook(engine::FramePhase::EndOfFrame, "test.watch");
  EXPECT_EQ(outcome.resumedAtFrame, doneAtFrame);
  EXPECT_TRUE(outcome.response.ok()) << outcome.response.error;
  EXPECT_EQ(outcome.response.body, R"({"result":0})");
}

TEST_F(FrameHttpTest, FailuresAndPostsComeBackThroughTheRoutineToo) {
  server.reply("POST", "/syn", FakeReply::text("down", 500));
  auto& requester = engine::createObject("SDK").addComponent<Requester>();
  Outcome outcome;
  requester.startRoutine(fetch(net::postForm(server.url("/syn"), {{"Lv", "3"}}), outcome));
  ASSERT_TRUE(framesUntil([&] { return outcome.finished; }));
  EXPECT_EQ(outcome.response.status, 500);
  EXPECT_NE(outcome.response.error.find("500"), std::string::npos) << outcome.response.error;
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].formValue("Lv"), "3");
}

TEST_F(FrameHttpTest, DestroyingTheComponentCancelsItsRequest) {
  server.reply("GET", "/slow", FakeReply::text("late").after(300ms));
  auto& object = engine::createObject("Panel");
  Outcome outcome;
  object.addComponent<Requester>().startRoutine(fetch(net::get(server.url("/slow")), outcome));
  engine::stepFrame(1.0f / 60.0f);
  // The request is still open after one frame because the reply takes 300 ms.
  EXPECT_EQ(net::frameClient().pending(), 1u);

  engine::destroy(object);
  // The destroyed object's request must be gone from the client after one more frame, without
  // waiting for the reply.
  engine::stepFrame(1.0f / 60.0f);
  EXPECT_EQ(net::frameClient().pending(), 0u);
  for (int i = 0; i < 30; ++i) engine::stepFrame(1.0f / 60.0f);
  EXPECT_FALSE(outcome.finished);
}

TEST_F(FrameHttpTest, ADownloadCanBeAwaitedAndReportsItsSize) {
  fakes::TempFolder temp;
  std::string image(20000, '\x89');
  server.reply("GET", "/ImageCache/icon", FakeReply::text(image));
  auto& requester = engine::createObject("Loader").addComponent<Requester>();
  Outcome outcome;
  // The test keeps its own pointer to the operation, to read the byte counts after the routine has
  // ended.
  auto operation = net::download(server.url("/ImageCache/icon"), temp / "1099313834");
  requester.startRoutine(fetch(operation, outcome));
  ASSERT_TRUE(framesUntil([&] { return outcome.finished; }));
  EXPECT_TRUE(outcome.response.ok()) << outcome.response.error;
  EXPECT_EQ(operation->received(), 20000);
  EXPECT_EQ(operation->total(), 20000);
  EXPECT_EQ(store::readWholeFile(temp / "1099313834"), image);
}

TEST(HttpOperation, OutlivingItsClientIsHarmless) {
  fakes::FakeServer server;
  server.reply("GET", "/a", FakeReply::text("a").after(200ms));
  std::shared_ptr<net::HttpOperation> operation;
  {
    net::HttpClient client;
    operation = net::startRequest(client, net::getRequest(server.url("/a")));
    // One poll sets the request going, so the client is destroyed with it unfinished.
    client.poll();
  }
  // The operation is not marked done when its client goes. Releasing it afterwards must not reach
  // back into the destroyed client.
  EXPECT_FALSE(operation->done());
  operation.reset();
}

}  // namespace
