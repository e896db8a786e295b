/*
 * Runs the mascot's animation states and picks the game background, both following the dress-up
 * choice. CatSpine plays one animation at a time without looping; its completion listener chooses
 * the next state, and this chain keeps the mascot moving. Outside requests pass through
 * OnPlayDogSpine, which may refuse them, while completions set the state directly. BackGroundUI
 * shares only the stored pet index, which initSkin may reset.
 */
#include "screens/mascot/CatSpine.h"

#include <any>

#include "board/GameControll.h"
#include "core/events/DispathMethod.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/motion/MotionComponents.h"
#include "screens/audio/AudioControl.h"
#include "screens/mascot/MascotRules.h"
#include "sdk/config/VoAppConfig.h"
#include "sdk/events/EventMgr.h"
#include "sdk/storage/Storage.h"

namespace {

constexpr const char* kStoredPet = "DRESS_CAT";
constexpr const char* kStoredSkin = "DRESS_BODY";

const std::vector<sdk::ports::DressShopCatInfo>& pets() {
  return VoAppConfig::current().DressShopAllItem.AllCat;
}

// A boxed integer of an event parameter; -1 (the stored choice) for anything else.
int boxedInt(const std::any& value) {
  // any_cast matches the exact type, so both integer widths have to be tried.
  if (const int* i = std::any_cast<int>(&value)) return *i;
  if (const std::int64_t* l = std::any_cast<std::int64_t>(&value)) return static_cast<int>(*l);
  return -1;
}

}  // namespace

void CatSpine::OnAwake() {
  initSkin(-1, -1);
}

void CatSpine::RegistEvent() {
  GameEvents::subscribe(GameEvents::PlayCatSpine, *this, &CatSpine::OnPlayDogSpine);
  EventMgr::ins().register_(EVENT_KEY::DRESS_UPDATE, EventHandler::bind(*this, &CatSpine::onDressUpdate), this);
}

void CatSpine::RemoveEvent() {
  GameEvents::unsubscribe(GameEvents::PlayCatSpine, *this, &CatSpine::OnPlayDogSpine);
  EventMgr::ins().unRegister(EVENT_KEY::DRESS_UPDATE, EventHandler::bind(*this, &CatSpine::onDressUpdate), this);
}

void CatSpine::initSkin(int pet, int skin) {
  std::vector<int> skinCounts;
  for (const auto& cat : pets()) skinCounts.push_back(static_cast<int>(cat.bodys.size()));
  const screens::DressChoice choice =
      screens::resolveDress(pet, skin, Storage::getInt(kStoredPet, 0), Storage::getInt(kStoredSkin, 0), skinCounts);
  // The resets are written before the skeleton check, so a bad stored choice is repaired even when
  // there is no skeleton to dress. A pet reset also clears the skin, because skin indexes belong
  // to one pet.
  if (choice.resetPet) Storage::setInt(kStoredPet, 0);
  if (choice.resetPet || choice.resetSkin) Storage::setInt(kStoredSkin, 0);
  motion::SkeletonComponent* spine = m_DogSpine.get();
  if (!spine) return;
  // With an empty pet list the choice is still pet 0, which must not be used as an index.
  if (!pets().empty()) {
    const auto& cat = pets()[static_cast<std::size_t>(choice.pet)];
    const std::string skinName =
        cat.bodys.empty() ? std::string() : cat.bodys[static_cast<std::size_t>(choice.skin)].name;
    spine->setSkeleton(cat.spine, skinName);
  }
  spine->player().setTimeScale(1);
  // initSkin runs again on each dress update. Without this removal the listeners would pile up and
  // one finished animation would advance the state several times.
  if (completeListener_ >= 0) spine->player().removeListener(completeListener_);
  completeListener_ =
      spine->player().addCompleteListener([self = engine::Handle<CatSpine>(this)](const std::string& name) {
        if (CatSpine* c = self.get()) c->AnimationComplete(name);
      });
  // A change of dress restarts the mascot from Normal, but isVectory keeps its value.
  m_DOG_STATE(DOG_STATE::Normal);
}

void CatSpine::m_DOG_STATE(DOG_STATE state) {
  // Stored before the skeleton check, so the getter reports the requested state even if nothing
  // can be played.
  m_dogState = state;
  motion::SkeletonComponent* spine = m_DogSpine.get();
  if (!spine) return;
  const motion::SkeletonPlayer& player = spine->player();
  switch (state) {
    case DOG_STATE::Normal:
      spine->play(screens::normalAnimation(player.currentAnimation(), engine::random::range(0, 10)), false);
      break;
    case DOG_STATE::HuDong:
      // A tap during a running reaction restarts neither the animation nor its sound.
      if (player.currentAnimation() == "hudong" && !player.isComplete()) return;
      screens::AudioControl::PlayAudioDic("互动音效", false);
      spine->play("hudong", false);
      break;
    case DOG_STATE::Victory:
    case DOG_STATE::VictoryLoop:
      spine->play("shengli", false);
      break;
    default:
      break;
  }
}

// Goes around OnPlayDogSpine, so isVectory cannot block it. Victory thus becomes VictoryLoop when
// its animation ends, and the cheer starts over.
void CatSpine::AnimationComplete(const std::string&) {
  m_DOG_STATE(screens::stateAfterCompletion(m_dogState));
}

// After VictoryLoop is requested, a HuDong or Victory request is dropped until Normal clears
// isVectory. Victory alone does not set the flag, so a tap can still interrupt that cheer even
// once it repeats.
void CatSpine::OnPlayDogSpine(DOG_STATE state) {
  if (state == DOG_STATE::Normal) {
    isVectory = false;
  } else if (isVectory) {
    return;
  }
  if (state == DOG_STATE::VictoryLoop) isVectory = true;
  m_DOG_STATE(state);
}

// The parameter carries the pet in p1 and the skin in p2. If either is not an integer, it becomes
// -1 and both are taken from the store.
void CatSpine::onDressUpdate(const EventParam* param) {
  if (!param) {
    initSkin(-1, -1);
    return;
  }
  initSkin(boxedInt(param->p1), boxedInt(param->p2));
}

void CatSpine::OnBtnDogSpine() {
  // Sent as an event rather than called directly, so a tap obeys the isVectory rule as well.
  GameEvents::send(GameEvents::PlayCatSpine, DOG_STATE::HuDong);
}

void BackGroundUI::RegistEvent() {
  GameEvents::subscribe(GameEvents::BackGroundUIEventGroup, GameEvents::BackGroundUIReStart, *this,
                        &BackGroundUI::OnReStart);
  EventMgr::ins().register_(EVENT_KEY::DRESS_UPDATE, EventHandler::bind(*this, &BackGroundUI::onDressUpdate), this);
}

void BackGroundUI::RemoveEvent() {
  DispathMethod::removeEvent2(std::string(GameEvents::BackGroundUIEventGroup));
  EventMgr::ins().unRegister(EVENT_KEY::DRESS_UPDATE, EventHandler::bind(*this, &BackGroundUI::onDressUpdate), this);
}

void BackGroundUI::onDressUpdate(const EventParam*) {
  OnReStart();
}

// Reads the stored pet, not the indexes carried by DRESS_UPDATE, so a new choice must be stored
// before that event is sent. Without a board the level counts as 0.
void BackGroundUI::OnReStart() {
  std::vector<int> petBackgrounds;
  for (const auto& cat : pets()) petBackgrounds.push_back(cat.backgroup_index);
  const GameControll* board = GameControll::instance();
  const int shown =
      screens::backgroundIndex(Storage::getInt(kStoredPet, 0), petBackgrounds,
                               static_cast<int>(m_backGroundList.size()), board ? board->mPlayLevelId : 0);
  if (shown < 0) return;
  for (std::size_t i = 0; i < m_backGroundList.size(); ++i)
    if (engine::SceneObject* background = m_backGroundList[i].get())
      background->setActive(static_cast<int>(i) == shown);
}
