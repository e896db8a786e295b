/*
 * Runs a pop-up from opening to destruction. init resets the state, finds the child objects and
 * adds the name to UIMgr, then show starts a tween sequence whose last callback leads to _showEnd;
 * hide does the same towards _hideEnd, which destroys the object. Subclass hooks are called at
 * fixed points between these steps. Because both ends arrive from the tween system, the callbacks
 * hold a Handle and check it before touching the panel, and closing_ keeps a close from starting
 * twice.
 */
#include "sdk/ui/Panel.h"

#include "platform/engine/World.h"
#include "platform/motion/EngineTweens.h"
#include "platform/ui/RectTransform.h"
#include "sdk/CommFun.h"
#include "sdk/events/EventMgr.h"
#include "sdk/ports/Ports.h"
#include "sdk/ui/UIMgr.h"
#include "sdk/ui/UiReport.h"
#include "sdk/ui/UiSeams.h"

namespace {

constexpr double kShowSeconds = 0.2;

void hideNativeAds() {
  if (auto* native = sdk::ports::ad().nativeAd()) native->HideAll();
}

}  // namespace

// Fills the handles that the animations use. "Mask" and "UI" may both be missing, so later code
// tests them; canvas groups are added on demand because the fades need an alpha to drive.
void Panel::lookUpParts() {
  engine::SceneObject& self = object();
  root = &self;
  rootGroup = self.getComponent<::ui::CanvasGroup>();
  if (!rootGroup) rootGroup = &self.addComponent<::ui::CanvasGroup>();
  mask = self.find("Mask");
  ui = self.find("UI");
  if (ui) {
    uiGroup = ui->getComponent<::ui::CanvasGroup>();
    if (!uiGroup) uiGroup = &ui->addComponent<::ui::CanvasGroup>();
  }
  maskImg = mask ? mask->getComponent<::ui::Image>() : nullptr;
}

// The order matters: lookUpParts must come before mask and UI are put in their hidden start state,
// and onInit comes after the flag resets, so that a subclass can override them, yet before show,
// so that its content is in place when the animation starts.
void Panel::init(const std::string& name, std::function<void()> showComplet, std::function<void()> hideComplet) {
  PanelName = name;
  IsAutoOpenRedBag = true;
  IsShowVideo = false;
  IsMaskClosable = true;
  closing_ = false;
  lookUpParts();
  object().transform().setLocalScale({1, 1, 1});
  object().transform().setLocalPosition({0, 0, 0});
  UIMgr::ins().AddUI(PanelName);
  motion::killTweensOf(object());
  if (maskImg) maskImg->setAlpha(0);
  if (ui) ui->transform().setLocalScale({0, 0, 1});
  onShowComplet = std::move(showComplet);
  onHideComplet = std::move(hideComplet);
  object().transform().setAsLastSibling();
  if (auto* box = object().getComponent<::ui::RectTransform>()) box->stretchToParent();
  onInit();
  show();
}

void Panel::show() {
  // show may run again on the same panel; unregistering first avoids a second registration.
  EventMgr::ins().unRegister(EVENT_KEY::SHOW_NATIVE_AD, EventHandler::bind(*this, &Panel::OnNativeShow), this);
  EventMgr::ins().register_(EVENT_KEY::SHOW_NATIVE_AD, EventHandler::bind(*this, &Panel::OnNativeShow), this);
  object().transform().setAsLastSibling();
  object().setActive(true);
  onShowStart();
  try {
    IsPlaying = true;
    engine::Handle<Panel> self = this;
    _playShowAni([self] {
      if (Panel* p = self.get()) p->_showEnd();
    });
  } catch (const std::exception& e) {
    CommFun::OnError(10005, "show()->" + PanelName + "|" + e.what());
  }
}

void Panel::_playShowAni(std::function<void()> done) {
  // A panel with its own animation takes over done; returning here keeps the standard sequence
  // from running as well and calling it a second time.
  if (ShowAnimation(done)) {
    IsPlaying = false;
    return;
  }
  if (maskImg) {
    auto fade = motion::fade(*maskImg, 0.8f, kShowSeconds);
    fade->setEase(motion::Ease::OutBack).setTimeSource(motion::TimeSource::Unscaled);
    motion::play(std::move(fade));
  }
  auto seq = std::make_unique<motion::Sequence>();
  if (ui) {
    auto grow = motion::scale(*ui, 1.0f, kShowSeconds);
    grow->setEase(motion::Ease::OutBack);
    seq->append(std::move(grow));
  }
  if (uiGroup) {
    auto appear = motion::tweenField(*uiGroup, &::ui::CanvasGroup::alpha, 1.0f, kShowSeconds);
    appear->setEase(motion::Ease::OutBack);
    if (ui)
      seq->join(std::move(appear));
    else
      seq->append(std::move(appear));
  }
  engine::Handle<Panel> self = this;
  // Held in a shared pointer so that copies of the callback share one done; it is emptied before
  // the call, so this sequence runs done at most once.
  auto once = std::make_shared<std::function<void()>>(std::move(done));
  seq->appendCallback([self, once] {
    Panel* p = self.get();
    if (!p) return;
    p->IsPlaying = false;
    if (*once) {
      auto run = std::move(*once);
      *once = nullptr;
      run();
    }
  });
  motion::bindTo(*seq, object());
  seq->setTimeSource(motion::TimeSource::Unscaled);
  motion::play(std::move(seq));
}

void Panel::_showEnd() {
  onShow();
  if (onShowComplet) onShowComplet();
  EventMgr::ins().send(EVENT_KEY::UI_SHOW, EventParam{PanelName, {}, {}});
  sdk::ports::Promotion& promotion = sdk::ports::promotion();
  // The promotion banner has priority over the ads: when it may be shown, the native ads are
  // hidden and the method ends. Otherwise the native slot is filled, with IsShowNative winning
  // over IsShowBanner.
  if (IsShowPushGame) {
    if (PanelName != "NotifyPanel") promotion.PushGamesBannerHide();
    if (sdk::ui::uiSeams().isCanShowPushBanner && sdk::ui::uiSeams().isCanShowPushBanner()) {
      promotion.PushGamesBannerShow();
      hideNativeAds();
      return;
    }
  }
  auto* native = sdk::ports::ad().nativeAd();
  if (IsShowNative) {
    if (native) {
      native->HideAll();
      native->show();
    }
  } else if (IsShowBanner) {
    if (native) {
      native->HideAll();
      native->showShort();
    }
  }
}

void Panel::hide(bool isFromClick) {
  if (closing_) return;
  closing_ = true;
  try {
    sdk::ui::report("pb_" + PanelName + "_close");
    EventMgr::ins().unRegister(EVENT_KEY::SHOW_NATIVE_AD, EventHandler::bind(*this, &Panel::OnNativeShow), this);
    if (isFromClick) CommFun::PlaySound(Sound::BUTTON_CLOSE);
    hideNativeAds();
    if (auto* banner = sdk::ports::ad().banner()) banner->hide();
    if (IsShowPushGame && PanelName != "NotifyPanel") sdk::ports::promotion().PushGamesBannerHide();
    onWillHide();
    // The show sequence is bound to this object, so an opening still in progress is stopped before
    // the closing tweens start.
    motion::killTweensOf(object());
    if (maskImg) {
      auto fade = motion::fade(*maskImg, 0.0f, 0);
      fade->setEase(motion::Ease::InSine).setTimeSource(motion::TimeSource::Unscaled);
      motion::play(std::move(fade));
    }
    auto seq = std::make_unique<motion::Sequence>();
    if (ui) {
      auto shrink = motion::scale(*ui, 0.0f, 0);
      shrink->setEase(motion::Ease::InSine);
      seq->append(std::move(shrink));
    }
    if (rootGroup) {
      auto vanish = motion::tweenField(*rootGroup, &::ui::CanvasGroup::alpha, 0.0f, 0);
      vanish->setEase(motion::Ease::InSine);
      // With no scaling tween to join, the fade becomes the first step of the sequence.
      if (ui)
        seq->join(std::move(vanish));
      else
        seq->append(std::move(vanish));
    }
    engine::Handle<Panel> self = this;
    seq->appendCallback([self] {
      if (Panel* p = self.get()) p->_hideEnd();
    });
    motion::bindTo(*seq, object());
    seq->setTimeSource(motion::TimeSource::Unscaled);
    motion::play(std::move(seq));
  } catch (const std::exception& e) {
    CommFun::OnError(10004, "hide()->" + PanelName + "|" + e.what());
  }
}

void Panel::_hideEnd() {
  // Copied before the callbacks run, so the log, the report and UI_HIDE use the values from the
  // start of this step.
  const std::string name = PanelName;
  const bool autoOpen = IsAutoOpenRedBag;
  // Out of the cache first: an opening of the same name from the close callbacks builds a new panel.
  UIMgr::ins().HideUI(name);
  UIMgr::ins().RemoveUi(name, this);
  // A std::exception from onHideComplet skips onHide, but the code after the catch still
  // deactivates and destroys the object.
  try {
    if (onHideComplet) {
      auto run = std::move(onHideComplet);
      onHideComplet = nullptr;
      run();
    }
    onHide();
  } catch (const std::exception& e) {
    CommFun::LogErr(std::string("hide Error : ") + e.what());
    CommFun::OnError(10004, "Name:" + name + " | Err:" + e.what());
    sdk::ui::report("pb_hide_panel_err", {{"Name", name}, {"Err", e.what()}});
  }
  if (ui) ui->transform().setLocalScale({0, 0, 1});
  object().setActive(false);
  EventMgr::ins().send(EVENT_KEY::UI_HIDE, EventParam{name, autoOpen, {}});
  engine::destroy(object());
}

void Panel::onDestroy() {
  // Covers a panel destroyed without hide. The pointer goes along with the name because a callback
  // in _hideEnd may already have opened a new panel under the same name.
  EventMgr::ins().unRegister(EVENT_KEY::SHOW_NATIVE_AD, EventHandler::bind(*this, &Panel::OnNativeShow), this);
  UIMgr::ins().RemoveUi(PanelName, this);
}

void Panel::OnNativeShow(const EventParam*) {}
