/*
 * Checks the queue that carries work from any thread to the frame loop. Callbacks given to
 * QuorbisSDK::ExecuteInUpdate wait until a frame runs, and that frame takes the batch queued so
 * far, in order. An exception ends just the callback that threw it and is logged and reported.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/engine/World.h"
#include "sdk/CommFun.h"
#include "sdk/QuorbisSDK.h"
#include "tests/sdk/support/SdkFixture.h"

namespace {

class UpdateQueue : public sdktest::SdkFixture {};

TEST_F(UpdateQueue, CallbacksRunAtTheNextFrameInOrderAndOnesQueuedMeanwhileAFrameLater) {
  std::vector<int> ran;
  QuorbisSDK::ExecuteInUpdate([&ran] {
    ran.push_back(1);
    // Queued while the batch is running, so it has to wait for the second frame; otherwise a
    // callback that queues itself again would keep one frame busy forever.
    QuorbisSDK::ExecuteInUpdate([&ran] { ran.push_back(3); });
  });
  QuorbisSDK::ExecuteInUpdate([&ran] { ran.push_back(2); });
  EXPECT_TRUE(ran.empty());
  frames(1);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  frames(1);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(UpdateQueue, ACallbackWhoseTargetIsGoneIsSkipped) {
  int calls = 0;
  engine::SceneObject& owner = engine::createObject("owner");
  // Ties the callback to the owner object, which is destroyed before the frame that would have run
  // it.
  QuorbisSDK::ExecuteInUpdate(engine::Callback<>::keyed(&owner, "k", [&calls] { ++calls; }));
  engine::destroyImmediate(owner);
  frames(1);
  EXPECT_EQ(calls, 0);
}

TEST_F(UpdateQueue, TwoThreadsFillItWhileFramesDrainEachCallbackRunsOnceAndAThrowOnlyStopsItself) {
  constexpr int kPerThread = 2000;
  // One counter per callback. The producers start at 0 and 2000, so their ids do not overlap and a
  // lost or repeated run shows up by id.
  std::vector<std::atomic<int>> runs(2 * kPerThread);
  std::atomic<bool> go{false};
  std::atomic<int> finished{0};
  auto producer = [&](int base) {
    while (!go.load()) std::this_thread::yield();
    for (int i = 0; i < kPerThread; ++i) {
      const int id = base + i;
      QuorbisSDK::ExecuteInUpdate([&runs, id] {
        // Counted before the throw, so the callbacks that throw are still expected to have run
        // exactly once.
        runs[id].fetch_add(1);
        if (id % 97 == 0) throw std::runtime_error("boom " + std::to_string(id));
      });
    }
    finished.fetch_add(1);
  };
  std::thread a(producer, 0), b(producer, kPerThread);
  go = true;
  while (finished.load() < 2) frames(1);
  a.join();
  b.join();
  // A producer raises the finished count after its last enqueue, so once both have finished, one
  // more frame drains whatever the loop's last frame missed.
  frames(1);
  for (int id = 0; id < 2 * kPerThread; ++id) ASSERT_EQ(runs[id].load(), 1) << id;
  EXPECT_TRUE(log->containsText("ExecuteInUpdate Err: boom 97"));
}

TEST_F(UpdateQueue, AThrowingCallbackIsReportedAndTheRestOfItsBatchRunsInTheSameFrame) {
  std::vector<std::string> reports;
  // The hook writes to a local of this test by reference, so it must not be called after the test
  // body ends.
  CommFun::hooks().report = [&reports](const std::string&, const std::map<std::string, std::string>& fields) {
    reports.push_back(fields.at("ErrMsg"));
  };
  std::vector<int> ran;
  QuorbisSDK::ExecuteInUpdate([&ran] { ran.push_back(1); });
  QuorbisSDK::ExecuteInUpdate([] { throw std::runtime_error("bad callback"); });
  QuorbisSDK::ExecuteInUpdate([&ran] { ran.push_back(3); });
  frames(1);
  EXPECT_EQ(ran, (std::vector<int>{1, 3}));
  EXPECT_EQ(reports, (std::vector<std::string>{"Code:10000|Msg:ExecuteInUpdate Err: bad callback"}));
}

}  // namespace
