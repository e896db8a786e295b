// The title screen on the SDK's panel fixture: its start sequence, the ready callback, logins and links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/LocalData.h"
#include "core/events/DispathMethod.h"
#include "core/events/GameEvents.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"
#include "platform/engine/World.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Text.h"
#include "screens/title/PageLinks.h"
#include "screens/title/PanelMain.h"
#include "sdk/config/VoAppConfig.h"
#include "sdk/events/EventMgr.h"
#include "sdk/game/SDKManager.h"
#include "sdk/lang/Language.h"
#include "sdk/ports/Ports.h"
#include "sdk/settings/SdkSettings.h"
#include "tests/screens/title/LoginKivu.h"
#include "tests/screens/title/TitlePanelFixture.h"

namespace {

class TitleTest : public TitlePanelTest {
 protected:
  // A title variant from its template, shown, after its first frame (its start sequence has run).
  PanelMain& showTitle(const char* templateName = "screens/title/PanelMain") {
    engine::SceneObject* made = engine::instantiate(templateName);
    EXPECT_NE(made, nullptr);
    // The title is made active before the frame so that its start sequence runs in it. One frame
    // is not enough for the SDK to be ready: the tests rely on seeing the title before that point
    // and run more frames to get past it.
    made->setActive(true);
    frames(1);
    return *made->getComponent<PanelMain>();
  }
  // An empty handle counts as not shown, so a negative check also passes for a title variant that
  // lacks the object.
  static bool shown(const engine::Handle<engine::SceneObject>& o) { return o && o->activeSelf(); }
  // The game and SDK events the ready callback sends, in order.
  void recordReadyEvents() {
    // The lambda copies the event pointer, so each listener writes its own event's name, with the
    // type behind it: "refreshItemStateAdd 1".
    for (const auto* event : {&GameEvents::refreshItemStateAdd, &GameEvents::refreshItemState})
      DispathMethod::registerEvent(std::string(event->name()),
                                   GameEvents::listener(*event, nullptr, "test", [this, event](const int& type) {
                                     sent.push_back(std::string(event->name()) + " " + std::to_string(type));
                                   }));
    EventMgr::ins().register_(
        EVENT_KEY::LANGUAGE_UPDATE,
        EventHandler::keyed("test.language",
                            [this](const EventParam* p) {
                              // Notes whether a parameter came along, so the expected plain
                              // "LANGUAGE_UPDATE" also asserts that the event is sent without one.
                              sent.push_back(std::string("LANGUAGE_UPDATE") + (p ? " with a parameter" : ""));
                            }),
        this);
  }
  // Both event systems write into this one list, which is what lets a test check the order between
  // game events and SDK events.
  std::vector<std::string> sent;
};

TEST_F(TitleTest, TheStartButtonShowsWhileTheSdkStartsAndTheReadyCallbackFollowsOnce) {
  // Registered before the title is shown, so that no event of the ready callback can be missed.
  recordReadyEvents();
  configure({{"LoginBtnOpt", "1,1,1"}});
  PanelMain& title = showTitle();
  EXPECT_FALSE(title.isReady());
  EXPECT_TRUE(shown(title.BtnStart));
  EXPECT_TRUE(shown(title.TextLoading));
  EXPECT_FALSE(shown(title.BtnWechatLogin));
  EXPECT_EQ(title.gameVersionText->text(), "v." + applicationVersion());

  // Two more frames bring the ready callback by itself; the test has not called it yet.
  frames(2);
  ASSERT_TRUE(title.isReady());
  EXPECT_FALSE(shown(title.TextLoading));
  // "1,1,1" with the cash layer off: WeChat and guest, never Apple, and no start button.
  EXPECT_TRUE(shown(title.BtnWechatLogin));
  EXPECT_TRUE(shown(title.BtnGustLogin));
  EXPECT_FALSE(shown(title.BtnAppleLogin));
  EXPECT_FALSE(shown(title.BtnStart));
  // The hammer button is told to add one and take it off again, then every text binder redraws.
  EXPECT_EQ(sent, (std::vector<std::string>{"refreshItemStateAdd 1", "refreshItemState 1", "LANGUAGE_UPDATE"}));

  // Calls the callback a second time by hand. It must send nothing, so the list stays at the three
  // entries checked above.
  title.onSdkReady();
  frames(3);
  EXPECT_EQ(sent.size(), 3u) << "the ready callback ran twice";
}

TEST_F(TitleTest, ATitleGoneBeforeTheSdkIsReadyIgnoresTheLateAnswer) {
  recordReadyEvents();
  PanelMain& title = showTitle();
  // The title goes after its first frame, when it is not yet ready. The three frames that follow
  // cover the moment at which the callback would have come, and the list must still be empty.
  engine::destroyImmediate(title.object());
  frames(3);
  EXPECT_TRUE(sent.empty());
}

TEST_F(TitleTest, OnTheDouyChannelTheConsentMarkFollowsTheStoredFlagUntilTheFirstPlay) {
  // The channel is set before the title is shown, as the consent mark is settled while the title
  // starts.
  VoAppConfig::current().Channel = "douy";
  PanelMain& fresh = showTitle();
  EXPECT_FALSE(shown(fresh.imageSelect)) << "a fresh install on douy has not agreed yet";
  EXPECT_EQ(LocalData::GetInt(PanelMain::kConsentKey, 0), 0);
  fresh.onBtnSelect();  // the mark's toggle shows the mark but never stores the flag
  EXPECT_TRUE(shown(fresh.imageSelect));
  EXPECT_EQ(LocalData::GetInt(PanelMain::kConsentKey, 0), 0);
  // Starting play is what stores the flag. The next title is a new object, so the mark it shows
  // can only come from the stored value, not from the toggle pressed above.
  fresh.playGame();
  engine::destroy(fresh.object());
  frames(1);

  PanelMain& later = showTitle();
  EXPECT_TRUE(shown(later.imageSelect));

  VoAppConfig::current().Channel = "other";
  // Removes the flag stored by playGame, so that the channel alone can explain the mark on the
  // next title.
  LocalData::deleteKey(PanelMain::kConsentKey);
  PanelMain& elsewhere = showTitle("screens/title/PanelMainEn");
  EXPECT_TRUE(shown(elsewhere.imageSelect)) << "outside douy every start counts as agreed";
}

TEST_F(TitleTest, AFailedLoginShowsTheNetworkToastAndStillStartsPlay) {
  VoAppConfig::current().Channel = "douy";  // so only starting play stores the consent flag
  LoginKivu kivu;
  sdk::ports::install({.kivu = &kivu});
  PanelMain& title = showTitle();

  // LoginKivu answers inside the call, with its default status 1, so the toast and the flag can be
  // checked without running a frame.
  title.OnWxLogin();
  EXPECT_EQ(kivu.logins, 1);
  EXPECT_FALSE(kivu.lastWasApple);
  EXPECT_EQ(toastText(), Language::G_TOAST_TIPS5());
  // toastText gives an empty string when there is no toast, so the comparison above would also
  // hold for an empty language text. This check rules that out.
  EXPECT_FALSE(Language::G_TOAST_TIPS5().empty());
  EXPECT_EQ(LocalData::GetInt(PanelMain::kConsentKey, 0), 1) << "play did not start";

  // Clears the flag of the first login, so the 1 found below belongs to the Apple login, which
  // succeeds with status 0.
  LocalData::deleteKey(PanelMain::kConsentKey);
  kivu.status = 0;
  title.OnAppleLogin();
  EXPECT_TRUE(kivu.lastWasApple);
  EXPECT_EQ(LocalData::GetInt(PanelMain::kConsentKey, 0), 1);
}

TEST_F(TitleTest, PagesOpenOnlyHttpAddressesOfTheAppLanguage) {
  services::RecordingUrlOpener opener;
  screens::installTitlePageOpener(&opener);
  for (const char* refused : {"javascript:alert(1)", "file:///etc/passwd", "ftp://example.com/a", "", "https://"})
    EXPECT_FALSE(screens::openTitlePage(refused)) << refused;
  EXPECT_TRUE(opener.opened().empty());
  // Five addresses are refused but four warnings are enough, so one of them may be turned down
  // without a line in the log.
  EXPECT_GE(log->count(engine::LogLevel::Warning), 4);
  EXPECT_TRUE(screens::openTitlePage("http://example.com/terms"));

  // The English title stays up while the language changes to CN. The last button must then open
  // the Chinese page, so the language is read at the press and not taken from the template or from
  // the start of the title.
  VoAppConfig::current().Language = sdk_api::ELanguage::EN;
  PanelMain& title = showTitle("screens/title/PanelMainEn");
  title.onLookBtn2();
  title.onLookBtn3();
  VoAppConfig::current().Language = sdk_api::ELanguage::CN;
  title.onLookBtn1();
  // The addresses come from the SDK settings, in the order of the presses, after the one opened
  // directly. The refused addresses must leave no entry.
  EXPECT_EQ(opener.opened(),
            (std::vector<std::string>{"http://example.com/terms", sdk::sdkSettings().text("pages.termsEn"),
                                      sdk::sdkSettings().text("pages.privacyEn"),
                                      sdk::sdkSettings().text("pages.userAgreementCn")}));
}

}  // namespace
