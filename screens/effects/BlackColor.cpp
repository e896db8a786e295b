/*
 * A small state machine run from update: begin switches it on, isAdd picks the rising or the
 * falling branch, and waitTime stays 0 until the peak, then holds the moment the hold began.
 */
#include "screens/effects/BlackColor.h"

#include "core/schedule/DelayFunction.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace {
constexpr float kStep = 0.05875f;
constexpr float kHoldFrom = 0.47f;
constexpr float kPeak = 0.472f;
constexpr double kHoldSeconds = 0.5;

void setBlack(ui::Image& image, float alpha) {
  // The last falling step can take alpha below 0, hence the clamp; adding 0.5 rounds, so 0.472
  // becomes 120.
  image.setColor({0, 0, 0, static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f)});
}
}  // namespace

void BlackColor::playDark() {
  DelayFunction::Static_RunFunctionForSeconds(DelayFunction::VoidDelegate::bind(*this, &BlackColor::begin), &object(),
                                              0.1f);
}

void BlackColor::begin() {
  isupdate = true;
  time = engine::time::time();
  addSpeed = kStep;
  jianSpeed = kStep;
}

void BlackColor::update() {
  if (!isupdate) return;
  ui::Image* image = darkImg.get();
  if (!image) image = getComponent<ui::Image>();
  if (!image) return;
  if (!alphaRead_) {
    alpha_ = image->color().a / 255.0f;
    alphaRead_ = true;
  }
  const double now = engine::time::time();
  if (isAdd) {
    if (waitTime == 0) {
      // The whole time since the start is added every frame, so the fade speeds up: from alpha 0
      // at a steady 60 frames a second the sum passes 0.47 after about 31 frames.
      const float sum = alpha_ + static_cast<float>(now - time) * addSpeed;
      alpha_ = sum > kHoldFrom ? kPeak : sum;
      setBlack(*image, alpha_);
      if (sum > kHoldFrom) waitTime = now;
    } else if (now - waitTime >= kHoldSeconds) {
      isAdd = false;
      // The falling ramp counts from here; with the old start its first step would already be
      // large.
      time = now;
    }
    return;
  }
  alpha_ -= static_cast<float>(now - time) * jianSpeed;
  setBlack(*image, alpha_);
  if (alpha_ <= 0) engine::destroy(object());
}
