/*
 * Ties the dialog classes to their templates and opens five of the dialogs. Registration gives
 * each component type a binder that copies template fields into its members, and publishes its
 * button handlers under "Class.method" strings. The openings then build a dialog through
 * openDialog under a LayerControl layer and return a pointer to its component. Bindings tolerate
 * missing fields by leaving a handle empty or a default in place, so the dialog code has to test
 * its handles before use. registerDialogTypes is meant to run before a dialog is opened, since the
 * templates depend on what it registers.
 */
#include "screens/dialogs/DialogTypes.h"

#include "board/GameControll.h"
#include "platform/engine/Templates.h"
#include "platform/engine/World.h"
#include "platform/ui/TemplateActions.h"
#include "screens/boot/LayerControl.h"
#include "screens/dialogs/CanvasDead.h"
#include "screens/dialogs/DialogSupport.h"
#include "screens/dialogs/NeedPlane.h"
#include "screens/dialogs/PanelPause.h"
#include "screens/dialogs/PanelWin.h"
#include "sdk/ui/SdkUiTypes.h"

namespace screens::dialogs {
namespace {

// Gathers the T component of the objects listed under key. A missing key gives an empty list. Null
// objects and objects without a T are dropped, so positions can shift: with three objects of which
// the second has no T, the third ends up at index 1. Use the result as a set to loop over, not as
// a list matched by index to the template.
template <class T>
std::vector<engine::Handle<T>> componentsAt(const engine::TemplateFields& f, const char* key) {
  std::vector<engine::Handle<T>> list;
  if (!f.has(key)) return list;
  for (const auto& object : f.objects(key))
    if (object)
      if (T* found = object->getComponent<T>()) list.emplace_back(found);
  return list;
}

// Returns an empty handle when the key is absent, so f.component is not asked for a field the
// template lacks.
template <class T>
engine::Handle<T> componentAt(const engine::TemplateFields& f, const char* key) {
  return f.has(key) ? f.component<T>(key) : engine::Handle<T>{};
}

// The same rule for a plain scene object: an absent key gives an empty handle, which the dialogs
// treat as "skip this part".
engine::Handle<engine::SceneObject> objectAt(const engine::TemplateFields& f, const char* key) {
  return f.has(key) ? f.object(key) : engine::Handle<engine::SceneObject>{};
}

// The quoted names are the contract with the templates. Renaming a C++ member or method is
// harmless as long as its string stays; changing a string breaks the link with any template that
// uses it.
void registerIntroAndWin() {
  engine::registerComponentType<NeedPlane>("NeedPlane", [](NeedPlane& p, const engine::TemplateFields& f) {
    p.moveTran = objectAt(f, "moveTran");
    p.imageFrame = objectAt(f, "imageFrame");
    p.imageCat = objectAt(f, "imageCat");
    p.parentTran = objectAt(f, "parentTran");
    p.m_ImageFreeStep = objectAt(f, "m_ImageFreeStep");
    p.VideaoIcon = objectAt(f, "VideaoIcon");
  });
  ui::registerOperation<NeedPlane>("NeedPlane.OnBtnFree", &NeedPlane::OnBtnFree);
  ui::registerOperation<NeedPlane>("NeedPlane.OnBtnGold", &NeedPlane::OnBtnGold);
  ui::registerOperation<NeedPlane>("NeedPlane.OnClose", &NeedPlane::OnClose);

  engine::registerComponentType<PanelWin>("PanelWin", [](PanelWin& w, const engine::TemplateFields& f) {
    // Taken as it comes, without the filtering of componentsAt, because PanelWin uses the index as
    // the star's number. A null entry keeps its place and playStarAni skips it.
    if (f.has("starList")) w.starList = f.objects("starList");
    w.btnList = componentsAt<ui::Button>(f, "btnList");
    w.levelText = componentAt<ui::Text>(f, "levelText");
    w.levelScore = componentAt<ui::Text>(f, "levelScore");
    w.levelGold = componentAt<ui::Text>(f, "levelGold");
    w.goalParent = objectAt(f, "goalParent");
    w.scoreAdd = componentAt<ui::Text>(f, "scoreAdd");
    w.scoreAdd2 = componentAt<ui::Text>(f, "scoreAdd2");
    w.btnDouble = objectAt(f, "btnDouble");
    w.btnRestart = objectAt(f, "btnRestart");
  });
  ui::registerOperation<PanelWin>("PanelWin.nextGame", &PanelWin::nextGame);
  ui::registerOperation<PanelWin>("PanelWin.OnCloseClick", &PanelWin::OnCloseClick);
  ui::registerOperation<PanelWin>("PanelWin.gold10", &PanelWin::gold10);
  ui::registerOperation<PanelWin>("PanelWin.shareGame", &PanelWin::shareGame);
  ui::registerOperation<PanelWin>("PanelWin.replayGame", &PanelWin::replayGame);
}

// Covers five types: CanvasDead, CanvasFail, CanvasBuyProps, PanelNoMoves and PanelLose.
void registerLossDialogs() {
  engine::registerComponentType<CanvasDead>("CanvasDead", [](CanvasDead& d, const engine::TemplateFields& f) {
    // The has() test leaves the member's own initial list in place when the template has no such
    // field.
    if (f.has("starList")) d.starList = f.objects("starList");
    d.btnList = componentsAt<ui::Button>(f, "btnList");
    d.btnVideo = objectAt(f, "btnVideo");
    d.btnVideoScore = objectAt(f, "btnVideoScore");
    d.diamondText = componentAt<ui::Text>(f, "diamondText");
    d.labelCount = componentAt<ui::Text>(f, "labelCount");
  });
  ui::registerOperation<CanvasDead>("CanvasDead.countDown", &CanvasDead::countDown);
  ui::registerOperation<CanvasDead>("CanvasDead.closeBtn", &CanvasDead::closeBtn);
  ui::registerOperation<CanvasDead>("CanvasDead.videoRelive", &CanvasDead::videoRelive);
  ui::registerOperation<CanvasDead>("CanvasDead.videoReliveDiamond", &CanvasDead::videoReliveDiamond);
  ui::registerOperation<CanvasDead>("CanvasDead.videoReliveGold", &CanvasDead::videoReliveGold);

  engine::registerComponentType<CanvasFail>(
      "CanvasFail", [](CanvasFail& c, const engine::TemplateFields& f) { c.parentTran = objectAt(f, "parentTran"); });
  ui::registerOperation<CanvasFail>("CanvasFail.restartBtn", &CanvasFail::restartBtn);
  ui::registerOperation<CanvasFail>("CanvasFail.closeBtn", &CanvasFail::closeBtn);

  engine::registerComponentType<CanvasBuyProps>("CanvasBuyProps",
                                                [](CanvasBuyProps& b, const engine::TemplateFields& f) {
                                                  b.btnList = componentsAt<ui::Button>(f, "btnList");
                                                  // The current member value is passed as the
                                                  // fallback, so a template without the field keeps
                                                  // the class default. openCanvasBuyProps overwrites
                                                  // either one afterwards.
                                                  b.itemType = f.get<int>("itemType", b.itemType);
                                                  b.btnVideo = objectAt(f, "btnVideo");
                                                  b.diamondText = componentAt<ui::Text>(f, "diamondText");
                                                  b.propImage = componentAt<ui::Image>(f, "propImage");
                                                });
  ui::registerOperation<CanvasBuyProps>("CanvasBuyProps.PayInDiamond", &CanvasBuyProps::PayInDiamond);
  ui::registerOperation<CanvasBuyProps>("CanvasBuyProps.videoToGet", &CanvasBuyProps::videoToGet);
  ui::registerOperation<CanvasBuyProps>("CanvasBuyProps.PayInGold", &CanvasBuyProps::PayInGold);
  ui::registerOperation<CanvasBuyProps>("CanvasBuyProps.closeBtn", &CanvasBuyProps::closeBtn);

  // Registers no operations, just the object to move and its timings. Each timing falls back to
  // the member's default by itself, so a template may set one of the three and leave the others.
  engine::registerComponentType<PanelNoMoves>("PanelNoMoves", [](PanelNoMoves& p, const engine::TemplateFields& f) {
    p.moveTran = objectAt(f, "moveTran");
    p.moveCenterTime = f.get<float>("moveCenterTime", p.moveCenterTime);
    p.centerWaitTime = f.get<float>("centerWaitTime", p.centerWaitTime);
    p.centerToTopTime = f.get<float>("centerToTopTime", p.centerToTopTime);
  });
  engine::registerComponentType<PanelLose>(
      "PanelLose", [](PanelLose& p, const engine::TemplateFields& f) { p.parentTran = objectAt(f, "parentTran"); });
  ui::registerOperation<PanelLose>("PanelLose.replayGame", &PanelLose::replayGame);
  ui::registerOperation<PanelLose>("PanelLose.OnCloseClick", &PanelLose::OnCloseClick);
}

// closeSelf, logoutDone and exitConfirmed have no operation here because they are reached from
// PanelPause's own code, not from a template's button.
void registerPause() {
  engine::registerComponentType<PanelPause>("PanelPause", [](PanelPause& p, const engine::TemplateFields& f) {
    p.musicSlider = componentAt<ui::Slider>(f, "musicSlider");
    p.soundSlider = componentAt<ui::Slider>(f, "soundSlider");
    p._imgMusic = objectAt(f, "_imgMusic");
    p._imgSound = objectAt(f, "_imgSound");
    p.m_UpdateBtn = objectAt(f, "m_UpdateBtn");
    p.m_updateRedPoint = objectAt(f, "m_updateRedPoint");
    p.m_LogoutBtn = objectAt(f, "m_LogoutBtn");
  });
  ui::registerOperation<PanelPause>("PanelPause.OnBtnClose", &PanelPause::OnBtnClose);
  ui::registerOperation<PanelPause>("PanelPause.OnBtnRestart", &PanelPause::OnBtnRestart);
  ui::registerOperation<PanelPause>("PanelPause.OnBtnLevel", &PanelPause::OnBtnLevel);
  ui::registerOperation<PanelPause>("PanelPause.OnBtnShengJi", &PanelPause::OnBtnShengJi);
  ui::registerOperation<PanelPause>("PanelPause.OnBtnLogout", &PanelPause::OnBtnLogout);
  ui::registerOperation<PanelPause>("PanelPause.OnBtnExit", &PanelPause::OnBtnExit);
  // Unlike the click handlers above, the two volume operations take a float, the new slider value.
  ui::registerOperation<PanelPause>("PanelPause.onChangeMusicVolume", &PanelPause::onChangeMusicVolume);
  ui::registerOperation<PanelPause>("PanelPause.onChangeSoundVolume", &PanelPause::onChangeSoundVolume);
  ui::registerOperation<PanelPause>("PanelPause.OnMusic", &PanelPause::OnMusic);
  ui::registerOperation<PanelPause>("PanelPause.OnSound", &PanelPause::OnSound);
  ui::registerOperation<PanelPause>("PanelPause.onGMTriggerClick", &PanelPause::onGMTriggerClick);
  ui::registerOperation<PanelPause>("PanelPause.onYQMTriggerClick", &PanelPause::onYQMTriggerClick);
}

}  // namespace

void registerDialogTypes() {
  static bool done = false;
  if (done) return;
  // Set before the registrations run, so a call made from inside one of them returns at once
  // instead of registering twice.
  done = true;
  // The dialogs' templates hold the SDK's top bar and text binders.
  sdk::ui::registerSdkUiTypes();
  registerIntroAndWin();
  registerLossDialogs();
  registerPause();
}

// The returned pointer is not owned by the caller: the panel destroys itself once its exit ends,
// so keep an engine::Handle if it is needed later.
NeedPlane* openNeedPlane(std::function<void()> onClosed) {
  NeedPlane* plane = openDialog<NeedPlane>("NeedPlane", LayerControl::NewUI);
  // Mirrors what NeedPlane::finish does, in the same order: input on, then onClosed. Anything
  // added to that hand-over belongs in both places.
  if (!plane) {
    // The board must get its input back even without the intro.
    if (GameControll* game = GameControll::instance()) game->setButtonClick(true);
    if (onClosed) onClosed();
    return nullptr;
  }
  // Stored before initGoal, which blocks the board's input and starts the timer whose end leads to
  // this callback.
  plane->onClosed = std::move(onClosed);
  plane->initGoal();
  return plane;
}

// Has no check for a dialog that is already open, unlike openPanelWin.
CanvasDead* openCanvasDead() {
  return openDialog<CanvasDead>("CanvasDead", LayerControl::NewUI);
}

PanelWin* openPanelWin() {
  // Null therefore has two meanings for the caller: a win panel is already showing, or the dialog
  // could not be made.
  if (engine::findObjectOfType<PanelWin>()) return nullptr;
  return openDialog<PanelWin>("PanelWin", LayerControl::NewUI);
}

CanvasBuyProps* openCanvasBuyProps(int itemType) {
  CanvasBuyProps* buy = openDialog<CanvasBuyProps>("CanvasBuyProps", LayerControl::NewUI);
  // Assigned after the dialog exists, so it wins over the template's itemType, but code that runs
  // inside openDialog still sees the earlier value.
  if (buy) buy->itemType = itemType;
  return buy;
}

// Uses the OnlyUi layer, where the other four openings use NewUI.
PanelPause* openPanelPause() {
  return openDialog<PanelPause>("PanelPause", LayerControl::OnlyUi);
}

}  // namespace screens::dialogs
