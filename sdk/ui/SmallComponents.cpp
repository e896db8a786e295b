/*
 * Gives behaviour to small parts of the interface: closing a panel by a tap on its mask, greying a
 * subtree, balance labels that follow events, a title text, and lookups of fixed scene objects.
 * The components work independently of one another, but the lookups share one cache of handles,
 * which is filled on demand and emptied when the registered canvas is destroyed or the engine's
 * reset hook runs.
 */
#include "sdk/ui/SmallComponents.h"

#include "platform/engine/Reset.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "sdk/CommFun.h"
#include "sdk/events/EventMgr.h"
#include "sdk/ports/Ports.h"
#include "sdk/ui/Panel.h"
#include "sdk/ui/UiReport.h"
#include "sdk/ui/UiSeams.h"

namespace {

// Handles rather than pointers, so an entry whose object has been destroyed reads as empty and is
// looked up again.
struct AnchorCache {
  engine::Handle<UICanvas> instance;
  engine::Handle<engine::SceneObject> top, bottom, uiRoot, canvas;
};

AnchorCache& anchors() {
  static AnchorCache cache;
  return cache;
}

const engine::ResetHook resetAnchors{"sdk.ui.Anchors", engine::ResetLayer::Sdk, [] { anchors() = AnchorCache{}; }};

// Searches depth first and returns the first match: a child's whole subtree comes before its next
// sibling, so a deep match under the first child wins over a direct second child. The starting
// object itself is not tested.
engine::SceneObject* findDescendant(engine::SceneObject& from, const std::string& name) {
  for (engine::Transform* child : from.transform().children()) {
    if (child->object().name() == name) return &child->object();
    if (engine::SceneObject* found = findDescendant(child->object(), name)) return found;
  }
  return nullptr;
}

}  // namespace

// --- MaskClicker ------------------------------------------------------------------------------------------

void MaskClicker::awake() {
  if (auto* button = object().getComponent<ui::Button>()) {
    engine::Handle<MaskClicker> self = this;
    button->onClick.add([self] {
      if (MaskClicker* m = self.get()) m->onClick();
    });
  }
}

bool MaskClicker::isInsideMargin(float x, float y) {
  const ui::ScreenSize screen = ui::screenSize();
  // True for a point at least 40 pixels from every edge. On a screen 1080 pixels wide, x = 40 and
  // x = 1040 pass, while 39 and 1041 do not.
  return !(x < kMargin || y < kMargin || x > screen.width - kMargin || y > screen.height - kMargin);
}

void MaskClicker::onClick() {
  const engine::Vec2 at = ui::EventSystem::pointerPosition();
  if (!isInsideMargin(at.x, at.y)) {
    CommFun::Log("MaskClicker,OnMaskClick,Click out");
    return;
  }
  if (Panel* panel = object().getComponentInParent<Panel>(); panel && panel->IsMaskClosable) panel->hide(true);
}

// --- UIGray -----------------------------------------------------------------------------------------------

void UIGray::setIsGray(bool gray) {
  // Without a change the walk over the subtree is skipped, so children added since the last change
  // keep their own state until the flag changes or SetGray is called directly.
  if (gray == isGray_) return;
  isGray_ = gray;
  SetGray(gray);
}

void UIGray::SetGray(bool gray) {
  for (ui::Graphic* g : object().getComponentsInChildren<ui::Graphic>(true))
    if (dynamic_cast<ui::Image*>(g) || dynamic_cast<ui::Text*>(g)) g->setGray(gray);
}

// --- TopBar -----------------------------------------------------------------------------------------------

void TopBar::start() {
  EventMgr& bus = EventMgr::ins();
  bus.register_(EVENT_KEY::UPDATE_RED_BALANCE, EventHandler::bind(*this, &TopBar::updateBalance), this);
  bus.register_(EVENT_KEY::UPDATE_DIAMOND_BALANCE, EventHandler::bind(*this, &TopBar::updateDiamond), this);
  bus.register_(EVENT_KEY::UPDATE_GOLD_BALANCE, EventHandler::bind(*this, &TopBar::updateGold), this);
  // Events only report later changes, so the labels are filled once by hand; the handlers ignore
  // their parameter, which is why null will do.
  updateBalance(nullptr);
  updateDiamond(nullptr);
  updateGold(nullptr);
}

void TopBar::onDestroy() {
  // Must mirror the registrations in start, with the same keys, methods and owner, or the bus
  // would keep handlers bound to a destroyed object.
  EventMgr& bus = EventMgr::ins();
  bus.unRegister(EVENT_KEY::UPDATE_RED_BALANCE, EventHandler::bind(*this, &TopBar::updateBalance), this);
  bus.unRegister(EVENT_KEY::UPDATE_DIAMOND_BALANCE, EventHandler::bind(*this, &TopBar::updateDiamond), this);
  bus.unRegister(EVENT_KEY::UPDATE_GOLD_BALANCE, EventHandler::bind(*this, &TopBar::updateGold), this);
}

namespace {
std::string yuanText(std::int64_t hundredths) {
  return CommFun::FormatLabelNumber(std::to_string(CommFun::ConvertToYuan(hundredths)), std::nullopt);
}
}  // namespace

void TopBar::updateBalance(const EventParam*) {
  CommFun::SetLabel(Lb_Balance.get(), yuanText(sdk::ports::redBag().balance()));
}
void TopBar::updateDiamond(const EventParam*) {
  CommFun::SetLabel(Lb_Diamond.get(), yuanText(sdk::ports::redBag().diamond()));
}
void TopBar::updateGold(const EventParam*) {
  CommFun::SetLabel(Lb_Gold.get(), yuanText(sdk::ports::redBag().gold()));
}

void TopBar::OnBtnAddGold() {
  sdk::ui::report("pb_tb_cl_addGold");
  CommFun::PlaySound(Sound::BUTTON_CLICK);
  // The seam may be unset; the click is then still reported and heard but opens nothing.
  if (sdk::ui::uiSeams().openShopGold) sdk::ui::uiSeams().openShopGold(true);
}

void TopBar::OnBtnDiamond() {
  sdk::ui::report("pb_tb_cl_addDiamond");
  CommFun::PlaySound(Sound::BUTTON_CLICK);
  if (sdk::ui::uiSeams().openShopDiamond) sdk::ui::uiSeams().openShopDiamond(true);
}

// --- TitleCtrl --------------------------------------------------------------------------------------------

void TitleCtrl::start() {
  const std::string text = sdk::ui::uiSeams().textByType ? sdk::ui::uiSeams().textByType(TextType) : std::string();
  // An empty text, or an unset textByType, leaves the label as the template made it.
  if (!text.empty()) CommFun::SetLabel(object().getComponent<ui::Text>(), text);
}

// --- UICanvas and UIManager -------------------------------------------------------------------------------

void UICanvas::awake() {
  anchors().instance = this;
}

void UICanvas::onDestroy() {
  // Only the registered canvas clears the cache: if a newer one has already awoken, destroying the
  // old one must not wipe its entry.
  if (anchors().instance.get() == this) anchors() = AnchorCache{};
}

engine::SceneObject* UICanvas::transf() {
  UICanvas* c = anchors().instance.get();
  return c ? &c->object() : nullptr;
}

engine::SceneObject* UICanvas::topCentent() {
  // A failed search leaves the entry empty, so the next call searches again.
  if (!anchors().top)
    if (engine::SceneObject* t = transf()) anchors().top = findDescendant(*t, "TopCentent");
  return anchors().top.get();
}

engine::SceneObject* UICanvas::buttomCentent() {
  if (!anchors().bottom)
    if (engine::SceneObject* t = transf()) anchors().bottom = findDescendant(*t, "BottomCentent");
  return anchors().bottom.get();
}

engine::SceneObject* UIManager::UIRoot() {
  if (!anchors().uiRoot) anchors().uiRoot = engine::findObject("UI Root");
  return anchors().uiRoot.get();
}

engine::SceneObject* UIManager::Canvas() {
  if (!anchors().canvas) anchors().canvas = engine::findObject("Canvas");
  return anchors().canvas.get();
}
