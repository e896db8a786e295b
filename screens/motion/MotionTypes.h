#pragma once

// Makes the motion components available to templates under their class names, with these fields (all
// optional; vectors are [x, y, z], paths name objects of the same template):
//   MoveImage          m_Image, m_curveMove, m_curveScale, m_curveAlpha, m_MoveSystem (paths)
//   LookAtMoveSystem   MoveSpeed, RotateSpeed, Acc
//   CurveAlpha         m_image (path)
//   CurveScale, CurveMove, CurveCabvasGroupAlpha, CurveTranslation   (none: code starts them)
//   ItemScore          scoreText (path)
//   doMoveBybesizer, tianxiaoMove, shakeBoard, ShakeUI  (none)
//   spineMove          _useItemSpine (path); huojian1  _spineMove (path)
//   GravitySystem      m_gravityPoint (path), type (0..3), m_g
//   locks, movers and followers: their target and list fields, under their own names
// Safe to call more than once.
void registerMotionTypes();
