/*
 * Tells the engine which motion components a template may name and how each one's fields are
 * filled from it. Each registration pairs a name with a component type and, where there are fields
 * to set, a small reader that copies values from TemplateFields into the component. Numbers, flags
 * and strings are read with a fallback, while references to other objects or components are looked
 * up by path and kept in the component. Readers only assign fields; moving, subscribing and
 * looking up missing parts is left to the components' own hooks and methods.
 */
#include "screens/motion/MotionTypes.h"

#include "board/cells/components/useItemSpine.h"
#include "platform/engine/Templates.h"
#include "platform/motion/MotionComponents.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/motion/AddMotions.h"
#include "screens/motion/BoardMovers.h"
#include "screens/motion/CurveMotions.h"
#include "screens/motion/Followers.h"
#include "screens/motion/HomingFlight.h"
#include "screens/motion/ItemScore.h"
#include "screens/motion/LocksAndMovers.h"
#include "screens/motion/Shakes.h"
#include "screens/motion/TemplateComponents.h"

// The strings are the names that templates use, so renaming a class here must leave its string
// alone unless the templates change with it. The same holds for the field keys inside the readers.
void registerMotionTypes() {
  using engine::TemplateFields;
  // A component drawn through another one gets that partner by path, so the template decides which
  // image, text or curve it drives.
  engine::registerComponentType<CurveAlpha>(
      "CurveAlpha", [](CurveAlpha& c, const TemplateFields& f) { c.m_image = f.component<ui::Image>("m_image"); });
  // Registered without a reader: a template can attach the component, but its fields keep the
  // values the class gives them.
  engine::registerComponentType<CurveScale>("CurveScale");
  engine::registerComponentType<CurveMove>("CurveMove");
  engine::registerComponentType<CurveCabvasGroupAlpha>("CurveCabvasGroupAlpha");
  engine::registerComponentType<CurveTranslation>("CurveTranslation");
  engine::registerComponentType<LookAtMoveSystem>("LookAtMoveSystem", [](LookAtMoveSystem& c, const TemplateFields& f) {
    // Passing the field's current value as the fallback means an omitted key keeps the class
    // default, so each default is written in one place only.
    c.MoveSpeed = f.get("MoveSpeed", c.MoveSpeed);
    c.RotateSpeed = f.get("RotateSpeed", c.RotateSpeed);
    c.Acc = f.get("Acc", c.Acc);
  });
  engine::registerComponentType<MoveImage>("MoveImage", [](MoveImage& c, const TemplateFields& f) {
    // MoveImage drives several separate components, and each one is named by its own key, so they
    // may sit on different objects of the template.
    c.m_Image = f.component<ui::Image>("m_Image");
    c.m_curveMove = f.component<CurveMove>("m_curveMove");
    c.m_curveScale = f.component<CurveScale>("m_curveScale");
    c.m_curveAlpha = f.component<CurveAlpha>("m_curveAlpha");
    c.m_MoveSystem = f.component<LookAtMoveSystem>("m_MoveSystem");
  });
  engine::registerComponentType<ItemScore>(
      "ItemScore", [](ItemScore& c, const TemplateFields& f) { c.scoreText = f.component<ui::Text>("scoreText"); });
  engine::registerComponentType<doMoveBybesizer>("doMoveBybesizer");
  engine::registerComponentType<tianxiaoMove>("tianxiaoMove");
  engine::registerComponentType<shakeBoard>("shakeBoard");
  engine::registerComponentType<ShakeUI>("ShakeUI");
  engine::registerComponentType<GravitySystem>("GravitySystem", [](GravitySystem& c, const TemplateFields& f) {
    c.m_gravityPoint = f.object("m_gravityPoint");
    // The mask keeps any integer within the four limit modes before the cast: 5 becomes 1 and -1
    // becomes 3. The other two fields are taken as they come.
    c.type = static_cast<GravitySystemLimitType>(f.get("type", static_cast<int>(c.type)) & 3);
    c.m_g = f.get("m_g", c.m_g);
  });
  engine::registerComponentType<spineMove>("spineMove", [](spineMove& c, const TemplateFields& f) {
    c._useItemSpine = f.component<useItemSpine>("_useItemSpine");
  });
  engine::registerComponentType<huojian1>(
      "huojian1", [](huojian1& c, const TemplateFields& f) { c._spineMove = f.component<spineMove>("_spineMove"); });
  engine::registerComponentType<AddCurveMove>("AddCurveMove");
  engine::registerComponentType<AddLocalRotate>("AddLocalRotate");
  engine::registerComponentType<AddLocalScale>("AddLocalScale");
  engine::registerComponentType<AddMove>("AddMove");
  engine::registerComponentType<AddMove2>("AddMove2");
  engine::registerComponentType<AddTimeProgress>("AddTimeProgress");

  // The generic parameter lets one reader serve several unrelated classes; all it asks of them is
  // a member called m_target that accepts an object reference.
  auto targetOf = [](auto& c, const TemplateFields& f) { c.m_target = f.object("m_target"); };
  engine::registerComponentType<LockAN>("LockAN");
  engine::registerComponentType<LockPosition>("LockPosition", targetOf);
  engine::registerComponentType<LockScale>("LockScale", targetOf);
  engine::registerComponentType<InverseRotate>("InverseRotate", targetOf);
  engine::registerComponentType<LookatCamera>("LookatCamera");
  engine::registerComponentType<MoveTarget>("MoveTarget", targetOf);
  engine::registerComponentType<MoveLoop>("MoveLoop", [](MoveLoop& c, const TemplateFields& f) {
    c.m_LoopDistan = f.get("m_LoopDistan", c.m_LoopDistan);
    c.m_Speed = f.get("m_Speed", c.m_Speed);
  });
  engine::registerComponentType<MoveWard>("MoveWard", [](MoveWard& c, const TemplateFields& f) {
    // The fallback is 0 and not the field's own value, so a template without m_ward gets Up
    // whatever the class starts with. The mask wraps other numbers into the four directions, for
    // example 6 to Left.
    c.m_ward = static_cast<WardType>(f.get("m_ward", 0) & 3);
    c.m_distance = f.get("m_distance", c.m_distance);
    c.m_speed = f.get("m_speed", c.m_speed);
  });

  // Only the number 1 selects the second event; a missing key, 0, 2 or a negative number ends as
  // EventDef. Parent and son share this reader, so the same number in a template puts both on the
  // same event.
  auto eventOf = [](const TemplateFields& f) {
    return f.get("m_Event", 0) == 1 ? PositionEvent::引导棋盘坐标 : PositionEvent::EventDef;
  };
  // eventOf is captured by copy because it is a local of this function, while the reader may be
  // called after the function has returned.
  engine::registerComponentType<PositionEventParent>(
      "PositionEventParent", [eventOf](PositionEventParent& c, const TemplateFields& f) { c.m_Event = eventOf(f); });
  engine::registerComponentType<PositionEventSon>("PositionEventSon",
                                                  [eventOf](PositionEventSon& c, const TemplateFields& f) {
                                                    c.m_Event = eventOf(f);
                                                    c.isMul = f.get("isMul", c.isMul);
                                                  });
  engine::registerComponentType<PositionFollow>(
      "PositionFollow", [](PositionFollow& c, const TemplateFields& f) { c.m_sons = f.objects("m_sons"); });
  engine::registerComponentType<PositionFollowControl>("PositionFollowControl");
  engine::registerComponentType<PositionFollowLock>(
      "PositionFollowLock", [](PositionFollowLock& c, const TemplateFields& f) { c.m_Items = f.objects("m_Items"); });

  engine::registerComponentType<FollowChessboardOffset>(
      "FollowChessboardOffset", [](FollowChessboardOffset& c, const TemplateFields& f) {
        c.isBottomGrid = f.get("isBottomGrid", c.isBottomGrid);
        // Without the key offsetTrans is left untouched, and OnAwake() falls back to the
        // RectTransform of the component's own object.
        if (f.has("offsetTrans")) c.offsetTrans = f.component<ui::RectTransform>("offsetTrans");
      });
  engine::registerComponentType<Follow3DTarget>("Follow3DTarget", [](Follow3DTarget& c, const TemplateFields& f) {
    c.m_target = f.object("m_target");
    c.m_imageTarget = f.object("m_imageTarget");
    c.m_image = f.object("m_image");
    c.m_objectLists = f.objects("m_objectLists");
  });
  engine::registerComponentType<basket>("basket", [](basket& c, const TemplateFields& f) {
    // With no animator named the handle stays empty, and playOut() then does nothing.
    if (f.has("playAnimator")) c.playAnimator = f.component<motion::AnimatorComponent>("playAnimator");
  });
  engine::registerComponentType<animationEvent>("animationEvent");
  engine::registerComponentType<playFbxAnimation>("playFbxAnimation", [](playFbxAnimation& c, const TemplateFields& f) {
    c.eventName = f.get("eventName", c.eventName);
    c.animationName = f.get("animationName", c.animationName);
    // Without this clip start() returns early, and the object is not scheduled for destruction.
    if (f.has("animation1")) c.animation1 = f.component<motion::ClipComponent>("animation1");
  });
  // ParticleSystemSpeed::awake() reads speed once, so the value has to be in place before that
  // hook runs.
  engine::registerComponentType<ParticleSystemSpeed>(
      "ParticleSystemSpeed",
      [](ParticleSystemSpeed& c, const TemplateFields& f) { c.speed = f.get("speed", c.speed); });
}
