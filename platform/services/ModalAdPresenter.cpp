/*
 * Builds a full-screen ad panel out of UI objects and runs its countdown until one outcome is
 * reported. present() creates the objects, then hands the callback to the AdModal component on the
 * root. From there update(), the close button and onDestroy() all lead to finish(), which lets
 * only the first of them through. The presenter keeps no state of its own: it finds an open panel
 * by its object name.
 */
#include "platform/services/ModalAdPresenter.h"

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace services {
namespace {

constexpr const char* kModalName = "AdModal";

engine::SceneObject& box(const std::string& name, engine::SceneObject& parent, engine::Vec2 anchorMin,
                         engine::Vec2 anchorMax, engine::Vec2 position, engine::Vec2 size) {
  engine::SceneObject& object = engine::createObject(name, &parent);
  ui::RectTransform& rect = object.addComponent<ui::RectTransform>();
  rect.setAnchors(anchorMin, anchorMax);
  rect.setSizeDelta(size);
  rect.setAnchoredPosition(position);
  return object;
}

AdModal* openModal() {
  engine::SceneObject* object = engine::findObject(kModalName);
  return object ? object->getComponent<AdModal>() : nullptr;
}

}  // namespace

bool ModalAdPresenter::showing() const {
  AdModal* modal = openModal();
  // A finished panel may still be found by name, so the flag decides, not the object's existence.
  return modal && !modal->finished();
}

void ModalAdPresenter::present(const AdPresentation& presentation, Ended ended) {
  if (showing()) {
    engine::logWarning("an ad is already on the screen: " + presentation.unitId + " is closed at once");
    ended(PresentationEnd::ClosedEarly);
    return;
  }
  engine::SceneObject& root = engine::createObject(kModalName);
  root.setSurvivesSceneLoad();
  ui::Canvas& canvas = root.addComponent<ui::Canvas>();
  canvas.scaler() = {720, 1280, 0.5f};
  canvas.setSortingOrder(kAdModalSortingOrder);
  canvas.fitScreen();

  // The cover takes every touch on the screen.
  engine::SceneObject& cover = box("Cover", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  ui::Image& dim = cover.addComponent<ui::Image>();
  dim.setColor({12, 12, 20, 235});
  dim.setRaycastTarget(true);

  engine::SceneObject& title = box("Title", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {600, 80});
  ui::Text& titleText = title.addComponent<ui::Text>();
  titleText.setText(presentation.kind == AdKind::Rewarded ? "Video" : "Ad");
  titleText.fontSize = 48;
  titleText.setColor(media::colors::white);

  engine::SceneObject& countdown = box("Countdown", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {600, 80});
  ui::Text& countdownText = countdown.addComponent<ui::Text>();
  countdownText.fontSize = 40;
  countdownText.setColor({220, 220, 230, 255});

  engine::SceneObject& closeButton = box("Close", root, {1, 1}, {1, 1}, {-60, -60}, {80, 80});
  closeButton.addComponent<ui::Image>().setColor({70, 70, 90, 255});
  ui::Button& button = closeButton.addComponent<ui::Button>();
  engine::SceneObject& cross = box("Label", closeButton, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  ui::Text& crossText = cross.addComponent<ui::Text>();
  crossText.setText("X");
  crossText.fontSize = 40;
  crossText.setColor(media::colors::white);

  AdModal& modal = root.addComponent<AdModal>();
  // The click handler holds a handle rather than a pointer and does nothing once the component is
  // gone.
  engine::Handle<AdModal> handle(&modal);
  button.onClick.add([handle] {
    if (AdModal* m = handle.get()) m->close();
  });
  // Comes last because open() looks up the Countdown child by name and writes the first number
  // into it.
  modal.open(presentation, std::move(ended));
}

void AdModal::open(const AdPresentation& presentation, AdPresenter::Ended ended) {
  ended_ = std::move(ended);
  left_ = std::max(0.0, presentation.seconds);
  finished_ = false;
  // Read before the scale is set to 0, so that finish() can put back the value found, whatever it
  // was.
  previousTimeScale_ = engine::time::timeScale();
  engine::time::setTimeScale(0);
  ui::EventSystem::setSelected(nullptr);
  if (engine::SceneObject* countdown = object().find("Countdown")) label_ = countdown->getComponent<ui::Text>();
  showCountdown();
}

void AdModal::close() {
  // An ad of 0 seconds closed before its first update() still counts as watched to the end.
  finish(left_ <= 0 ? PresentationEnd::WatchedToEnd : PresentationEnd::ClosedEarly, true);
}

void AdModal::update() {
  // Also true before open() has run, so a component that was never opened neither counts down nor
  // reports an end.
  if (finished_) return;
  // The panel itself has set the time scale to 0, so scaled time would never bring the countdown
  // to its end.
  left_ -= engine::time::unscaledDeltaTime();
  if (left_ <= 0) {
    left_ = 0;
    finish(PresentationEnd::WatchedToEnd, true);
    return;
  }
  showCountdown();
}

void AdModal::showCountdown() {
  // Rounds up: 4.2 seconds left shows 5 and 0.3 shows 1, so 0 does not appear while time remains.
  if (ui::Text* label = label_.get()) label->setText(std::to_string(static_cast<int>(std::ceil(left_))));
}

void AdModal::onDestroy() {
  finish(PresentationEnd::ClosedEarly, false);
}

void AdModal::finish(PresentationEnd end, bool removePanel) {
  if (finished_) return;
  // Set before the panel is destroyed and the callback runs, so an onDestroy() or close() that
  // follows from either returns at once and the end is reported once.
  finished_ = true;
  engine::time::setTimeScale(previousTimeScale_);
  if (removePanel) engine::destroy(object());
  // Moved to a local first, so the call does not depend on the member. The time scale is already
  // restored here, so the callback sees the game's own scale.
  AdPresenter::Ended ended = std::move(ended_);
  ended_ = nullptr;
  if (ended) ended(end);
}

}  // namespace services
