#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "sdk/CommFun.h"
#include "sdk/events/EventMgr.h"
#include "sdk/net/ApiHost.h"
#include "sdk/net/CommHttpCom.h"
#include "sdk/net/ParamMaker.h"
#include "sdk/net/ProtocolHooks.h"
#include "sdk/net/SafeCtrl.h"
#include "tests/sdk/support/ProtocolFixture.h"

namespace {

using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

// A configuration store as far as the commands see it: overrides recorded in order, a "ServerAddr" of its own.
struct StoreDouble {
  std::vector<std::string> setKeys;
  std::optional<std::string> serverAddr;
  bool loadedNet = true;
  std::string version = "1.0.0";
  int reloads = 0;
  bool safeCtrlUpdate = false;
  int forceUpdateViews = 0;

  void install() {
    auto& h = sdk::protocolHooks();
    h.hasConfig = [] { return true; };
    h.configVersion = [this] { return version; };
    h.isLoadedNetConf = [this] { return loadedNet; };
    h.manuallySetConf = [this](const std::string& key, const Json& value) {
      setKeys.push_back(key);
      if (key == "ServerAddr") serverAddr = value.get<std::string>();
    };
    h.configServerAddr = [this] { return serverAddr; };
    h.reqConfig = [this] { ++reloads; };
    h.setSafeCtrlUpdate = [this](bool on) { safeCtrlUpdate = on; };
    h.showForceUpdateView = [this] { ++forceUpdateViews; };
  }
};

class SafeCtrlTest : public sdktest::ProtocolFixture {
 protected:
  void SetUp() override {
    ProtocolFixture::SetUp();
    store.install();
    EventMgr::ins().register_(
        EVENT_KEY::INIT_OVER,
        EventHandler::keyed("test.initOver",
                            [this](const EventParam* p) { initOvers.push_back(p ? std::any_cast<int>(p->p1) : -1); }),
        this);
  }

  StoreDouble store;
  std::vector<int> initOvers;
};

TEST_F(SafeCtrlTest, OverrideKeysInOrderAndTakeOnlyAnAllowedServerAddr) {
  struct Case {
    const char* name;
    Json kv;
    std::optional<std::string> storeAddr;  // what the store held before
    std::vector<std::string> setKeys;
    std::string host;  // "" : the fake server's address stays
    std::size_t errors;
  };
  const std::vector<Case> cases = {
      {"two keys, allowed host",
       Json{{"IsOpenRedBag", 0}, {"ServerAddr", "https://api.quorbis.example"}},
       {},
       {"IsOpenRedBag", "ServerAddr"},
       "https://api.quorbis.example",
       0},
      {"bare allowed host",
       Json{{"ServerAddr", "api.quorbis.example"}, {"A", "x"}},
       {},
       {"ServerAddr", "A"},
       "https://api.quorbis.example",
       0},
      {"host off the list", Json{{"ServerAddr", "https://evil.example"}, {"A", 1}}, {}, {"A"}, "", 1},
      {"plain http to an allowed host", Json{{"ServerAddr", "http://api.quorbis.example"}}, {}, {}, "", 1},
      {"no keys: the store's address again",
       Json::object(),
       "https://api.quorbis.example",
       {},
       "https://api.quorbis.example",
       0},
      {"no keys, store holds a refused address", Json::object(), "https://evil.example", {}, "", 1},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(sdk::setMainHost(server.base()));
    store.setKeys.clear();
    store.serverAddr = c.storeAddr;
    initOvers.clear();
    reports.clear();
    SafeCtrl::execute(Json{{"c", "4"}, {"kv", c.kv}});
    EXPECT_EQ(store.setKeys, c.setKeys) << c.name;
    EXPECT_EQ(sdk::mainHost(), c.host.empty() ? server.base() : c.host) << c.name;
    EXPECT_EQ(reportsOf("pb_comm_err").size(), c.errors) << c.name;
    if (c.errors) {
      EXPECT_NE(reportsOf("pb_comm_err")[0].fields.at("ErrMsg").find("Code:10002"), std::string::npos);
    }
    EXPECT_EQ(initOvers, std::vector<int>{1}) << c.name;
  }
}

TEST_F(SafeCtrlTest, OverridesWaitInOrderWhileNoStoreTakesThem) {
  sdk::protocolHooks().manuallySetConf = nullptr;
  sdk::protocolHooks().configServerAddr = nullptr;
  SafeCtrl::execute(Json{{"c", 4}, {"kv", {{"b", 1}, {"a", "x"}, {"ServerAddr", "https://api.quorbis.example"}}}});
  EXPECT_EQ(SafeCtrl::pendingOverrides().dump(), R"({"b":1,"a":"x","ServerAddr":"https://api.quorbis.example"})");
  EXPECT_EQ(sdk::mainHost(), "https://api.quorbis.example");
}

TEST_F(SafeCtrlTest, ReloadOnlyForAnotherVersionOfANetworkConfiguration) {
  struct Case {
    const char* name;
    Json command;
    bool hasConfig;
    bool loadedNet;
    bool reloads;
  };
  const Case cases[] = {
      {"other version", {{"c", "3"}, {"cv", "2.0"}}, true, true, true},
      {"command as a number", {{"c", 3}, {"cv", "2.0"}}, true, true, true},
      {"no version given", {{"c", "3"}}, true, true, true},
      {"same version", {{"c", "3"}, {"cv", "1.0.0"}}, true, true, false},
      {"only a local or cached configuration", {{"c", "3"}, {"cv", "2.0"}}, true, false, false},
      {"no configuration store", {{"c", "3"}, {"cv", "2.0"}}, false, true, false},
  };
  for (const auto& c : cases) {
    store.reloads = 0;
    store.safeCtrlUpdate = false;
    store.loadedNet = c.loadedNet;
    const bool has = c.hasConfig;
    sdk::protocolHooks().hasConfig = [has] { return has; };
    SafeCtrl::execute(c.command);
    EXPECT_EQ(store.reloads, c.reloads ? 1 : 0) << c.name;
    EXPECT_EQ(store.safeCtrlUpdate, c.reloads) << c.name;
  }
}

TEST_F(SafeCtrlTest, OtherCommandsAndMalformedObjects) {
  SafeCtrl::execute(Json{{"c", "2"}});
  EXPECT_EQ(store.forceUpdateViews, 1);
  for (const Json& command : {Json{{"c", "9"}}, Json{{"c", ""}}, Json{{"cv", "2"}}, Json{{"c", "4"}, {"kv", "x"}}}) {
    SafeCtrl::execute(command);
  }
  EXPECT_EQ(store.forceUpdateViews, 1);
  EXPECT_TRUE(store.setKeys.empty());
  EXPECT_TRUE(initOvers.empty());
  EXPECT_EQ(store.reloads, 0);
  EXPECT_TRUE(reports.empty());
}

TEST_F(SafeCtrlTest, OneHandlerWhateverTheNumberOfInstances) {
  SafeCtrl first;
  SafeCtrl second;
  EXPECT_EQ(EventMgr::ins().count(EVENT_KEY::SAFE_CTRL), 1u);
  EventParam param;
  param.p1 = Json{{"c", "2"}};
  EventMgr::ins().send(EVENT_KEY::SAFE_CTRL, param);
  EXPECT_EQ(store.forceUpdateViews, 1);
}

TEST_F(SafeCtrlTest, CloseCommandQuitsTwoSecondsAfterTheRequesterGotItsReply) {
  SafeCtrl safeCtrl;
  std::optional<double> quitAt;
  sdk::protocolHooks().quit = [&] { quitAt = engine::time::unscaledTime(); };
  server.addFaultOnce("servertime", fakes::MakerFault::command({{"c", "1"}}));
  std::optional<double> repliedAt;
  Json reply;
  CommHttpCom::ins().get(CommFun::GetHost("servertime") + ParamMaker::make().urlParam,
                         [&](const std::string& error, const Json* r) {
                           EXPECT_EQ(error, "");
                           repliedAt = engine::time::unscaledTime();
                           if (r) reply = *r;
                         });
  ASSERT_TRUE(runUntil([&] { return repliedAt.has_value(); }));
  EXPECT_EQ(reply["result"], 0);
  EXPECT_EQ(reportsOf("pb_comm_forcedout").size(), 1u);
  EXPECT_FALSE(quitAt);
  frames(60 * 2 + 2);
  ASSERT_TRUE(quitAt);
  EXPECT_NEAR(*quitAt - *repliedAt, 2.0, 2.5 / 60);
}

}  // namespace
