#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Image.h"

// A black picture that fades in (the step grows with the time since the start) to at most 0.472 alpha, holds
// half a second, fades out and then destroys its object. playDark starts it 0.1 s later; all in scaled time.
// darkImg defaults to the image on the same object.
class BlackColor : public engine::Component {
 public:
  engine::Handle<ui::Image> darkImg;
  bool isAdd = true;
  double time = 0;
  float addSpeed = 0;
  float jianSpeed = 0;
  double waitTime = 0;
  bool isupdate = false;

  void playDark();
  void update() override;

  // The alpha shown, unrounded (0..1).
  float alpha() const { return alpha_; }

 private:
  void begin();
  // Kept unrounded: the first steps are smaller than the colour's resolution.
  float alpha_ = 0;
  bool alphaRead_ = false;
};
