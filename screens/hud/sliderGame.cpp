/*
 * Translates pointer events into the local coordinates of imageCanvas and forwards them to the
 * board, or to boardInput when that is set. Each handler goes through toLocal and then send; a
 * position that cannot be converted is dropped, even on release.
 */
#include "screens/hud/sliderGame.h"

#include "board/GameControll.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace screens {
namespace {

bool boardQuiet() {
  return GameControll::isClearn() && GameControll::isDrop();
}

bool boosterArmed() {
  GameControll* board = GameControll::instance();
  return board && board->isUserSkill;
}

}  // namespace

void sliderGame::send(bool press, engine::Vec2 point, bool release) const {
  if (boardInput) {
    // With neither a callback nor a board the point is silently discarded.
    boardInput(press, point, false, release);
  } else if (GameControll* board = GameControll::instance()) {
    board->setClickGrid(press, point, false, release);
  }
}

bool sliderGame::toLocal(const ui::PointerEventData& data, engine::Vec2& point) const {
  const ui::Image* surface = imageCanvas.get();
  const ui::RectTransform* box = surface ? surface->object().getComponent<ui::RectTransform>() : nullptr;
  if (!box) return false;
  const std::optional<engine::Vec2> local = box->screenPointToLocal(data.position);
  if (!local) return false;
  point = *local;
  return true;
}

void sliderGame::passClickOn(ui::PointerEventData& data) const {
  const engine::SceneObject* pressed = data.rawPointerPress.get();
  for (const ui::RaycastResult& hit : ui::raycastAll(data.position)) {
    engine::SceneObject* target = hit.object.get();
    // The object that already received the press is skipped so that it does not get the click
    // twice.
    if (!target || target == pressed || target == &object() || target->name() == kPassOnExcluded) continue;
    ui::executeClick(*target, data);
  }
}

void sliderGame::onPointClickDown(ui::PointerEventData& data) {
  // Comes before the quiet check, so clicks are passed on even while the board is busy.
  passClickOn(data);
  if (!boardQuiet()) return;
  engine::Vec2 point;
  if (!toLocal(data, point)) return;
  startPoint = point;
  send(true, point, false);
}

void sliderGame::onPointClicDrag(ui::PointerEventData& data) {
  if (!boardQuiet() || boosterArmed()) return;
  engine::Vec2 point;
  if (!toLocal(data, point)) return;
  endPoint = point;
  send(false, point, false);
}

void sliderGame::onPointClickUp(ui::PointerEventData& data) {
  engine::Vec2 point;
  if (!toLocal(data, point)) return;
  clickUpPoint = point;
  bool release = true;
  // With a booster armed, lifting the finger sends false for both press and release, the same
  // arguments as a drag, so the board is not told of a release.
  if (boosterArmed()) {
    if (isDoubleClick) return;
    release = false;
  }
  send(false, point, release);
}

void OnClickShield::Dur(float seconds) {
  engine::destroy(object(), seconds);
}

}  // namespace screens
