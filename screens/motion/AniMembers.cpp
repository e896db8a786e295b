/*
 * Animates properties of scene objects and UI parts with components that live on the animated
 * object. A Create usually attaches a fresh member through addMember, records the end states and
 * hands the timing to the base class with startProgress or startDelta. The base class then feeds
 * numbers to MyUpdata, or to the method chosen by valueOperation, which writes them to the
 * property. With startProgress a number is an absolute state, either a 0 to 1 progress or the
 * property value itself; with startDelta it is an increment added to the current state. Callback
 * and targets have to be stored before the start, since a missing target leads straight to End.
 */
#include "screens/motion/AniMembers.h"

#include "core/util/CommonFunction.h"
#include "core/util/Commonfun.h"
#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Light.h"
#include "platform/ui/Material.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "screens/motion/MotionMath.h"

namespace {

// Only reports the problem. The caller still has to finish the run, through End when a member
// exists or by calling the callback itself, so that code waiting for the callback goes on.
void logMissing(std::string_view member) {
  engine::logWarning(std::string(member) + ": started without its target");
}

// A new member on the target's object with its callback stored; without an object the callback runs at once.
template <class M>
M* addMember(engine::SceneObject* target, std::string_view member, const AniCallback& callBack) {
  // Callers test the returned pointer and must not touch the callback again on nullptr, because it
  // has already run here.
  if (!target) {
    logMissing(member);
    callBack.call();
    return nullptr;
  }
  M& added = target->addComponent<M>();
  // Stored before the member is returned, so a Create that has to call End before any progress
  // started already has its callback in place.
  added.m_callBack = callBack;
  return &added;
}

// Turns a missing component into a missing object, so that the Create methods taking a component
// share the null handling of addMember instead of testing their target themselves.
template <class C>
engine::SceneObject* objectOf(C* component) {
  return component ? &component->object() : nullptr;
}

// The factor is not limited to 0..1: between 0 and 10, a curve value of 1.1 gives 11. Curves that
// overshoot and swing back rely on this.
Vector3 lerp(Vector3 a, Vector3 b, float v) {
  return CommonFunction::Vector3Lerp(a, b, v);
}

// A transform holds a single angle, so x and y start at 0 here whatever the target angles are. The
// callers use only z of the interpolated result.
Vector3 localAngles(const engine::Transform& t) {
  return {0, 0, t.localRotation()};
}

// The counterpart of localAngles for members that write the world angle. Start and written value
// have to be in the same space, or a child of a turned parent would jump on its first value.
Vector3 worldAngles(const engine::Transform& t) {
  return {0, 0, t.rotation()};
}

}  // namespace

// --- Ani2Pos

Ani2Pos* Ani2Pos::Create(engine::SceneObject* target, Vector3 pos, float dur, float delay, const AniCallback& callBack,
                         const motion::Curve* curve, bool isLoop, bool isIgnoreTime) {
  // Passes through addMember for the null target case; OnPlay then stores the same callback once
  // more, because it can also be called directly on an existing member.
  Ani2Pos* member = addMember<Ani2Pos>(target, "Ani2Pos", callBack);
  if (member) member->OnPlay(pos, dur, delay, callBack, curve, isLoop, isIgnoreTime);
  return member;
}

void Ani2Pos::OnPlay(Vector3 pos, float dur, float delay, const AniCallback& callBack, const motion::Curve* curve,
                     bool isLoop, bool isIgnoreTime) {
  m_callBack = callBack;
  // Read at the call, not when the delay is over. If something else moves the object during the
  // delay, the first value puts it back on the line from this point to pos.
  m_start = transform().position();
  m_end = pos;
  startProgress(0, 1, dur, delay, curve, isLoop, isIgnoreTime);
}

void Ani2Pos::MyUpdata(float v) {
  // Computed from the two fixed ends each time, not from the current position, so rounding does
  // not add up and any other change to the position is overwritten.
  transform().setPosition(lerp(m_start, m_end, v));
}

// --- AniAlphaCanvasGroup

AniAlphaCanvasGroup* AniAlphaCanvasGroup::Create(ui::CanvasGroup* target, float start, float end, float dur,
                                                 float delay, const AniCallback& callBack, const motion::Curve* curve,
                                                 bool isLoop) {
  auto* member = addMember<AniAlphaCanvasGroup>(objectOf(target), "AniAlphaCanvasGroup", callBack);
  if (member) member->OnPlay(target, start, end, dur, delay, callBack, curve, isLoop);
  return member;
}

void AniAlphaCanvasGroup::OnPlay(ui::CanvasGroup* group, float start, float end, float dur, float delay,
                                 const AniCallback& callBack, const motion::Curve* curve, bool isLoop) {
  // Has to come before the null test below: End runs the callback, and on a direct call to OnPlay
  // this line is what supplies it.
  m_callBack = callBack;
  m_CanvasGroup = group;
  if (!group) {
    logMissing("AniAlphaCanvasGroup");
    return End();
  }
  // The value range is start to end itself, so MyUpdata gets a finished alpha and needs no
  // interpolation. The closing false is isIgnoreTime, which this kind of member does not offer to
  // its callers.
  startProgress(start, end, dur, delay, curve, isLoop, false);
}

void AniAlphaCanvasGroup::MyUpdata(float v) {
  // The group is looked up through the handle for each value; when there is none, the value is
  // dropped and the run goes on to its normal end and callback.
  if (ui::CanvasGroup* group = m_CanvasGroup.get()) group->alpha = v;
}

// --- AniAlphaImage

AniAlphaImage* AniAlphaImage::Create(ui::Image* target, float start, float end, float dur, float delay,
                                     const AniCallback& callBack, const motion::Curve* curve, bool isLoop) {
  auto* member = addMember<AniAlphaImage>(objectOf(target), "AniAlphaImage", callBack);
  if (member) member->OnPlay(target, start, end, dur, delay, callBack, curve, isLoop);
  return member;
}

void AniAlphaImage::OnPlay(ui::Image* image, float start, float end, float dur, float delay,
                           const AniCallback& callBack, const motion::Curve* curve, bool isLoop) {
  // Same order as in AniAlphaCanvasGroup: callback and image first, then the null test that may
  // end the run at once.
  m_callBack = callBack;
  m_image = image;
  if (!image) {
    logMissing("AniAlphaImage");
    return End();
  }
  startProgress(start, end, dur, delay, curve, isLoop, false);
}

void AniAlphaImage::MyUpdata(float v) {
  // Replaces the whole colour and not just its alpha, so a tinted image loses its tint with the
  // first value and does not get it back at the end.
  if (ui::Image* image = m_image.get()) image->setColor(motion_rules::whiteWithAlpha(v));
}

// --- AniBezierDrop

AniBezierDrop* AniBezierDrop::Create(engine::SceneObject* target, float upY, float targetY, float moveDis, float dur,
                                     float delay, const AniCallback& callBack, const motion::Curve* curve,
                                     bool isLoop) {
  auto* member = addMember<AniBezierDrop>(target, "AniBezierDrop", callBack);
  if (member) member->OnPlay(upY, targetY, moveDis, dur, delay, callBack, curve, isLoop);
  return member;
}

void AniBezierDrop::OnPlay(float upY, float targetY, float moveDis, float dur, float delay, const AniCallback& callBack,
                           const motion::Curve* curve, bool isLoop) {
  m_callBack = callBack;
  m_start = transform().position();
  // Drawn anew on each call, so several drops from one spot scatter. Only x and z of the point are
  // used; the landing height comes from targetY.
  const Vector3 landing = Commonfun::RandonCircularXZ(m_start, moveDis, 0.7f);
  m_end = {landing.x, targetY, landing.z};
  // Places the control point nearer to the start, which makes the rise steep and the fall long.
  // From (0, 1, 0) to a landing at (10, 0, 0) with upY 4, toward.x is 4 and the control point is
  // (4, 5, 0).
  const Vector3 toward = m_start + (m_end - m_start) * 0.4f;
  // The height is measured from the start and not from the landing, so upY keeps its meaning
  // whether the target lies above or below.
  m_high = {toward.x, m_start.y + upY, toward.z};
  startProgress(0, 1, dur, delay, curve, isLoop, false);
}

void AniBezierDrop::MyUpdata(float v) {
  // The path bends towards m_high without reaching it. With heights 1, 5 and 0 for start, control
  // and end, the height at v 0.5 is 0.25 * 1 + 0.5 * 5 + 0.25 * 0 = 2.75.
  transform().setPosition(Commonfun::Bezier_2(m_start, m_high, m_end, v));
}

// --- AniBezierUIMove

AniBezierUIMove* AniBezierUIMove::Create(engine::SceneObject* target, engine::SceneObject*, float, float,
                                         const AniCallback& callBack, const motion::Curve*, bool) {
  if (!target) {
    logMissing("AniBezierUIMove");
    return nullptr;
  }
  (void)callBack;
  return &target->addComponent<AniBezierUIMove>();
}

void AniBezierUIMove::MyUpdata(float v) {
  transform().setLocalPosition(Commonfun::Bezier_2(m_start, m_mid, m_end, v));
}

// --- AniColor

template <class T>
AniColor* AniColor::start(T* target, Form form, Color color1, Color color2, float dur, float delay,
                          const AniCallback& callBack, const motion::Curve* curve, bool isLoop) {
  // Shared by the three Create overloads; T picks at compile time which handle is filled, and form
  // picks at run time which colour method receives the values. The two have to name the same kind
  // of target.
  auto* member = addMember<AniColor>(objectOf(target), "AniColor", callBack);
  if (!member) return nullptr;
  // Must be set before startProgress: valueOperation chooses the method by form_, and a text or
  // light would otherwise be handled as an image, whose handle is empty.
  member->form_ = form;
  if constexpr (std::is_same_v<T, ui::Image>) member->m_Image = target;
  if constexpr (std::is_same_v<T, ui::Text>) member->m_Text = target;
  if constexpr (std::is_same_v<T, ui::Light>) member->m_Light = target;
  member->SetData(color1, color2, dur, delay, callBack, curve);
  // Starts from the fields SetData has just filled. The curve pointer refers to the member's own
  // copy, so it does not depend on how long the caller keeps its curve.
  member->startProgress(0, 1, member->m_dur, member->m_delay, member->m_curve ? &*member->m_curve : nullptr, isLoop,
                        false);
  return member;
}

AniColor* AniColor::Create(ui::Image* target, Color color1, Color color2, float dur, float delay,
                           const AniCallback& callBack, const motion::Curve* curve, bool isLoop) {
  return start(target, Form::Image, color1, color2, dur, delay, callBack, curve, isLoop);
}

AniColor* AniColor::Create(ui::Text* target, Color color1, Color color2, float dur, float delay,
                           const AniCallback& callBack, const motion::Curve* curve, bool isLoop) {
  return start(target, Form::Text, color1, color2, dur, delay, callBack, curve, isLoop);
}

AniColor* AniColor::Create(ui::Light* target, Color color1, Color color2, float dur, float delay,
                           const AniCallback& callBack, const motion::Curve* curve, bool isLoop) {
  return start(target, Form::Light, color1, color2, dur, delay, callBack, curve, isLoop);
}

// Overwrites all earlier settings together; a null curve clears one stored before, so a second
// call does not inherit it.
void AniColor::SetData(Color color1, Color color2, float dur, float delay, const AniCallback& callBack,
                       const motion::Curve* curve) {
  m_color1 = color1;
  m_color2 = color2;
  m_dur = dur;
  m_delay = delay;
  m_callBack = callBack;
  m_curve = curve ? std::optional<motion::Curve>(*curve) : std::nullopt;
}

// Blends from the two stored colours for each value and converts to the UI colour type last. The
// blend factor is clamped, so an overshooting value such as 1.2 shows m_color2 and nothing beyond
// it.
void AniColor::MyUpdataImage(float v) {
  if (ui::Image* image = m_Image.get())
    image->setColor(motion_rules::toMedia(motion_rules::lerpColor(m_color1, m_color2, v)));
}

void AniColor::MyUpdataText(float v) {
  if (ui::Text* text = m_Text.get())
    text->setColor(motion_rules::toMedia(motion_rules::lerpColor(m_color1, m_color2, v)));
}

// Differs from the image and text versions only in that a light's colour is a plain field and is
// assigned directly.
void AniColor::MyUpdataLight(float v) {
  if (ui::Light* light = m_Light.get())
    light->color = motion_rules::toMedia(motion_rules::lerpColor(m_color1, m_color2, v));
}

// The bound method also identifies the running operation, so form_ has to keep its value from the
// start until the run has ended.
AniBase::FloatDelegate AniColor::valueOperation() {
  switch (form_) {
    case Form::Text:
      return FloatDelegate::bind(*this, &AniColor::MyUpdataText);
    case Form::Light:
      return FloatDelegate::bind(*this, &AniColor::MyUpdataLight);
    case Form::Image:
      break;
  }
  // Placed after the switch so that the function returns an operation on every path; the image
  // form arrives here through its break.
  return FloatDelegate::bind(*this, &AniColor::MyUpdataImage);
}

// --- AniImageFill

AniImageFill* AniImageFill::Create(ui::Image* target, float start, float end, float dur, float delay,
                                   const AniCallback& callBack, const motion::Curve* curve, bool isLoop) {
  auto* member = addMember<AniImageFill>(objectOf(target), "AniImageFill", callBack);
  if (member) member->OnPlay(target, start, end, dur, delay, callBack, curve, isLoop);
  return member;
}

void AniImageFill::OnPlay(ui::Image* image, float start, float end, float dur, float delay, const AniCallback& callBack,
                          const motion::Curve* curve, bool isLoop) {
  // Callback and handle are set before the test, as End below depends on the callback.
  m_callBack = callBack;
  m_image = image;
  if (!image) {
    logMissing("AniImageFill");
    return End();
  }
  // Start and end are fill amounts and reach MyUpdata unchanged as the interpolated value.
  startProgress(start, end, dur, delay, curve, isLoop, false);
}

void AniImageFill::MyUpdata(float v) {
  Commonfun::SetFillAmount(m_image.get(), v);
}

// --- rotations

AniLocalRat* AniLocalRat::Create(engine::SceneObject* target, float x, float y, float z, float dur, float delay,
                                 const AniCallback& callBack, const motion::Curve* curve, bool isLoop) {
  auto* member = addMember<AniLocalRat>(target, "AniLocalRat", callBack);
  if (!member) return nullptr;
  // Taken when Create is called, before the delay. The member reads its own transform, which is
  // the target's, because it was added to that object.
  member->m_start = localAngles(member->transform());
  member->m_end = {x, y, z};
  member->startProgress(0, 1, dur, delay, curve, isLoop, false);
  return member;
}

void AniLocalRat::MyUpdata(float v) {
  // The angle runs in a straight line from number to number and does not look for the shorter way
  // round: from 350 to 10 it passes 180 at v 0.5. To turn onward by 20 degrees, the end has to be
  // given as 370.
  transform().setLocalRotation(lerp(m_start, m_end, v).z);
}

AniLocalRat2Rat* AniLocalRat2Rat::Create(engine::SceneObject* target, float x, float y, float z, float x1, float y1,
                                         float z1, float dur, float delay, const AniCallback& callBack,
                                         const motion::Curve* curve, bool isLoop) {
  auto* member = addMember<AniLocalRat2Rat>(target, "AniLocalRat2Rat", callBack);
  if (!member) return nullptr;
  // The start comes from the caller and the current angle is not read, so an object standing at
  // another angle jumps to z with the first value.
  member->m_start = {x, y, z};
  member->m_end = {x1, y1, z1};
  member->startProgress(0, 1, dur, delay, curve, isLoop, false);
  return member;
}

void AniLocalRat2Rat::MyUpdata(float v) {
  transform().setLocalRotation(lerp(m_start, m_end, v).z);
}

// Common start of the world angle members. M has to derive from AniRatAngle for m_start and m_end,
// and its own MyUpdata decides how they are used. The type name goes into the log line, so each
// kind reports itself.
template <class M>
M* AniRatAngle::startAngles(engine::SceneObject* target, Vector3 end, float dur, float delay,
                            const AniCallback& callBack, const motion::Curve* curve, bool isLoop) {
  auto* member = addMember<M>(target, engine::typeName<M>(), callBack);
  if (!member) return nullptr;
  member->m_start = worldAngles(member->transform());
  member->m_end = end;
  member->startProgress(0, 1, dur, delay, curve, isLoop, false);
  return member;
}

AniRatAngle* AniRatAngle::Create(engine::SceneObject* target, float x, float y, float z, float dur, float delay,
                                 const AniCallback& callBack, const motion::Curve* curve, bool isLoop) {
  return startAngles<AniRatAngle>(target, {x, y, z}, dur, delay, callBack, curve, isLoop);
}

void AniRatAngle::MyUpdata(float v) {
  transform().setRotation(lerp(m_start, m_end, v).z);
}

AniRatAngleSync* AniRatAngleSync::Create(engine::SceneObject* target, float x, float y, float z, float dur, float delay,
                                         const AniCallback& callBack, const motion::Curve* curve, bool isLoop) {
  return startAngles<AniRatAngleSync>(target, {x, y, z}, dur, delay, callBack, curve, isLoop);
}

void AniRatAngleSync::MyUpdata(float) {
  // Progress comes from the shared clock, so members started at different moments with the same
  // angles stay in step. The run still ends after its own duration, at whatever angle the wave has
  // then, which need not be m_end.
  transform().setRotation(lerp(m_start, m_end, Commonfun::GetProgressByTime(0.0002f)).z);
}

AniRotate* AniRotate::Create(engine::SceneObject* target, float x, float y, float z, float dur, float delay,
                             const AniCallback& callBack, const motion::Curve* curve, bool isLoop) {
  // Uses the inherited MyUpdata, so it moves exactly as AniRatAngle does; the separate type keeps
  // the two apart in logs and component lookups.
  return startAngles<AniRotate>(target, {x, y, z}, dur, delay, callBack, curve, isLoop);
}

// --- positions

AniLp2Lp* AniLp2Lp::Create(engine::SceneObject* target, float x1, float y1, float z1, float x2, float y2, float z2,
                           float dur, float delay, const AniCallback& callBack, const motion::Curve* curve, bool isLoop,
                           bool isIgnoreTime) {
  return Create(target, Vector3{x1, y1, z1}, Vector3{x2, y2, z2}, dur, delay, callBack, curve, isLoop, isIgnoreTime);
}

AniLp2Lp* AniLp2Lp::Create(engine::SceneObject* target, Vector3 v1, Vector3 v2, float dur, float delay,
                           const AniCallback& callBack, const motion::Curve* curve, bool isLoop, bool isIgnoreTime) {
  auto* member = addMember<AniLp2Lp>(target, "AniLp2Lp", callBack);
  if (!member) return nullptr;
  // Both ends are given, so the object jumps to v1 with the first value if it stands elsewhere.
  // The positions are relative to the parent, and the motion follows a parent that moves.
  member->m_start = v1;
  member->m_end = v2;
  member->startProgress(0, 1, dur, delay, curve, isLoop, isIgnoreTime);
  return member;
}

void AniLp2Lp::MyUpdata(float v) {
  transform().setLocalPosition(lerp(m_start, m_end, v));
}

AniOffect* AniOffect::Create(engine::SceneObject* target, float x, float y, float z, float dur, float delay,
                             const AniCallback& callBack, const motion::Curve* curve, bool isLoop, bool isIgnoreTime) {
  return Create(target, Vector3{x, y, z}, dur, delay, callBack, curve, isLoop, isIgnoreTime);
}

AniOffect* AniOffect::Create(engine::SceneObject* target, Vector3 offset, float dur, float delay,
                             const AniCallback& callBack, const motion::Curve* curve, bool isLoop, bool isIgnoreTime) {
  auto* member = addMember<AniOffect>(target, "AniOffect", callBack);
  if (!member) return nullptr;
  member->m_offset = offset;
  // Starts in increment mode: MyUpdata gets the share of this frame and not the progress so far,
  // which is why it adds instead of setting.
  member->startDelta(dur, delay, curve, isLoop, isIgnoreTime);
  return member;
}

void AniOffect::MyUpdata(float v) {
  const Vector3 step = m_offset * v;
  // Keeps the sum of what was really added, from which End works out the remainder.
  m_applied = m_applied + step;
  // Works from the current position, so other code may move the object during the run and both
  // movements add up.
  transform().setLocalPosition(transform().localPosition() + step);
}

void AniOffect::End() {
  // Adds the part still open: with an offset of 10 and 9.98 applied, it moves by 0.02. When End
  // comes early, the whole remaining distance is made in this one step.
  transform().setLocalPosition(transform().localPosition() + (m_offset - m_applied));
  // Makes the remainder zero, so another call of End would not move the object again.
  m_applied = m_offset;
  // Comes last because it runs the callback and removes the member; the callback thus finds the
  // object at its final place.
  AniBase::End();
}

void AniSp2SpO2C::MyUpdata(float v) {
  transform().setLocalPosition(transform().localPosition() + m_offset * v);
}

AniTr2Tr* AniTr2Tr::Create(engine::SceneObject* start, engine::SceneObject* end, float dur, float delay,
                           const AniCallback& callBack, const motion::Curve* curve, bool isLoop) {
  auto* member = addMember<AniTr2Tr>(start, "AniTr2Tr", callBack);
  if (!member) return nullptr;
  // A start object is certain here, since addMember returned a member. Both positions are read
  // once, before the delay.
  member->m_start = start->transform().position();
  if (!end) {
    logMissing("AniTr2Tr");
    // Ends after the member was added, so the caller gets a non-null pointer to a member whose run
    // is already over. A non-null result therefore does not prove that a motion is running.
    member->End();
    return member;
  }
  member->m_end = end->transform().position();
  member->startProgress(0, 1, dur, delay, curve, isLoop, false);
  return member;
}

void AniTr2Tr::MyUpdata(float v) {
  transform().setPosition(lerp(m_start, m_end, v));
}

AniTranslate* AniTranslate::Create(engine::SceneObject* target, float x, float y, float z, float dur, float delay,
                                   const AniCallback& callBack, const motion::Curve* curve, bool isLoop) {
  return Create(target, Vector3{x, y, z}, dur, delay, callBack, curve, isLoop);
}

AniTranslate* AniTranslate::Create(engine::SceneObject* target, Vector3 offset, float dur, float delay,
                                   const AniCallback& callBack, const motion::Curve* curve, bool isLoop) {
  auto* member = addMember<AniTranslate>(target, "AniTranslate", callBack);
  if (!member) return nullptr;
  member->m_offset = offset;
  member->startDelta(dur, delay, curve, isLoop, false);
  return member;
}

void AniTranslate::MyUpdata(float v) {
  const engine::Transform& t = transform();
  // The axes are read for each increment, so the path bends if the object turns during the run.
  // Where right() is (0, 1, 0), an offset of (3, 0, 0) and v 0.5 move it by (0, 1.5, 0) in the
  // world. The z part needs no axis, because turning about z leaves z as it is.
  const Vector3 along = t.right() * (m_offset.x * v) + t.up() * (m_offset.y * v) + Vector3{0, 0, m_offset.z * v};
  transform().setPosition(t.position() + along);
}

// --- scales

AniScale* AniScale::Create(engine::SceneObject* target, float start, float end, float dur, float delay,
                           const AniCallback& callBack, const motion::Curve* curve, bool isLoop) {
  auto* member = addMember<AniScale>(target, "AniScale", callBack);
  // Start and end are the scales themselves, so the object's own scale is not read and is replaced
  // with the first value, on all three axes.
  if (member) member->startProgress(start, end, dur, delay, curve, isLoop, false);
  return member;
}

void AniScale::MyUpdata(float v) {
  transform().setLocalScale({v, v, v});
}

AniScaleGlobal* AniScaleGlobal::Create(engine::SceneObject* target, float x, float y, float z, float dur, float delay,
                                       const AniCallback& callBack, const motion::Curve* curve, bool isLoop) {
  auto* member = addMember<AniScaleGlobal>(target, "AniScaleGlobal", callBack);
  if (!member) return nullptr;
  member->m_start = member->transform().localScale();
  // The target scale is turned into a local one once: for a world scale of 2 under a parent scale
  // of 4 the local end is 0.5. If the parent's scale changes later, the world result changes with
  // it.
  const Vector3 parent = Commonfun::GlobalScale(member->transform().parent());
  member->m_end = {x / parent.x, y / parent.y, z / parent.z};
  member->startProgress(0, 1, dur, delay, curve, isLoop, false);
  return member;
}

void AniScaleGlobal::MyUpdata(float v) {
  transform().setLocalScale(lerp(m_start, m_end, v));
}

AniScaleX* AniScaleX::Create(engine::SceneObject* target, float start, float end, float dur, float delay,
                             const AniCallback& callBack, const motion::Curve* curve, bool isLoop) {
  auto* member = addMember<AniScaleX>(target, "AniScaleX", callBack);
  if (!member) return nullptr;
  // For this class original0 is y and original1 is z; in AniScaleY original0 is x. Both are taken
  // before the delay and written back with each value, so changes made to these axes during the
  // run are lost.
  member->original0 = member->transform().localScale().y;
  member->original1 = member->transform().localScale().z;
  member->startProgress(start, end, dur, delay, curve, isLoop, false);
  return member;
}

void AniScaleX::MyUpdata(float v) {
  transform().setLocalScale({v, original0, original1});
}

AniScaleY* AniScaleY::Create(engine::SceneObject* target, float start, float end, float dur, float delay,
                             const AniCallback& callBack, const motion::Curve* curve, bool isLoop) {
  auto* member = addMember<AniScaleY>(target, "AniScaleY", callBack);
  if (!member) return nullptr;
  // Holds x here, unlike in AniScaleX; MyUpdata has to put the two values back in this same order.
  member->original0 = member->transform().localScale().x;
  member->original1 = member->transform().localScale().z;
  member->startProgress(start, end, dur, delay, curve, isLoop, false);
  return member;
}

void AniScaleY::MyUpdata(float v) {
  transform().setLocalScale({original0, v, original1});
}

// --- scroll positions and size

AniScrollRectHor* AniScrollRectHor::Create(ui::ScrollRect* target, float start, float end, float dur, float delay,
                                           const AniCallback& callBack, const motion::Curve* curve, bool isLoop) {
  auto* member = addMember<AniScrollRectHor>(objectOf(target), "AniScrollRectHor", callBack);
  if (!member) return nullptr;
  // Set before the start, so that the handle is filled when the first value arrives.
  member->m_scrollRect = target;
  member->startProgress(start, end, dur, delay, curve, isLoop, false);
  return member;
}

void AniScrollRectHor::MyUpdata(float v) {
  // Takes the vertical position as it is now, so the user or another member can scroll the other
  // axis at the same time. A running AniScrollRectVer on the same view is not disturbed.
  if (ui::ScrollRect* scroll = m_scrollRect.get()) scroll->setNormalizedPosition({v, scroll->normalizedPosition().y});
}

AniScrollRectVer* AniScrollRectVer::Create(ui::ScrollRect* target, float start, float end, float dur, float delay,
                                           const AniCallback& callBack, const motion::Curve* curve, bool isLoop) {
  auto* member = addMember<AniScrollRectVer>(objectOf(target), "AniScrollRectVer", callBack);
  if (!member) return nullptr;
  member->m_scrollRect = target;
  member->startProgress(start, end, dur, delay, curve, isLoop, false);
  return member;
}

void AniScrollRectVer::MyUpdata(float v) {
  // The mirror case: x is read back unchanged and only y follows the value.
  if (ui::ScrollRect* scroll = m_scrollRect.get()) scroll->setNormalizedPosition({scroll->normalizedPosition().x, v});
}

AniSize* AniSize::Create(engine::SceneObject* target, float startX, float startY, float endX, float endY, float dur,
                         float delay, const AniCallback& callBack, const motion::Curve* curve, bool isLoop) {
  auto* member = addMember<AniSize>(target, "AniSize", callBack);
  if (!member) return nullptr;
  // The rect transform is looked up on the object itself, so an object without one is a possible
  // case and is handled below like a missing target.
  member->m_rectTransform = target->getComponent<ui::RectTransform>();
  member->m_start = {startX, startY};
  member->m_end = {endX, endY};
  if (!member->m_rectTransform) {
    logMissing("AniSize");
    // The member exists already, so the run is closed through End, which calls the callback and
    // removes the member, and not by calling the callback here.
    member->End();
    return member;
  }
  member->startProgress(0, 1, dur, delay, curve, isLoop, false);
  return member;
}

void AniSize::MyUpdata(float v) {
  if (ui::RectTransform* rect = m_rectTransform.get()) rect->setSizeDelta(Commonfun::Vector2Lerp(m_start, m_end, v));
}

// --- AniMatColor

AniMatColor* AniMatColor::Create(engine::SceneObject* target, ui::Material* material, const std::string& name,
                                 Color color1, Color color2, float dur, float delay, const AniCallback& callBack,
                                 const motion::Curve* curve, bool isLoop) {
  auto* member = addMember<AniMatColor>(target, "AniMatColor", callBack);
  if (!member) return nullptr;
  // The member sits on target while the colour goes to the material, so the two are given
  // separately and either one can be missing. Without a target nothing is added; without a
  // material the added member ends at once.
  member->m_material = material;
  // Kept as a copy, because the values arrive on later frames, when the caller's string may be
  // gone.
  member->m_name = name;
  member->m_color1 = color1;
  member->m_color2 = color2;
  if (!material) {
    logMissing("AniMatColor");
    member->End();
    return member;
  }
  member->startProgress(0, 1, dur, delay, curve, isLoop, false);
  return member;
}

void AniMatColor::MyUpdata(float v) {
  // The material is looked up for each value; if there is none, the colour is skipped and the run
  // still reaches its end and callback.
  if (ui::Material* material = m_material.get())
    material->setColor(m_name, motion_rules::toMedia(motion_rules::lerpColor(m_color1, m_color2, v)));
}
