// gridControll: the occupant's visual, its skeleton states and its small animations.
#include <array>
#include <utility>

#include "board/GameControll.h"
#include "board/cells/BoardVisualPool.h"
#include "board/cells/LegacyClip.h"
#include "board/cells/ScaleBreath.h"
#include "board/cells/components/catWindow.h"
#include "board/cells/components/colorJuiceBox.h"
#include "board/cells/components/conjoinedBody.h"
#include "board/cells/components/feedingbottle.h"
#include "board/cells/components/jellyControll.h"
#include "board/cells/components/ufo.h"
#include "board/cells/components/useItemSpine.h"
#include "board/cells/gridControll.h"
#include "platform/engine/Transform.h"
#include "platform/motion/EngineTweens.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr float kSlimeGrowSeconds = 0.3f;

bool isHaixing(int id) {
  return id == ID_SAND || id == ID_FROSTING || id == ID_MANGOSTEAN;
}

}  // namespace

// Each accessor below searches the current visual anew through this lookup, so no component
// pointer outlives a change of visual. With no visual shown the result is null, and callers must
// test it.
template <class T>
T* gridControll::visualComponent() const {
  engine::SceneObject* shown = mofan.get();
  return shown ? shown->getComponentInChildren<T>(true) : nullptr;
}

useItemSpine* gridControll::_baseGridSpine() const {
  return visualComponent<useItemSpine>();
}
catWindow* gridControll::_catwindow() const {
  return visualComponent<catWindow>();
}
ufo* gridControll::_ufo() const {
  return visualComponent<ufo>();
}
feedingbottle* gridControll::_feedingbottle() const {
  return visualComponent<feedingbottle>();
}
colorJuiceBox* gridControll::_colorJuiceBox() const {
  return visualComponent<colorJuiceBox>();
}
jellyControll* gridControll::_jellycontroll() const {
  return visualComponent<jellyControll>();
}
conjoinedBody* gridControll::_conjoinedBody() const {
  return visualComponent<conjoinedBody>();
}

// Without data_ the result refers to a static empty string, so the returned reference is valid
// either way. Otherwise it refers into data_ and changes with the next createObjByName.
const std::string& gridControll::getCreateObjName() const {
  static const std::string none;
  return data_ ? data_->goal_objName : none;
}

void gridControll::recycleMofan() {
  // Emptied once ended, so that the next change of visual has no handle to look up.
  motion::killTween(std::exchange(SeqPropAni, {}));
  motion::killTween(std::exchange(SeqPropAniLoop, {}));
  // The tweens are ended before the visual goes back, so none of them can still move it once the
  // pool owns it. mofanName_ is the pool key and must keep its value until giveBack has run.
  if (engine::SceneObject* shown = mofan.get()) board::visualPool().giveBack(mofanName_, *shown);
  mofan.reset();
  mofanName_.clear();
}

// Swaps the shown visual for one named objName and puts it into the starting state of the
// occupant's id. Missing data, a missing row or an empty name returns early and leaves the current
// visual in place. objName is still read after recycleMofan has cleared mofanName_, so that field
// must not be passed in.
void gridControll::createObjByName(const std::string& objName, bool doAfterId) {
  if (!data_ || !data_->row || objName.empty()) return;
  data_->gridLayer = data_->row->layerIndex - 1;
  recycleMofan();
  // Recorded before the pool is asked, so getCreateObjName reports the wanted name even when no
  // visual was obtained.
  data_->goal_objName = objName;
  engine::SceneObject* shown = board::visualPool().take(objName, object());
  if (shown) {
    mofan = shown;
    mofanName_ = objName;
    // A pooled visual can carry state from its last use. Its tweens end first, because a running
    // one would overwrite the scale, position or rotation set next.
    motion::killTweensOf(*shown);
    engine::Transform& t = shown->transform();
    t.setLocalScale({1, 1, 1});
    t.setLocalPosition({0, 0, 0});
    t.setLocalRotation(0);
    // The length test asks for at least one character after the ten of the prefix: "FruitItem01"
    // passes, "FruitItem0" alone does not. rfind from position 0 matches at the start of the name
    // and nowhere later.
    if (objName.size() > 10 && objName.rfind("FruitItem0", 0) == 0) {
      if (engine::SceneObject* image = shown->find("Image")) {
        image->transform().setLocalPosition({0, 2, 0});
        if (auto* rect = image->getComponent<ui::RectTransform>()) rect->setSizeDelta({72, 72});
      }
    }
    const int id = data_->m_Id;
    if (isHaixing(id)) {
      // mBlood is part of the state name, so it must be set before the name is built; here it
      // gives "haixing1daiji".
      if (id == ID_MANGOSTEAN) data_->mBlood = 1;
      if (useItemSpine* spine = _baseGridSpine())
        spine->playAni("haixing" + std::to_string(data_->mBlood) + "daiji", nullptr, true, false);
    } else if (id == ID_SLIME) {
      // Starts flat in x and y, then grows to full size in 0.3 s. This has to follow the reset to
      // scale 1 above.
      t.setLocalScale({0, 0, 1});
      motion::play(motion::scale(*shown, 1, kSlimeGrowSeconds));
    } else if (id == ID_TRANSFERGATE || id == ID_TRANSFERGATE2) {
      if (useItemSpine* spine = _baseGridSpine()) {
        spine->onlySetSkin(data_->m_ngongneng == 1 ? "jin" : "chu");
        spine->playAni("animation", nullptr, true, false);
      }
      setRotation();
    } else if (id == ID_SLIME_TOP) {
      if (useItemSpine* spine = _baseGridSpine()) {
        if (data_->mBlood > 0) spine->onlySetSkin("yunibingkuai" + std::to_string(data_->mBlood));
        // The callback runs when "chuxian" ends, by which time the spine may be gone. It therefore
        // holds a handle and looks the spine up again before starting the looping "daiji".
        engine::Handle<useItemSpine> player = spine;
        spine->playAniNoDestory("chuxian", [player] {
          if (useItemSpine* p = player.get()) p->playAni("daiji", nullptr, true, false);
        });
      }
    }
  }
  if (doAfterId) afterInitGrid();
  reSetGridIndex();
}

// Finishes an occupant once its visual exists, since the river skin is set on the spine of that
// visual. An occupant whose own skill is one of the four specials takes that skill over as the one
// it carries.
void gridControll::afterInitGrid() {
  if (!data_) return;
  if (data_->m_Id == ID_RIVER || data_->m_Id == ID_RIVERBOAT) initRiverSpine();
  const SKILL_TYPE self = data_->selfSkill;
  if (self == SKILL_VLINE || self == SKILL_HLINE || self == SKILL_BOOM || self == SKILL_FIRE) {
    data_->isCreateSkill = false;
    data_->sKILL = self;
    if (changToSkillAndClearn) {
      // Marked before the wait starts, so the occupant already counts as due for clearing during
      // changSkillEliTime.
      data_->willBeClearn = true;
      startRoutine(fireAfter(changSkillEliTime));
    }
  }
}

engine::Routine gridControll::fireAfter(float seconds) {
  co_await engine::waitSeconds(seconds);
  // Its own clear fires the special it now carries.
  setClearnTime(0, 0);
  clearnSelfObj(ELIMATE_NORMAL, 0, 0);
}

void gridControll::setRotation() {
  engine::SceneObject* shown = mofan.get();
  if (!shown || !data_) return;
  // Indexed by gridDerction, a quarter turn less per step: 0 gives 180, 1 gives 90, 2 gives 0 and
  // 3 gives -90 degrees. Another value leaves the rotation as it was, which is 0 when called from
  // createObjByName.
  static constexpr std::array<float, 4> kDegrees{180, 90, 0, -90};
  if (data_->gridDerction >= 0 && data_->gridDerction < 4)
    shown->transform().setLocalRotation(kDegrees[static_cast<std::size_t>(data_->gridDerction)]);
}

void gridControll::initRiverSpine() {
  useItemSpine* spine = _baseGridSpine();
  if (!spine || !data_) return;
  static constexpr std::array<const char*, 9> kSkins{"shangzhong", "shuzhe", "xiazhong", "shuzhezuo", "xiayou",
                                                     "shangyou",   "xiazuo", "shangzuo", "shangzhong"};
  // Types 0 and 8 share the skin "shangzhong". A type outside 0..8 keeps the spine's present skin,
  // and the loop below still starts.
  if (data_->m_nRoadPicType >= 0 && data_->m_nRoadPicType <= 8)
    spine->onlySetSkin(kSkins[static_cast<std::size_t>(data_->m_nRoadPicType)]);
  spine->playAni("zuo", nullptr, true, false);
}

void gridControll::playSpineDownOrRemove(GridspineType gtype, std::function<void()> callback) {
  if (!data_ || !isHaixing(data_->m_Id)) return;
  useItemSpine* spine = _baseGridSpine();
  if (!spine) {
    // Without a player nothing would ever call back, and the waiting occupant would hold the board.
    if (callback) callback();
    return;
  }
  // The idle state is named after the present mBlood, the other state after one more. With mBlood
  // 2 these are "haixing2daiji" and "haixing3shouchuang".
  const int count = gtype == GridspineType::daiji ? data_->mBlood : data_->mBlood + 1;
  const char* state = gtype == GridspineType::daiji ? "daiji" : "shouchuang";
  spine->playAniNoDestory("haixing" + std::to_string(count) + state, std::move(callback));
}

void gridControll::setMofang(bool flg) {
  if (engine::SceneObject* shown = mofan.get()) shown->setActive(flg);
}

void gridControll::playDropAni() {
  isMoveLastTime = false;
  if (engine::SceneObject* shown = mofan.get()) visualClips_.play(*shown, "element_bounce");
  reSetGridIndex();
}

// Swells the visual to 1.2 in 0.3 s, brings it back to 1 in 0.1 s, then hands over to an endless
// breathing motion. Both earlier tweens are killed first, so a repeated call restarts the effect
// instead of stacking a second one.
void gridControll::playPropAni() {
  motion::killTween(SeqPropAni);
  motion::killTween(SeqPropAniLoop);
  engine::SceneObject* shown = mofan.get();
  if (!shown) return;
  if (auto* animator = shown->getComponent<motion::AnimatorComponent>()) animator->setEnabled(false);
  engine::Handle<engine::SceneObject> target = shown;
  engine::Handle<gridControll> self = this;
  auto pulse = std::make_unique<motion::Sequence>();
  pulse->append(motion::scale(*shown, 1.2f, 0.3)).append(motion::scale(*shown, 1, 0.1));
  // Runs about 0.4 s later, when the occupant or its visual may no longer exist; then no loop
  // starts. The loop's handle is stored because the loop has no end of its own and recycleMofan
  // must be able to stop it.
  pulse->appendCallback([self, target] {
    gridControll* me = self.get();
    engine::SceneObject* visual = target.get();
    if (!me || !visual) return;
    // It runs for the special's whole life: one motion, not a sequence of tweens.
    me->SeqPropAniLoop = motion::play(std::make_unique<board::ScaleBreath>(*visual, 0.95f, 0.3))
                             .setLoops(motion::kInfiniteLoops)
                             .handle();
  });
  SeqPropAni = motion::play(std::move(pulse)).handle();
}

void gridControll::playUfoAnimation(std::function<void()> callAction) {
  if (ufo* light = _ufo()) light->showAni(std::move(callAction));
}
