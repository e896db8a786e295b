#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/motion/Motion.h"

namespace motion {

// A motion of one property from a start value to an end value. On its own it runs under a
// TweenRunner; inside a Sequence the sequence drives it by position.
class Tween : public Motion {
 public:
  // Applies the value this tween has `local` seconds after its slot in a sequence begins
  // (its delay and loops included). Before its delay is first over it touches nothing.
  void seekLocal(double local);

 protected:
  explicit Tween(double duration)
      : Motion(kDefaultEase, /*sweepReadsFrom=*/false), duration_(duration > 0.0 ? duration : 0.0) {
    setPassDuration(duration_);
  }

  // Reads the start value (the delay is over). Called once per run.
  virtual void capture() = 0;
  // Applies the value at eased progress p (0 at the start value, 1 at the end value).
  virtual void applyProgress(float p) = 0;

 private:
  void begin() override;
  void sweep(double from, double to, bool forward, bool includeStart) override;
  void applyAt(double position, bool forward);

  double duration_;
  bool captured_ = false;
};

// start + (end - start) * t. Colours with plain r, g, b, a members (bytes or floats) blend per
// channel; byte channels are rounded and kept in 0..255, so an overshooting ease cannot wrap them.
template <class T>
T lerpValue(const T& a, const T& b, float t) {
  if constexpr (requires { a.r, a.g, a.b, a.a; }) {
    auto mix = [t](auto p, auto q) -> decltype(p) {
      const float v = static_cast<float>(p) + (static_cast<float>(q) - static_cast<float>(p)) * t;
      if constexpr (std::is_integral_v<decltype(p)>) {
        return static_cast<decltype(p)>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
      } else {
        return static_cast<decltype(p)>(v);
      }
    };
    T out = a;
    out.r = mix(a.r, b.r);
    out.g = mix(a.g, b.g);
    out.b = mix(a.b, b.b);
    out.a = mix(a.a, b.a);
    return out;
  } else {
    return a + (b - a) * t;
  }
}

// Tween of a value reached through a getter and a setter: a transform's position, a widget's
// alpha, a plain float. The setter gets start + (end - start) * eased progress, unclamped, so
// overshooting eases overshoot the value too.
template <class T>
class ValueTween final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  ValueTween(Getter get, Setter set, T end, double duration)
      : Tween(duration), get_(std::move(get)), set_(std::move(set)), endArg_(end), end_(end) {}

  // Start from this value instead of the current one (a "from" tween: scale from 0 to 1).
  ValueTween& setFrom(T start) {
    start_ = start;
    hasFrom_ = true;
    return *this;
  }
  // The end value given is an offset from the start value (for values that can be added).
  ValueTween& setRelative(bool relative = true) {
    relative_ = relative;
    return *this;
  }

  const T& startValue() const { return start_; }
  const T& endValue() const { return end_; }

 private:
  void capture() override {
    if (!hasFrom_ && get_) start_ = get_();
    end_ = endArg_;
    if constexpr (requires { start_ + endArg_; }) {
      if (relative_) end_ = start_ + endArg_;
    }
  }
  void applyProgress(float p) override {
    if (set_) set_(p <= 0.0f ? start_ : (p == 1.0f ? end_ : lerpValue(start_, end_, p)));
  }

  Getter get_;
  Setter set_;
  T endArg_;
  T start_{};
  T end_;
  bool hasFrom_ = false;
  bool relative_ = false;
};

template <class T>
std::unique_ptr<ValueTween<T>> makeTween(typename ValueTween<T>::Getter get, typename ValueTween<T>::Setter set, T end,
                                         double duration) {
  return std::make_unique<ValueTween<T>>(std::move(get), std::move(set), end, duration);
}

// A float going from `from` to `to`, handed to `set` each frame.
inline std::unique_ptr<ValueTween<float>> makeValueTween(float from, float to, double duration,
                                                         std::function<void(const float&)> set) {
  auto tween = std::make_unique<ValueTween<float>>(nullptr, std::move(set), to, duration);
  tween->setFrom(from);
  return tween;
}

}  // namespace motion
