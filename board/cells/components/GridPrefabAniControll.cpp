/*
 * Starts an animation state by setting an animator integer and keeps a callback until callAction
 * runs it; sounds named by clip events are passed on to UserUtility.
 */
#include "board/cells/components/GridPrefabAniControll.h"

#include "board/BoardLog.h"
#include "core/data/UserUtility.h"

motion::Animator* GridPrefabAniControll::animator() const {
  motion::AnimatorComponent* component = m_animator.get();
  if (!component) component = getComponent<motion::AnimatorComponent>();
  return component ? &component->animator() : nullptr;
}

void GridPrefabAniControll::playAni(const std::string& aniName, int state, std::function<void()> action) {
  // Replaces any earlier callback, even when no animator is found.
  callBackAction = std::move(action);
  if (motion::Animator* a = animator()) a->setInteger(aniName, state);
}

void GridPrefabAniControll::callAction() {
  if (callBackAction) {
    // The copy keeps the running function alive if it calls playAni or resetGridState, which
    // overwrite the member. The member stays set, so another call runs it again.
    std::function<void()> action = callBackAction;
    action();
  }
}

void GridPrefabAniControll::eventContorlPlayPartill(const std::string& particl) {
  // The effect pools belong to the screens; the board's stand-in has no effects to play.
  if (!particl.empty()) board::logDebug("GridPrefabAniControll effect " + particl);
}

void GridPrefabAniControll::eventContorlPlaySound(const std::string& particl) {
  if (!particl.empty()) UserUtility::Instance()->PlaySound(particl);
}

void GridPrefabAniControll::resetGridState() {
  callBackAction = nullptr;
  if (motion::Animator* a = animator()) a->setInteger("playState", 0);
}
