#include "tests/sdk/support/PanelFixture.h"

#include <any>
#include <cmath>

#include "platform/engine/Templates.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiLayer.h"
#include "sdk/CommFun.h"
#include "sdk/events/EventMgr.h"
#include "sdk/lang/Language.h"
#include "sdk/storage/Storage.h"
#include "sdk/ui/LoadMgr.h"
#include "sdk/ui/SdkUiTypes.h"
#include "sdk/ui/UIMgr.h"
#include "sdk/ui/UiApiServices.h"

namespace sdktest {

void PanelFixture::SetUp() {
  SdkFixture::SetUp();
  ui::uninstallUi();
  ui::setScreenSize(720, 1280);
  ui::installUi();
  sdk::ui::registerSdkUiTypes();
  Storage::setBool("ForcedLog", true);
  sdk::serveUiApi();
  CommFun::hooks().report = [this](const std::string& id, const std::map<std::string, std::string>& fields) {
    reports.emplace_back(id, fields);
  };
  EventMgr& bus = EventMgr::ins();
  bus.register_(EVENT_KEY::PLAY_SOUND,
                EventHandler::keyed("test.sound",
                                    [this](const EventParam* p) {
                                      if (p && p->p1.type() == typeid(Sound))
                                        sounds.push_back(std::any_cast<Sound>(p->p1));
                                    }),
                this);
  bus.register_(EVENT_KEY::UI_SHOW,
                EventHandler::keyed("test.show",
                                    [this](const EventParam* p) {
                                      if (p) shown.push_back(std::any_cast<std::string>(p->p1));
                                    }),
                this);
  bus.register_(EVENT_KEY::UI_HIDE,
                EventHandler::keyed("test.hide",
                                    [this](const EventParam* p) {
                                      if (p) hidden.push_back(std::any_cast<std::string>(p->p1));
                                    }),
                this);
  LoadMgr::ins().init();
  Language::Init();
  ASSERT_NE(UIMgr::ins().createSdkRoot("wz"), nullptr);
}

void PanelFixture::TearDown() {
  engine::setTemplateRoot(MATCH3_ASSETS_DIR);
  SdkFixture::TearDown();
  ui::uninstallUi();
}

void PanelFixture::seconds(double s) {
  frames(static_cast<int>(std::ceil(s * 60)) + 1);
}

void PanelFixture::tap(float x, float y) {
  ui::EventSystem::pointerDown({x, y});
  ui::EventSystem::pointerUp({x, y});
  frames(1);
}

std::filesystem::path PanelFixture::useTemplateCopy() {
  const std::filesystem::path copy = folder / "templates";
  std::filesystem::create_directories(copy / "AB");
  std::filesystem::copy(std::filesystem::path(MATCH3_ASSETS_DIR) / "AB", copy / "AB",
                        std::filesystem::copy_options::recursive);
  engine::setTemplateRoot(copy);
  engine::clearTemplateCache();
  return copy;
}

std::vector<std::string> PanelFixture::reportIds() const {
  std::vector<std::string> ids;
  for (const auto& r : reports) ids.push_back(r.first);
  return ids;
}

std::map<std::string, std::string> PanelFixture::lastReport(const std::string& id) const {
  for (auto it = reports.rbegin(); it != reports.rend(); ++it)
    if (it->first == id) return it->second;
  return {};
}

engine::SceneObject* PanelFixture::root() const {
  return UIMgr::ins().root();
}

}  // namespace sdktest
