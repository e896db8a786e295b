/*
 * Runs one goal entry from setup to completion. initByKey resolves the key, fetches the picture
 * and arranges the entry, and a Hud entry also registers for its collect event. That event reaches
 * OnCollcet, which raises the board's flight counter and launches a flight; its landing calls
 * moveFinish, which lowers the counter and announces the goal id. The shown count drops only in
 * updateNum, which moveFinish does not call itself.
 */
#include "screens/hud/goalItem.h"

#include "board/GameControll.h"
#include "board/cells/BoardVisualPool.h"
#include "board/data/ConfigCurve.h"
#include "board/data/elimateGridInfo.h"
#include "core/data/Tool.h"
#include "core/data/UserUtility.h"
#include "core/events/GameEvents.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/hud/HudRules.h"
#include "screens/motion/CollectMoveContorl.h"
#include "screens/motion/HomingFlight.h"

namespace screens {
namespace {

engine::SceneObject* parentOf(engine::SceneObject* object) {
  return object ? object->parent() : nullptr;
}

void placeAt(engine::SceneObject* object, engine::Vec3 position) {
  if (object) object->transform().setLocalPosition(position);
}

// Turns an instance's name back into its template name for the pool: "gem(Clone)" becomes "gem",
// and a name without the suffix stays as it is.
std::string withoutClone(std::string name) {
  const std::string suffix = "(Clone)";
  if (std::size_t at = name.find(suffix); at != std::string::npos) name.erase(at, suffix.size());
  return name;
}

}  // namespace

void goalItem::initByKey(const std::string& key, int count, GoalItemKind kind, int slot) {
  goalNum = tempGoalNum = totalNum = count;
  goalId = hud::goalElementId(key);
  if (const elimateGridInfo* row = elimateGridInfo::findById(goalId)) {
    goalId = row->m_Id;
    // collectName wins when the row has one; objName is the fallback.
    objName = row->collectName.empty() ? row->objName : row->collectName;
    if (engine::SceneObject* holder = parentT.get()) board::visualPool().take(objName, *holder);
  } else {
    engine::logWarning("key " + key + " is null");
    // An empty name makes OnCollcet skip the picture, so the flight still runs and counts.
    objName.clear();
  }
  if (ui::Text* label = numText.get()) label->setText(std::to_string(goalNum));
  // Has to come after goalId is settled, because a Hud entry registers its collect event under
  // that id.
  layOut(kind, slot);
}

void goalItem::layOut(GoalItemKind kind, int slot) {
  // A missing label gives null here, and parentOf and placeAt both accept null, so the cases below
  // need few checks of their own.
  engine::SceneObject* number = numText ? &numText->object() : nullptr;
  engine::SceneObject* numberParent = parentOf(number);
  switch (kind) {
    case GoalItemKind::Hud:
      // The command is kept so that RemoveCollcetEvent can unregister under the same one. The
      // handler captures a raw this and must therefore be removed before the entry goes, which
      // onDestroy does.
      collectCommand_ = GameEvents::goalItemEventGoalFor(goalId);
      DispathMethod::registerEvent(collectCommand_,
                                   GameEvents::listener(GameEvents::goalItemEventGoal, goalId, this, "OnCollcet",
                                                        [this](const engine::Vec3& p) { OnCollcet(p); }));
      // Slot 0 keeps the template's own layout.
      if (slot == 2) {
        if (parentTBg) parentTBg->object().transform().setLocalScale({1.3f, 1.3f, 0});
        placeAt(parentT.get(), {0.6f, -12.3f, 0});
        placeAt(numberParent, {44.5f, 19, 0});
      } else if (slot == 1) {
        if (ui::Image* bg = parentTBg.get()) {
          bg->setSprite(parentTBgSpriteType1Index1);
          // The native size comes from the sprite, so it is applied after the sprite is changed.
          bg->setNativeSize();
        }
        placeAt(parentT.get(), {10.6f, 1.7f, 0});
        placeAt(parentOf(parentT.get()), {40, 0, 0});
        placeAt(numberParent, {84.5f, 24, 0});
      }
      break;
    case GoalItemKind::Win:
      // The check mark replaces the number whatever the count is; isComplete is not touched.
      if (number) number->setActive(false);
      if (imageGou) imageGou->setActive(true);
      break;
    case GoalItemKind::Fail:
      if (ui::Image* bg = parentTBg.get()) {
        bg->setSprite(parentTBgSpriteType3);
        bg->setNativeSize();
      }
      if (numberParent)
        if (ui::Image* image = numberParent->getComponent<ui::Image>()) image->setEnabled(false);
      placeAt(numberParent, {0, -24, 0});
      placeAt(parentT.get(), {-6, -3.3f, 0});
      placeAt(number, {-4, -8, 0});
      break;
    case GoalItemKind::Intro:
      if (parentTBg) parentTBg->object().setActive(false);
      if (numberParent)
        if (ui::Image* image = numberParent->getComponent<ui::Image>()) image->setEnabled(false);
      placeAt(numberParent, {36.5f, -24, 0});
      break;
  }
}

void goalItem::updateTempGolaNum() {
  if (tempGoalNum > 0) --tempGoalNum;
}

void goalItem::updateNum() {
  // Landings after the count has reached 0 do nothing, so the completion sound and the check mark
  // come once. From 2, the first landing plays SoundCollect and the second completes the goal.
  if (goalNum <= 0) return;
  --goalNum;
  if (ui::Text* label = numText.get()) label->setText(std::to_string(goalNum));
  if (goalNum > 0) {
    UserUtility::Instance()->PlaySound("SoundCollect");
    return;
  }
  UserUtility::Instance()->PlaySound("SoundCollectionComplete");
  isComplete = true;
  showComplete();
}

void goalItem::showComplete() {
  if (numText) numText->object().setActive(false);
  if (imageGou) imageGou->setActive(true);
}

void goalItem::RemoveCollcetEvent() {
  // An empty command means nothing is registered, so entries of other kinds and repeated calls end
  // here.
  if (collectCommand_.empty()) return;
  // The delegate carries no function; owner and name identify the handler, so the name must match
  // the one used in layOut.
  DispathMethod::removeEvent(collectCommand_, DispathMethod::MethodDelgate::keyed(this, "OnCollcet", {}));
  collectCommand_.clear();
}

void goalItem::OnCollcet(const engine::Vec3& worldPosition) {
  // Raised before the flight is requested; moveFinish takes this one back on landing.
  GameControll::GameCollectTarge(1);
  isCollectAdd = true;
  const int turn = engine::random::range(170, 190);
  MoveImage* flight = CollectMoveContorl::GetItem();
  if (!flight) {
    // Without a flight the piece lands at once, so the board's flight counter never stays raised.
    moveFinish();
    return;
  }
  engine::SceneObject& flightObject = flight->object();
  flightObject.transform().setLocalRotation(0);
  if (ui::Image* image = flight->m_Image.get()) {
    engine::SceneObject& picture = image->object();
    // The children are listed first, since returning one to the pool may change the collection
    // being walked.
    std::vector<engine::SceneObject*> children;
    for (engine::Transform* child : picture.transform().children()) children.push_back(&child->object());
    for (engine::SceneObject* child : children) Tool::Instance()->setObjToObjPool(withoutClone(child->name()), child);
    picture.transform().setLocalRotation(0);
    if (auto* box = picture.getComponent<ui::RectTransform>()) box->setSizeDelta({0, 0});
    if (!objName.empty()) {
      if (engine::SceneObject* copy = board::visualPool().take(objName, picture)) {
        // A pooled copy may still carry the transform of its last use.
        copy->transform().setLocalPosition({0, 0, 0});
        copy->transform().setLocalRotation(0);
        copy->transform().setLocalScale({1, 1, 1});
      }
    }
  }
  if (LookAtMoveSystem* system = flight->m_MoveSystem.get()) {
    // The entry can be destroyed while the piece is in the air, so the landing goes through a
    // handle.
    engine::Handle<goalItem> self = this;
    system->finish = &object();
    system->m_funtionFinish = [self](engine::SceneObject*) {
      if (goalItem* entry = self.get()) entry->moveFinish();
    };
  }
  // Without a ConfigCurve instance, a default-constructed one supplies the flight's values.
  const ConfigCurve* curves = ConfigCurve::i();
  const ConfigCurve fallback;
  const ConfigCurve& c = curves ? *curves : fallback;
  CollectMoveContorl::OnPlayItem(flight, worldPosition, &transform(), static_cast<float>(turn), c.collectAngleSpeed,
                                 c.collectSpeed, c.collectSpeedAcc, c.m_collectScale, c.m_collectAlpha, 1.2f);
}

void goalItem::moveFinish() {
  // The check keeps the counter from going below 0 if it was already cleared when the piece lands.
  if (GameControll::GameCollectTarge() > 0) GameControll::GameCollectTarge(-1);
  GameEvents::send(GameEvents::refreshGameGoalNum, goalId);
}

void goalItem::onDestroy() {
  RemoveCollcetEvent();
}

}  // namespace screens
