/*
 * Connects the HUD's classes to the template system. Reader functions copy template fields into
 * each component, and registerHudComponentTypes registers those readers along with the methods
 * that can be called by operation name. Optional components and lists become empty handles or
 * empty vectors when a template omits them, and the code that uses them has to check. Several
 * lists carry meaning in their order, so template order is part of the contract.
 */
#include "screens/hud/HudTypes.h"

#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TemplateActions.h"
#include "platform/ui/Text.h"
#include "screens/hud/PanelGame.h"
#include "screens/hud/PanelTargetboard.h"
#include "screens/hud/goalItem.h"
#include "screens/hud/skillButton.h"
#include "screens/hud/sliderGame.h"

namespace screens {
namespace {

// Asks for the component only when the key exists; otherwise the caller gets an empty handle,
// which the HUD code tests through get.
template <class T>
engine::Handle<T> optional(const engine::TemplateFields& f, const char* key) {
  return f.has(key) ? f.component<T>(key) : engine::Handle<T>{};
}

// A missing list reads as an empty one, so loops over it simply do nothing.
std::vector<engine::Handle<engine::SceneObject>> objectList(const engine::TemplateFields& f, const char* key) {
  return f.has(key) ? f.objects(key) : std::vector<engine::Handle<engine::SceneObject>>{};
}

void readPanelGame(PanelGame& p, const engine::TemplateFields& f) {
  p.moveTextLabel = optional<ui::Text>(f, "moveText");
  p.levelText = optional<ui::Text>(f, "levelText");
  p.scoreText = optional<ui::Text>(f, "scoreText");
  p.goalParent = f.object("goalParent");
  p.MoveTran = f.object("MoveTran");
  // Order matters: updateStarShow shows the first entries up to the star count and hides the rest.
  p.starObj = objectList(f, "starObj");
  p.progressImg = optional<ui::Image>(f, "progressImg");
  // getItemPostion finds a booster's button at its one-based index, so the entries must stay in
  // that order.
  p.propObj = objectList(f, "propObj");
  p.pauseBtn = optional<ui::Button>(f, "pauseBtn");
  p.topObj = f.object("topObj");
  p.redBagParent = f.object("redBagParent");
  // refreshBtn pairs these entries with its visibility flags by position and treats the fifth one
  // specially; reordering them in a template changes which switch governs which button.
  p.redBagBtnList = objectList(f, "redBagBtnList");
  p.skillParent = f.object("skillParent");
  p.m_finger = f.object("m_finger");
  p.m_jumpButton = f.object("m_jumpButton");
  p.m_scoreText = optional<ui::Text>(f, "m_scoreText");
  p.m_settingRedPoint = f.object("m_settingRedPoint");
}

void readPanelItem(PanelItem& p, const engine::TemplateFields& f) {
  p.yPianyi = f.get<float>("yPianyi", -500.0f);
  // Without the list only the offset is read, and listDisc keeps what it held.
  if (!f.has("listDisc")) return;
  // The rows are nested objects, so they are read from the raw JSON and not through the field
  // getters.
  for (const auto& entry : f.json().at("listDisc")) {
    PanelItem::itemTextEntity row;
    // A row without a type counts as type 0.
    row.itemType = entry.value("itemType", 0);
    row.desctext = f.findObject(entry.value("desctext", std::string()));
    // Rows are appended unconditionally; PanelItem::init shows them through setShown, which skips
    // an empty handle.
    p.listDisc.push_back(row);
  }
}

void readGoalItem(goalItem& g, const engine::TemplateFields& f) {
  g.parentTBg = optional<ui::Image>(f, "parentTBg");
  g.parentT = f.object("parentT");
  g.numText = optional<ui::Text>(f, "numText");
  g.imageGou = f.object("imageGou");
  // The sprite fields are stored as text here; no image is resolved while the template is read.
  g.parentTBgSpriteType1Index1 = f.get<std::string>("parentTBgSpriteType1Index1", "");
  g.parentTBgSpriteType3 = f.get<std::string>("parentTBgSpriteType3", "");
  g.isBig = f.get<bool>("isBig", false);
}

void readSkillButton(skillButton& s, const engine::TemplateFields& f) {
  s.itemText = optional<ui::Text>(f, "itemText");
  s.itemType = f.get<int>("itemType", 0);
  s.biankuang = f.object("biankuang");
  s.splitObj = f.object("splitObj");
  s.skillBtn = optional<ui::Button>(f, "skillBtn");
  s.lockObj = f.object("lockObj");
  s.unLockObj = f.object("unLockObj");
  s.objAddShow = f.object("objAddShow");
  s.m_VideoIcon = f.object("m_VideoIcon");
  s.parnet1 = f.object("parnet1");
  s.parent2 = f.object("parent2");
  s.blackMaskObj = f.object("blackMaskObj");
  // Optional, unlike the single objects above, which are requested whether or not the key exists.
  s.listOtherSkill = objectList(f, "listOtherSkill");
}

void readTargetboard(PanelTargetboard& p, const engine::TemplateFields& f) {
  p.parentTran = f.object("parentTran");
  p.moveTran = f.object("moveTran");
  // The three phase times default independently, so a template can change one and keep the others.
  p.moveCenterTime = f.get<float>("moveCenterTime", 0.2f);
  p.centerWaitTime = f.get<float>("centerWaitTime", 1.0f);
  p.centerToTopTime = f.get<float>("centerToTopTime", 0.5f);
}

}  // namespace

void registerHudComponentTypes() {
  static bool done = false;
  if (done) return;
  // Set before the registrations, so a nested call made while they run would return at once too.
  done = true;
  engine::registerComponentType<PanelGame>("PanelGame", readPanelGame);
  engine::registerComponentType<PanelItem>("PanelItem", readPanelItem);
  engine::registerComponentType<goalItem>("goalItem", readGoalItem);
  engine::registerComponentType<skillButton>("skillButton", readSkillButton);
  engine::registerComponentType<PanelTargetboard>("PanelTargetboard", readTargetboard);
  engine::registerComponentType<sliderGame>("sliderGame", [](sliderGame& s, const engine::TemplateFields& f) {
    s.imageCanvas = optional<ui::Image>(f, "imageCanvas");
  });
  engine::registerComponentType<OnPointerUpDown>("OnPointerUpDown",
                                                 [](OnPointerUpDown& o, const engine::TemplateFields& f) {
                                                   // Press and release keep separate action lists, each
                                                   // bound from the template field of the same name.
                                                   ui::bindActions(f, "DownEvent", o.DownEvent);
                                                   ui::bindActions(f, "UpEvent", o.UpEvent);
                                                 });
  // Registered without a reader, so no template field is copied into this type.
  engine::registerComponentType<OnClickShield>("OnClickShield");
  engine::registerComponentType<SpriteClick>("SpriteClick", [](SpriteClick& s, const engine::TemplateFields& f) {
    // Clicking has to be enabled explicitly, because a template that leaves the field out gets
    // false.
    s.isCanclick = f.get<bool>("isCanclick", false);
  });

  // The braced list needs one common pair type, so each method in it must have the same signature.
  // A method with other parameters or another return type has to be registered separately, like
  // those of the other classes below.
  for (auto [name, method] : {std::pair{"PanelGame.OnPauseClick", &PanelGame::OnPauseClick},
                              std::pair{"PanelGame.onBtnScore", &PanelGame::onBtnScore},
                              std::pair{"PanelGame.onBtnJump", &PanelGame::onBtnJump},
                              std::pair{"PanelGame.onBtnSign", &PanelGame::onBtnSign},
                              std::pair{"PanelGame.onBtnZhuanPan", &PanelGame::onBtnZhuanPan},
                              std::pair{"PanelGame.onBtnMiaoSha", &PanelGame::onBtnMiaoSha},
                              std::pair{"PanelGame.onBtnShouTu", &PanelGame::onBtnShouTu},
                              std::pair{"PanelGame.onBtnQiangTi", &PanelGame::onBtnQiangTi},
                              std::pair{"PanelGame.onBtnJingXi", &PanelGame::onBtnJingXi}})
    ui::registerOperation<PanelGame>(name, method);
  // The operation name is separate text, so renaming the method in code does not change the name
  // that was registered.
  ui::registerOperation<PanelItem>("PanelItem.closeBtnVoid", &PanelItem::closeBtnVoid);
  ui::registerOperation<skillButton>("skillButton.skillClick", &skillButton::skillClick);
  ui::registerOperation<sliderGame>("sliderGame.onPointClickDown", &sliderGame::onPointClickDown);
  ui::registerOperation<sliderGame>("sliderGame.onPointClicDrag", &sliderGame::onPointClicDrag);
  ui::registerOperation<sliderGame>("sliderGame.onPointClickUp", &sliderGame::onPointClickUp);
}

}  // namespace screens
