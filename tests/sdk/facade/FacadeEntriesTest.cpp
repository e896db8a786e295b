/*
 * Checks the facade's entry points into the cash-reward, shop and invitation features, and the
 * step state the facade keeps. A table runs every listed entry against recording features and then
 * against none, which shows what passes through, what a switch holds back and what happens when no
 * feature is installed. Other tests cover the conversion of yuan texts to fen, the tip after a
 * prop animation, and step records whose requests are answered late. Features and ports are
 * installed by address, so the recording objects must live as long as they can be called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "sdk/CommFun.h"
#include "sdk/QuorbisSDK.h"
#include "sdk/SdkWiring.h"
#include "sdk/config/ConfigData.h"
#include "sdk/config/ConfigHooks.h"
#include "sdk/ports/FeatureEntries.h"
#include "sdk/ports/Ports.h"
#include "sdk/rules/RuleHooks.h"
#include "sdk/storage/LOCALKEY.h"
#include "sdk/storage/Storage.h"
#include "tests/sdk/support/FacadeFixture.h"
#include "tests/sdk/support/FakeWallet.h"
#include "tests/sdk/support/SdkFixture.h"

using namespace std::chrono_literals;

namespace sdktest {
namespace {

using Json = nlohmann::ordered_json;
using sdk::ports::TXResp;

// The cash-reward and invitation features as a log of the calls that reached them.
class RecordingEntries final : public sdk::ports::RewardEntries, public sdk::ports::SocialEntries {
 public:
  // One line per call: the name, then the recorded arguments separated by spaces. The tests
  // compare these lines literally, so a change of format here must be made in the table and the
  // yuan cases too.
  std::vector<std::string> calls;

  // The result callback is dropped, here and in the methods below, so any callback that does run
  // in a test was called by the facade itself.
  void WithTxReserve(const std::string& a, const std::string& r, std::int64_t fen,
                     std::function<void(const TXResp&)>) override {
    calls.push_back("WithTxReserve " + a + " " + r + " " + std::to_string(fen));
  }
  void WithTX(const std::string& a, const std::string& r, std::int64_t fen, const std::string& token,
              std::function<void(const TXResp&)>) override {
    calls.push_back("WithTX " + a + " " + r + " " + std::to_string(fen) + " " + token);
  }
  void InviteTx(const std::string& a, const std::string& r, std::int64_t fen, const std::string& token,
                std::function<void(const sdk::ports::InviteTXResp&)>) override {
    calls.push_back("InviteTx " + a + " " + r + " " + std::to_string(fen) + " " + token);
  }
  void DzpStart(std::function<void(const sdk::ports::LotteryData&)>) override { calls.push_back("DzpStart"); }
  void SurpriseStart(std::function<void(const sdk::ports::LotteryData&)>) override { calls.push_back("SurpriseStart"); }
  void LevelReward(std::function<void()>, std::function<void()>, int origin) override {
    calls.push_back("LevelReward " + std::to_string(origin));
  }
  void OpenRewardRedBag(std::function<void()>, std::function<void()>) override { calls.push_back("OpenRewardRedBag"); }
  // std::to_string turns the bool into "1" or "0", which is how the table writes it.
  void OpenSignView(bool first) override { calls.push_back("OpenSignView " + std::to_string(first)); }
  void OpenRouletteView(int origin, std::function<void()>, std::function<void()>) override {
    calls.push_back("OpenRouletteView " + std::to_string(origin));
  }
  void OpenSurpriseBox(std::function<void()>, std::function<void()>) override { calls.push_back("OpenSurpriseBox"); }
  void OpenHourlyKillView() override { calls.push_back("OpenHourlyKillView"); }
  void OpenGuogKillView() override { calls.push_back("OpenGuogKillView"); }
  // Answers true, the opposite of what the facade gives when no feature is installed, so the two
  // cases can be told apart.
  bool IsOpenTipsAd(const std::string& panel) override {
    calls.push_back("IsOpenTipsAd " + panel);
    return true;
  }
  std::string GetTXFailTips(const std::string& panel, bool count) override {
    calls.push_back("GetTXFailTips " + panel + " " + std::to_string(count));
    return "tip";
  }
  // The two unnamed texts are left out of the line: the call with "a" and "w" is recorded as
  // "GiveOutTX 1 tk 0.5".
  void GiveOutTX(int kind, const std::string& token, const std::string&, const std::string&, const std::string& amount,
                 std::function<void(const std::optional<std::string>&)>) override {
    calls.push_back("GiveOutTX " + std::to_string(kind) + " " + token + " " + amount);
  }
  void ApprenticeQueryInvitRewards(std::function<void(const sdk::ports::ApprenticeData&)>) override {
    calls.push_back("ApprenticeQueryInvitRewards");
  }
  void ApprenticeQueryInvitChildren(const std::string& id,
                                    std::function<void(const sdk::ports::InvitChildrenData&)>) override {
    calls.push_back("ApprenticeQueryInvitChildren " + id);
  }
  void ApprenticeSetParentInviteCode(const std::string& code,
                                     std::function<void(const sdk::ports::ParentInviteCodeData&, int)>) override {
    calls.push_back("ApprenticeSetParentInviteCode " + code);
  }
  void OpenApprenticeView() override { calls.push_back("OpenApprenticeView"); }
  void OpenShopDiamond(bool slide) override { calls.push_back("OpenShopDiamond " + std::to_string(slide)); }
  void OpenShopGold(bool slide) override { calls.push_back("OpenShopGold " + std::to_string(slide)); }
  void OpenDressShop() override { calls.push_back("OpenDressShop"); }
};

class FacadeEntriesTest : public SdkFixture {
 protected:
  void SetUp() override {
    SdkFixture::SetUp();
    sdk::config::setCurrentConfig(&config);
  }
  void TearDown() override {
    sdk::config::setCurrentConfig(nullptr);
    SdkFixture::TearDown();
  }
  // An empty key does nothing, which lets entries without a switch go through the same loops as
  // those with one.
  void switchTo(const std::string& key, int on) {
    if (!key.empty()) config.ManuallySetConf(key, on);
  }

  ConfigData config;
};

// One facade call together with the line it should leave in the feature's log. The on-show and
// on-hide callbacks it passes write to the vector given to run.
struct Entry {
  const char* call;    // what reaches the feature
  const char* gate;    // the switch, "" for none
  bool showsAndHides;  // takes an on-show and an on-hide
  std::function<void(std::vector<std::string>& seen)> run;
};

// The returned callback keeps a reference to the vector and the bare pointer to the text. The
// vector must outlive the callback, and the text should be a literal.
std::function<void()> note(std::vector<std::string>& seen, const char* what) {
  return [&seen, what] { seen.push_back(what); };
}

// Built on first use and shared by the tests. A new entry needs its exact log line, its switch,
// and the flag that says whether it takes the two callbacks.
const std::vector<Entry>& entries() {
  static const std::vector<Entry> table = {
      {"WithTxReserve a r 30", "", false, [](auto&) { QuorbisSDK::WithTxReserve("a", "r", 30, {}); }},
      {"WithTX a r 30 t", "", false, [](auto&) { QuorbisSDK::WithTX("a", "r", 30, "t", {}); }},
      {"InviteTx a r 30 t", "", false, [](auto&) { QuorbisSDK::InviteTx("a", "r", 30, "t", {}); }},
      {"DzpStart", "", false, [](auto&) { QuorbisSDK::DzpStart({}); }},
      {"SurpriseStart", "", false, [](auto&) { QuorbisSDK::SurpriseStart({}); }},
      {"ApprenticeQueryInvitRewards", "", false, [](auto&) { QuorbisSDK::ApprenticeQueryInvitRewards(); }},
      {"ApprenticeQueryInvitChildren u1", "", false, [](auto&) { QuorbisSDK::ApprenticeQueryInvitChildren("u1"); }},
      {"ApprenticeSetParentInviteCode C9", "", false,
       [](auto&) { QuorbisSDK::ApprenticeSetParentInviteCode("C9", {}); }},
      {"LevelReward 1", "", true,
       [](auto& seen) { QuorbisSDK::LevelReward(note(seen, "show"), note(seen, "hide"), 1); }},
      {"OpenRewardRedBag", "", true,
       [](auto& seen) { QuorbisSDK::OpenRewardRedBag(note(seen, "show"), note(seen, "hide")); }},
      {"OpenSurpriseBox", "", true,
       [](auto& seen) { QuorbisSDK::OpenSurpriseBox(note(seen, "show"), note(seen, "hide")); }},
      {"OpenRouletteView 5", "IsOpenDZP", true,
       [](auto& seen) { QuorbisSDK::OpenRouletteView(5, note(seen, "show"), note(seen, "hide")); }},
      {"OpenSignView 1", "IsOpenQD", false, [](auto&) { QuorbisSDK::OpenSignView(true); }},
      {"OpenHourlyKillView", "IsOpenMS", false, [](auto&) { QuorbisSDK::OpenHourlyKillView(); }},
      {"OpenGuogKillView", "IsOpenGG", false, [](auto&) { QuorbisSDK::OpenGuogKillView(); }},
      {"OpenShopDiamond 1", "IsOpenShop", false, [](auto&) { QuorbisSDK::OpenShopDiamond(true); }},
      {"OpenShopGold 0", "IsOpenShop", false, [](auto&) { QuorbisSDK::OpenShopGold(false); }},
      {"OpenDressShop", "IsOpenDressShop", false, [](auto&) { QuorbisSDK::OpenDressShop(); }},
      {"OpenApprenticeView", "IsOpenST", false, [](auto&) { QuorbisSDK::OpenApprenticeView(); }},
      {"IsOpenTipsAd SignInPanel", "", false, [](auto&) { QuorbisSDK::IsOpenTipsAd("SignInPanel"); }},
      {"GetTXFailTips HourlyKillPanel 1", "", false, [](auto&) { CommFun::GetTXFailTips("HourlyKillPanel", true); }},
      {"GiveOutTX 1 tk 0.5", "", false, [](auto&) { CommFun::GiveOutTX(1, "tk", "a", "w", "0.5", {}); }},
  };
  return table;
}

TEST_F(FacadeEntriesTest, EachEntryReachesItsFeatureOnlyWithItsSwitchOn) {
  RecordingEntries features;
  sdk::ports::installRewardEntries(&features);
  sdk::ports::installSocialEntries(&features);
  for (const Entry& e : entries()) {
    std::vector<std::string> seen;
    // Cleared once per entry and not between the two runs, because the count below covers both of
    // them.
    features.calls.clear();
    switchTo(e.gate, 0);
    e.run(seen);
    if (*e.gate) {
      EXPECT_TRUE(features.calls.empty()) << e.call << " with " << e.gate << " off";
    }
    switchTo(e.gate, 1);
    e.run(seen);
    EXPECT_EQ(features.calls.back(), e.call);
    // An entry with a switch got through once, in the second run; one without a switch got through
    // both times, hence 2.
    EXPECT_EQ(features.calls.size(), *e.gate ? 1u : 2u) << e.call;
    EXPECT_TRUE(seen.empty()) << e.call << ": the callbacks are the feature's to call";
  }
}

// Nothing installed: an entry shows nothing; one that takes an on-show and an on-hide calls both, in that
// order, unless its switch is off, when nothing at all happens.
TEST_F(FacadeEntriesTest, AnUnbuiltFeatureShowsNothing) {
  for (const Entry& e : entries()) {
    std::vector<std::string> seen;
    switchTo(e.gate, 0);
    e.run(seen);
    if (*e.gate) {
      EXPECT_TRUE(seen.empty()) << e.call << " with " << e.gate << " off";
    }
    // An entry without a switch has already run its callbacks in the first round, so the list is
    // emptied before the round that is compared.
    seen.clear();
    switchTo(e.gate, 1);
    e.run(seen);
    const std::vector<std::string> expected =
        e.showsAndHides ? std::vector<std::string>{"show", "hide"} : std::vector<std::string>{};
    EXPECT_EQ(seen, expected) << e.call;
  }
  // Result callbacks differ from on-show and on-hide: with no feature installed they are not
  // answered, not even with an error.
  int answered = 0;
  QuorbisSDK::WithTX("a", "r", 30, "t", [&](const TXResp&) { ++answered; });
  QuorbisSDK::DzpStart([&](const sdk::ports::LotteryData&) { ++answered; });
  QuorbisSDK::ApprenticeQueryInvitRewards([&](const sdk::ports::ApprenticeData&) { ++answered; });
  CommFun::GiveOutTX(0, "tk", "a", "w", "1", [&](const std::optional<std::string>&) { ++answered; });
  // Gives a queued answer the chance to arrive before the count is checked.
  frames(2);
  EXPECT_EQ(answered, 0);
  EXPECT_FALSE(QuorbisSDK::IsOpenTipsAd("SignInPanel"));
  EXPECT_EQ(CommFun::GetTXFailTips("SignInPanel", true), "");
  EXPECT_EQ(QuorbisSDK::ApprenticeData(), nullptr);
  EXPECT_EQ(QuorbisSDK::InvitChildrenData(), nullptr);
}

TEST_F(FacadeEntriesTest, WithoutAConfigurationEverySwitchIsOff) {
  // Features are installed and only the configuration is missing, so the silence below comes from
  // the switches. The on-show and on-hide callbacks stay silent too, as with a switch that is off.
  sdk::config::setCurrentConfig(nullptr);
  RecordingEntries features;
  sdk::ports::installRewardEntries(&features);
  sdk::ports::installSocialEntries(&features);
  std::vector<std::string> seen;
  QuorbisSDK::OpenRouletteView(1, note(seen, "show"), note(seen, "hide"));
  QuorbisSDK::OpenShopDiamond(true);
  EXPECT_TRUE(features.calls.empty());
  EXPECT_TRUE(seen.empty());
}

TEST_F(FacadeEntriesTest, YuanTextsBecomeFenOrAreRefused) {
  RecordingEntries features;
  sdk::ports::installRewardEntries(&features);
  // A yuan text and the call it should produce in fen: "0.53" becomes 53, and "0.015" is 1.5 fen,
  // rounded to 2. Spaces around the number are accepted and zero is passed on. Negative amounts,
  // exponents, trailing characters and texts without a number are refused.
  const struct {
    const char* yuan;
    const char* sent;  // nullptr: refused
  } cases[] = {
      {"0.53", "WithTX a r 53 t"},
      {"2.10", "WithTX a r 210 t"},
      {" 1 ", "WithTX a r 100 t"},
      {"0.015", "WithTX a r 2 t"},
      {"0", "WithTX a r 0 t"},
      {"", nullptr},
      {"abc", nullptr},
      {"-1", nullptr},
      {"1e3", nullptr},
      {"0.5x", nullptr},
      {"1e400", nullptr},
  };
  for (const auto& c : cases) {
    features.calls.clear();
    std::optional<TXResp> answer;
    // The explicit std::string selects the overload that takes yuan as text; the integer overload
    // used in the table takes fen.
    QuorbisSDK::WithTX("a", "r", std::string(c.yuan), "t", [&](const TXResp& r) { answer = r; });
    if (c.sent) {
      EXPECT_EQ(features.calls, std::vector<std::string>{c.sent}) << c.yuan;
      // An accepted amount leaves the answer to the feature, and the recording one gives none, so
      // a value here would have come from the facade.
      EXPECT_FALSE(answer) << c.yuan;
    } else {
      EXPECT_TRUE(features.calls.empty()) << c.yuan;
      ASSERT_TRUE(answer) << c.yuan << ": a refused amount answers at once";
      EXPECT_TRUE(answer->err.has_value()) << c.yuan;
    }
  }
  features.calls.clear();
  // The reserve call has its own text overload, which must convert in the same way.
  QuorbisSDK::WithTxReserve("a", "r", std::string("0.53"), {});
  EXPECT_EQ(features.calls, std::vector<std::string>{"WithTxReserve a r 53"});
}

TEST_F(FacadeEntriesTest, PropFlyInEndsWithTheWheelTip) {
  FakeWallet wallet;
  sdk::ports::install({.redBag = &wallet});
  // Allows a single tip, which the third case uses up.
  config.ManuallySetConf("PopRouTipsMaxCount", 1);
  std::vector<std::string> seen;
  std::vector<int> flights;
  // Ends the animation at once by calling done, so "landed" is noted within the call and the tip
  // can follow it directly.
  sdk::rules::ruleHooks().showReceivePropAni = [&](int prop, int count, engine::Vec3, int type,
                                                   std::function<void()> done) {
    flights.insert(flights.end(), {prop, count, type});
    done();
  };
  sdk::rules::ruleHooks().showPromptDialog = [&](const std::string&) { seen.push_back("tip"); };
  // The order matters. 9989 and 9999 show no tip while the allowance is still unused, 9995 shows
  // it, and 9990 comes last to find the allowance spent.
  const struct {
    std::int64_t balance;
    std::vector<std::string> seen;
  } cases[] = {
      {9989, {"landed"}},
      {9999, {"landed"}},
      {9995, {"landed", "tip"}},
      {9990, {"landed"}},  // the one tip of PopRouTipsMaxCount was shown
  };
  for (const auto& c : cases) {
    seen.clear();
    wallet.cash = c.balance;
    QuorbisSDK::ShowReceivePropAni(11, 3, {}, note(seen, "landed"));
    EXPECT_EQ(seen, c.seen) << c.balance;
  }
  // The number of tips shown is kept in storage, and the cases that showed none have not raised
  // it.
  EXPECT_EQ(Storage::getInt(LOCALKEY::ROU_TIPS_COUNT, 0), 1);
  // Three numbers per flight, prop, count and type, for four flights. The call passes just prop 11
  // and count 3; the type 11 is added on the way to the hook.
  EXPECT_EQ(flights, (std::vector<int>{11, 3, 11, 11, 3, 11, 11, 3, 11, 11, 3, 11}));
}

// The ladder's step state kept by the facade, filled by the profile's "step_status" read. Each record
// notes its fills and its end in the shared log.
class RecordingStep final : public sdk::ports::StepStateData {
 public:
  // The log is held by reference and written to again by the destructor, so it must outlive the
  // record.
  RecordingStep(std::vector<std::string>& log, int id) : log_(log), id_(id) {}
  ~RecordingStep() override { log_.push_back("drop " + std::to_string(id_)); }
  void updateRemoteData(const nlohmann::ordered_json& reply) override {
    log_.push_back("fill " + std::to_string(id_) + " " + reply.dump());
  }
  int SurpriseCount() const override { return 0; }

 private:
  std::vector<std::string>& log_;
  int id_;
};

class StepPanels final : public sdk::ports::CashPanels {
 public:
  std::vector<std::string> log;
  int made = 0;
  // Records are numbered from 1 in the order they are made, so a log line tells which one was
  // filled or dropped. The caller owns the record, and nothing is kept here.
  std::unique_ptr<sdk::ports::StepStateData> newStepStateData() override {
    return std::make_unique<RecordingStep>(log, ++made);
  }
  void RewardRedBagSetAmount(engine::SceneObject&, std::int64_t, bool) override {}
  void RewardRedBagSetAutoPop(engine::SceneObject&, bool) override {}
  void TxOKSetAmount(engine::SceneObject&, std::int64_t) override {}
  void RouletteSetType(engine::SceneObject&, int) override {}
  void MulRedBagAni(int, engine::Vec3, engine::Vec3, std::function<void()>) override {}
  void MulRedBagAniByShopType(sdk::ports::EShopType, std::int64_t, int, engine::Vec3, engine::Vec3,
                              std::function<void()>) override {}
  void ReceivePropAni(int, engine::Vec3, int, std::function<void()>) override {}
};

class StepStatusTest : public FacadeFixture {
 protected:
  void SetUp() override {
    FacadeFixture::SetUp();
    // Installed before the first InitStepData(), which gets its new record from this port.
    sdk::ports::install({.cashPanels = &panels});
    createRoot();
    sdk::connectModules();
    // Sets the answer the test server gives to each "step_status" request.
    server.setAnswer("step_status", reply);
  }
  StepPanels panels;
  // The ordered JSON type keeps the keys in the order written, so the dump a record logs can be
  // compared as text.
  const Json reply{{"result", 0}, {"0", {{"c", 2}, {"t", 1767000000}}}, {"3", {{"c", 1}}}};
};

TEST_F(StepStatusTest, TheStepStateIsFilledFromTheServerWithItsSwitchOn) {
  QuorbisSDK::Config()->ManuallySetConf("IsOpenStepRB", 0);
  // With the switch off a record is still made, so StepData() is not null, but no request goes
  // out.
  QuorbisSDK::InitStepData();
  ASSERT_NE(QuorbisSDK::StepData(), nullptr);
  // Time for a request to reach the server, had one been sent by mistake.
  runFor(200ms);
  EXPECT_EQ(requestsTo("step_status"), 0);

  QuorbisSDK::Config()->ManuallySetConf("IsOpenStepRB", 1);
  QuorbisSDK::InitStepData();
  ASSERT_TRUE(runUntil([&] { return panels.log.size() == 2; }));
  // The second InitStepData() drops record 1, which has no request pending, and the reply then
  // fills record 2.
  EXPECT_EQ(panels.log, (std::vector<std::string>{"drop 1", "fill 2 " + reply.dump()}));
  EXPECT_EQ(requestsTo("step_status"), 1);
}

TEST_F(StepStatusTest, ARecordReplacedBeforeItsAnswerIsFilledAndThenDropped) {
  QuorbisSDK::Config()->ManuallySetConf("IsOpenStepRB", 1);
  QuorbisSDK::InitStepData();
  // Two requests are now out, one per record. The first record is no longer the current one but
  // must stay alive until its own answer has been delivered.
  QuorbisSDK::InitStepData();  // replaces the first while its request is out
  // Three lines are due: a fill for each record and the end of the first. Record 2 is still held
  // by the facade, so it leaves no drop line.
  ASSERT_TRUE(runUntil([&] { return panels.log.size() == 3; }));
  // The answers may come in either order; the first record ends only after its own.
  const auto at = [&](const std::string& line) { return std::find(panels.log.begin(), panels.log.end(), line); };
  const std::string filled = reply.dump();
  // Both fills are asserted before the last check, which steps one past the first fill and would
  // be undefined on the end iterator.
  ASSERT_NE(at("fill 1 " + filled), panels.log.end());
  ASSERT_NE(at("fill 2 " + filled), panels.log.end());
  // The drop has to come directly after the fill, which shows that the pending request was the
  // last thing keeping record 1 alive.
  EXPECT_EQ(at("drop 1"), at("fill 1 " + filled) + 1);
}

}  // namespace
}  // namespace sdktest
