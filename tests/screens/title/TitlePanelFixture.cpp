/*
 * Prepares what the title screens need on top of the base panel fixture, whose set-up runs first
 * and whose tear-down runs last.
 */
#include "tests/screens/title/TitlePanelFixture.h"

#include "core/schedule/DelayFunction.h"
#include "platform/engine/World.h"
#include "platform/ui/Text.h"
#include "screens/ScreenServices.h"
#include "sdk/config/ConfigHooks.h"
#include "sdk/ui/ToastTipCompt.h"
#include "sdk/ui/UIMgr.h"

void TitlePanelTest::SetUp() {
  PanelFixture::SetUp();
  screens::registerScreenComponentTypes();
  screens::installScreenServices();
  engine::createObject("DelayFunction").addComponent<DelayFunction>();
}

void TitlePanelTest::TearDown() {
  // The hook holds a pointer to this fixture's config member, so it is cleared before the member
  // goes.
  sdk::config::setCurrentConfig(nullptr);
  PanelFixture::TearDown();
}

void TitlePanelTest::configure(const nlohmann::ordered_json& remote) {
  config.SetRemote(remote);
  sdk::config::setCurrentConfig(&config);
}

std::string TitlePanelTest::toastText() const {
  // Each step may be missing, which gives an empty text instead of a crash.
  engine::SceneObject* sdkRoot = UIMgr::ins().root();
  engine::SceneObject* toast = sdkRoot ? sdkRoot->find("ToastTip") : nullptr;
  ToastTipCompt* compt = toast ? toast->getComponent<ToastTipCompt>() : nullptr;
  return compt && compt->Lb_Tips ? compt->Lb_Tips->text() : std::string();
}
