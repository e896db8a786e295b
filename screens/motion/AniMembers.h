#pragma once

#include <optional>
#include <string>

#include "core/util/Vectors.h"
#include "platform/engine/Handle.h"
#include "platform/motion/Curve.h"
#include "screens/anim/AniBase.h"

namespace ui {
class CanvasGroup;
class Image;
class Light;
class Material;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace ui

// The progress tweens, one member per kind of property. Each Create adds a fresh member to the target's object
// and starts it (see AniBase): after `delay` the member gets one value per frame and ends through End. The
// interpolations are not clamped, except the colour members'. Transforms turn about z only: the rotation members
// apply z and keep x and y in their fields. A member started without its target logs one line and ends at once
// through End (the callback runs, the member removes itself); a Create without a target object has no member to
// add, so it logs, calls the callback at once and returns nullptr.
//
// Common trailing arguments of every Create: dur, delay, callBack, curve (may be null), isLoop, and for
// Ani2Pos, AniLp2Lp and AniOffect isIgnoreTime.

using AniCallback = AniBase::VoidDelegate;

// World position from where it is now to pos.
class Ani2Pos : public AniBase {
 public:
  Vector3 m_start{}, m_end{};
  static Ani2Pos* Create(engine::SceneObject* target, Vector3 pos, float dur, float delay, const AniCallback& callBack,
                         const motion::Curve* curve, bool isLoop, bool isIgnoreTime);
  void OnPlay(Vector3 pos, float dur, float delay, const AniCallback& callBack, const motion::Curve* curve, bool isLoop,
              bool isIgnoreTime);
  void MyUpdata(float v) override;
};

class AniAlphaCanvasGroup : public AniBase {
 public:
  engine::Handle<ui::CanvasGroup> m_CanvasGroup;
  static AniAlphaCanvasGroup* Create(ui::CanvasGroup* target, float start, float end, float dur, float delay,
                                     const AniCallback& callBack, const motion::Curve* curve, bool isLoop);
  void OnPlay(ui::CanvasGroup* group, float start, float end, float dur, float delay, const AniCallback& callBack,
              const motion::Curve* curve, bool isLoop);
  void MyUpdata(float v) override;
};

// The image becomes white with alpha v, whatever its tint was.
class AniAlphaImage : public AniBase {
 public:
  engine::Handle<ui::Image> m_image;
  static AniAlphaImage* Create(ui::Image* target, float start, float end, float dur, float delay,
                               const AniCallback& callBack, const motion::Curve* curve, bool isLoop);
  void OnPlay(ui::Image* image, float start, float end, float dur, float delay, const AniCallback& callBack,
              const motion::Curve* curve, bool isLoop);
  void MyUpdata(float v) override;
};

// An arc in world space to a random landing point around the start: in the horizontal plane (x, z) at a
// distance between sqrt(0.7) and 1 times moveDis, at height targetY; the control point lies 0.4 of the way
// there, upY above the start.
class AniBezierDrop : public AniBase {
 public:
  Vector3 m_start{}, m_high{}, m_end{};
  static AniBezierDrop* Create(engine::SceneObject* target, float upY, float targetY, float moveDis, float dur,
                               float delay, const AniCallback& callBack, const motion::Curve* curve, bool isLoop);
  void OnPlay(float upY, float targetY, float moveDis, float dur, float delay, const AniCallback& callBack,
              const motion::Curve* curve, bool isLoop);
  void MyUpdata(float v) override;
};

// Inert: Create only adds it and OnPlay does nothing, so it never moves.
class AniBezierUIMove : public AniBase {
 public:
  Vector3 m_start{}, m_mid{}, m_end{};
  static AniBezierUIMove* Create(engine::SceneObject* target, engine::SceneObject* to, float dur, float delay,
                                 const AniCallback& callBack, const motion::Curve* curve, bool isLoop);
  void OnPlay(engine::SceneObject*, float, float, const AniCallback&, const motion::Curve*, bool) {}
  void MyUpdata(float v) override;
};

// The colour of an image, a text label or a light, interpolated at v clamped to 0..1. Its scheduler key is the
// form's colour operation, not MyUpdata.
class AniColor : public AniBase {
 public:
  engine::Handle<ui::Image> m_Image;
  engine::Handle<ui::Text> m_Text;
  engine::Handle<ui::Light> m_Light;
  Color m_color1{}, m_color2{};
  float m_dur = 0;
  float m_delay = 0;
  std::optional<motion::Curve> m_curve;

  static AniColor* Create(ui::Image* target, Color color1, Color color2, float dur, float delay,
                          const AniCallback& callBack, const motion::Curve* curve, bool isLoop);
  static AniColor* Create(ui::Text* target, Color color1, Color color2, float dur, float delay,
                          const AniCallback& callBack, const motion::Curve* curve, bool isLoop);
  static AniColor* Create(ui::Light* target, Color color1, Color color2, float dur, float delay,
                          const AniCallback& callBack, const motion::Curve* curve, bool isLoop);
  // Stores colours, timing and callback without starting.
  void SetData(Color color1, Color color2, float dur, float delay, const AniCallback& callBack,
               const motion::Curve* curve);
  void MyUpdataImage(float v);
  void MyUpdataText(float v);
  void MyUpdataLight(float v);
  FloatDelegate valueOperation() override;

 private:
  enum class Form { Image, Text, Light };
  template <class T>
  static AniColor* start(T* target, Form form, Color color1, Color color2, float dur, float delay,
                         const AniCallback& callBack, const motion::Curve* curve, bool isLoop);
  Form form_ = Form::Image;
};

class AniImageFill : public AniBase {
 public:
  engine::Handle<ui::Image> m_image;
  static AniImageFill* Create(ui::Image* target, float start, float end, float dur, float delay,
                              const AniCallback& callBack, const motion::Curve* curve, bool isLoop);
  void OnPlay(ui::Image* image, float start, float end, float dur, float delay, const AniCallback& callBack,
              const motion::Curve* curve, bool isLoop);
  void MyUpdata(float v) override;
};

// Local Euler angles from the current ones to (x, y, z).
class AniLocalRat : public AniBase {
 public:
  Vector3 m_start{}, m_end{};
  static AniLocalRat* Create(engine::SceneObject* target, float x, float y, float z, float dur, float delay,
                             const AniCallback& callBack, const motion::Curve* curve, bool isLoop);
  void MyUpdata(float v) override;
};

// Local Euler angles from (x, y, z) to (x1, y1, z1).
class AniLocalRat2Rat : public AniBase {
 public:
  Vector3 m_start{}, m_end{};
  static AniLocalRat2Rat* Create(engine::SceneObject* target, float x, float y, float z, float x1, float y1, float z1,
                                 float dur, float delay, const AniCallback& callBack, const motion::Curve* curve,
                                 bool isLoop);
  void MyUpdata(float v) override;
};

// Local position from v1 to v2.
class AniLp2Lp : public AniBase {
 public:
  Vector3 m_start{}, m_end{};
  static AniLp2Lp* Create(engine::SceneObject* target, float x1, float y1, float z1, float x2, float y2, float z2,
                          float dur, float delay, const AniCallback& callBack, const motion::Curve* curve, bool isLoop,
                          bool isIgnoreTime);
  static AniLp2Lp* Create(engine::SceneObject* target, Vector3 v1, Vector3 v2, float dur, float delay,
                          const AniCallback& callBack, const motion::Curve* curve, bool isLoop, bool isIgnoreTime);
  void MyUpdata(float v) override;
};

// A named colour property of a material, interpolated at v clamped to 0..1.
class AniMatColor : public AniBase {
 public:
  Color m_color1{}, m_color2{};
  engine::Handle<ui::Material> m_material;
  std::string m_name;
  static AniMatColor* Create(engine::SceneObject* target, ui::Material* material, const std::string& name, Color color1,
                             Color color2, float dur, float delay, const AniCallback& callBack,
                             const motion::Curve* curve, bool isLoop);
  void MyUpdata(float v) override;
};

// Adds offset times each frame's increment to the local position: the whole run adds exactly the offset (the end
// adds what rounding left out).
class AniOffect : public AniBase {
 public:
  Vector3 m_offset{};
  Vector3 m_applied{};  // the part of the offset added so far
  static AniOffect* Create(engine::SceneObject* target, float x, float y, float z, float dur, float delay,
                           const AniCallback& callBack, const motion::Curve* curve, bool isLoop, bool isIgnoreTime);
  static AniOffect* Create(engine::SceneObject* target, Vector3 offset, float dur, float delay,
                           const AniCallback& callBack, const motion::Curve* curve, bool isLoop, bool isIgnoreTime);
  void MyUpdata(float v) override;
  void End() override;
};

// World Euler angles from the current ones to (x, y, z).
class AniRatAngle : public AniBase {
 public:
  Vector3 m_start{}, m_end{};
  static AniRatAngle* Create(engine::SceneObject* target, float x, float y, float z, float dur, float delay,
                             const AniCallback& callBack, const motion::Curve* curve, bool isLoop);
  void MyUpdata(float v) override;

 protected:
  template <class M>
  static M* startAngles(engine::SceneObject* target, Vector3 end, float dur, float delay, const AniCallback& callBack,
                        const motion::Curve* curve, bool isLoop);
};

// As AniRatAngle, but the value is ignored: the angles follow a triangle wave of the game clock (1 to 0 to 1
// once every 5000 s).
class AniRatAngleSync : public AniRatAngle {
 public:
  static AniRatAngleSync* Create(engine::SceneObject* target, float x, float y, float z, float dur, float delay,
                                 const AniCallback& callBack, const motion::Curve* curve, bool isLoop);
  void MyUpdata(float v) override;
};

class AniRotate : public AniRatAngle {
 public:
  static AniRotate* Create(engine::SceneObject* target, float x, float y, float z, float dur, float delay,
                           const AniCallback& callBack, const motion::Curve* curve, bool isLoop);
};

// Uniform local scale v.
class AniScale : public AniBase {
 public:
  static AniScale* Create(engine::SceneObject* target, float start, float end, float dur, float delay,
                          const AniCallback& callBack, const motion::Curve* curve, bool isLoop);
  void MyUpdata(float v) override;
};

// Ends at world scale (x, y, z) under its parent's scale as it is at the start.
class AniScaleGlobal : public AniBase {
 public:
  Vector3 m_start{}, m_end{};
  static AniScaleGlobal* Create(engine::SceneObject* target, float x, float y, float z, float dur, float delay,
                                const AniCallback& callBack, const motion::Curve* curve, bool isLoop);
  void MyUpdata(float v) override;
};

// Local scale x (or y) = v, the other two axes as they were at its start.
class AniScaleX : public AniBase {
 public:
  float original0 = 1, original1 = 1;
  static AniScaleX* Create(engine::SceneObject* target, float start, float end, float dur, float delay,
                           const AniCallback& callBack, const motion::Curve* curve, bool isLoop);
  void MyUpdata(float v) override;
};
class AniScaleY : public AniBase {
 public:
  float original0 = 1, original1 = 1;
  static AniScaleY* Create(engine::SceneObject* target, float start, float end, float dur, float delay,
                           const AniCallback& callBack, const motion::Curve* curve, bool isLoop);
  void MyUpdata(float v) override;
};

// The scroll view's horizontal (Hor) or vertical (Ver) normalised position = v.
class AniScrollRectHor : public AniBase {
 public:
  engine::Handle<ui::ScrollRect> m_scrollRect;
  static AniScrollRectHor* Create(ui::ScrollRect* target, float start, float end, float dur, float delay,
                                  const AniCallback& callBack, const motion::Curve* curve, bool isLoop);
  void MyUpdata(float v) override;
};
class AniScrollRectVer : public AniBase {
 public:
  engine::Handle<ui::ScrollRect> m_scrollRect;
  static AniScrollRectVer* Create(ui::ScrollRect* target, float start, float end, float dur, float delay,
                                  const AniCallback& callBack, const motion::Curve* curve, bool isLoop);
  void MyUpdata(float v) override;
};

// The rect transform's size delta from (startX, startY) to (endX, endY).
class AniSize : public AniBase {
 public:
  engine::Handle<ui::RectTransform> m_rectTransform;
  Vector2 m_start{}, m_end{};
  static AniSize* Create(engine::SceneObject* target, float startX, float startY, float endX, float endY, float dur,
                         float delay, const AniCallback& callBack, const motion::Curve* curve, bool isLoop);
  void MyUpdata(float v) override;
};

// Inert: no Create and no OnPlay; its offset is never set by code.
class AniSp2SpO2C : public AniBase {
 public:
  Vector3 m_offset{};
  void MyUpdata(float v) override;
};

// World position from the start object's position to the end object's position, both as they are at the start
// (the end object is not followed). The member goes on the start object.
class AniTr2Tr : public AniBase {
 public:
  Vector3 m_start{}, m_end{};
  static AniTr2Tr* Create(engine::SceneObject* start, engine::SceneObject* end, float dur, float delay,
                          const AniCallback& callBack, const motion::Curve* curve, bool isLoop);
  void MyUpdata(float v) override;
};

// Moves by offset times each frame's increment along its own axes.
class AniTranslate : public AniBase {
 public:
  Vector3 m_offset{};
  static AniTranslate* Create(engine::SceneObject* target, float x, float y, float z, float dur, float delay,
                              const AniCallback& callBack, const motion::Curve* curve, bool isLoop);
  static AniTranslate* Create(engine::SceneObject* target, Vector3 offset, float dur, float delay,
                              const AniCallback& callBack, const motion::Curve* curve, bool isLoop);
  void MyUpdata(float v) override;
};
