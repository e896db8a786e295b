#include <gtest/gtest.h>

#include <any>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/MainThreadQueue.h"
#include "platform/services/NativeBridge.h"
#include "sdk/CommFun.h"
#include "sdk/bridge/IOSBridge.h"
#include "sdk/bridge/JniBridge.h"
#include "sdk/events/EventMgr.h"
#include "sdk/net/ParamMaker.h"
#include "sdk/storage/Storage.h"
#include "tests/sdk/support/SdkFixture.h"

namespace {

class BridgesTest : public sdktest::SdkFixture {
 protected:
  void SetUp() override {
    SdkFixture::SetUp();
    CommFun::hooks().report = [this](const std::string& id, const std::map<std::string, std::string>&) {
      reports.push_back(id);
    };
  }
  void TearDown() override {
    JniBridge::install(nullptr);
    SdkFixture::TearDown();
  }

  // Counts sends of an event and keeps each p1 that is a text.
  void watch(const char* event, std::vector<std::string>& texts) {
    EventMgr::ins().register_(
        event,
        EventHandler::keyed(std::string("test.") + event,
                            [&texts](const EventParam* p) {
                              texts.push_back(p && p->p1.has_value() ? std::any_cast<std::string>(p->p1) : "");
                            }),
        this);
  }

  std::vector<std::string> reports;
};

TEST_F(BridgesTest, IdfaFromAnotherThreadIsStoredOnTheMainThreadAtTheNextFrame) {
  std::vector<std::string> sent;
  watch(EVENT_KEY::GET_IDFA, sent);
  std::thread native([] {
    IOSBridge::onCallBack("IDFA", "idfa-0001");
    IOSBridge::onCallBack("OTHER", "x");
  });
  native.join();
  EXPECT_EQ(Storage::getString("IDFA", ""), "");
  EXPECT_TRUE(sent.empty());
  frames(1);
  EXPECT_EQ(Storage::getString("IDFA", ""), "idfa-0001");
  EXPECT_EQ(sent.size(), 1u);
  EXPECT_EQ(reports, std::vector<std::string>{"pb_idfa_res"});
}

TEST_F(BridgesTest, AppOpenedByBundleIdIsAlwaysTheOneAddress) {
  std::vector<std::string> opened;
  IOSBridge::setAppOpener([&](const std::string& address) { opened.push_back(address); });
  for (const char* id : {"com.other.app", "javascript:alert(1)", ""}) IOSBridge::Ins().OpenAppByBundleId(id);
  EXPECT_EQ(opened, (std::vector<std::string>(3, "weixin://")));
  EXPECT_EQ(IOSBridge::Ins().GetCountryCode(), "");
  EXPECT_FALSE(IOSBridge::Ins().IsIpx());
}

TEST_F(BridgesTest, AndroidCallsReachTheInstalledBridge) {
  services::MainThreadQueue queue;
  services::DesktopNativeBridge bridge(queue);
  bridge.setInstalledPackages({"com.promoted.game"});
  bridge.setSystemVersion("13");
  bridge.setPermissionGranted(false);
  JniBridge::install(&bridge);

  EXPECT_TRUE(JniBridge::checkInstalled("com.promoted.game"));
  EXPECT_FALSE(JniBridge::checkInstalled("com.other"));
  EXPECT_FALSE(JniBridge::CheckPermission());
  JniBridge::RequestPermission();
  EXPECT_EQ(bridge.permissionRequests(), 1);
  EXPECT_EQ(JniBridge::getSystemVersion(), "13");
  const std::string query = ParamMaker::make().urlParam;
  EXPECT_NE(query.find("&ver=13&"), std::string::npos) << query;
  EXPECT_NE(query.find("&sys_version=13&"), std::string::npos) << query;
}

TEST_F(BridgesTest, DownloadMessagesReachTheSdkThroughTheMainThreadQueue) {
  services::MainThreadQueue queue;
  services::DesktopNativeBridge bridge(queue);
  JniBridge::install(&bridge);
  std::vector<std::string> progress;
  watch(EVENT_KEY::APP_DOWNLOAD_PROGRESS, progress);
  JniBridge::registerEvent("QuorbisSDK");

  bridge.startDownload("com.promoted.game", {0, 100});
  EXPECT_EQ(JniBridge::getCurrentDownloadPac(), "com.promoted.game");
  std::thread([&] { bridge.injectMessage("42"); }).join();
  for (int i = 0; i < 4; ++i) {
    queue.drain();
    frames(1);
  }
  EXPECT_EQ(progress, (std::vector<std::string>{"0", "42", "100"}));
  EXPECT_EQ(JniBridge::getCurrentDownloadPac(), "");
}

}  // namespace
