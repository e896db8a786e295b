#pragma once

#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/motion/Motion.h"

namespace board {

// A special piece's breath: the uniform scale of its visual eases (the default ease) to `low` over `leg` seconds,
// back to 1 over `leg`, then rests for `leg`. Loop it for ever with setLoops. Each step gives the scale, to the bit,
// that a Sequence of motion::scale(visual, low, leg), motion::scale(visual, 1, leg) and appendInterval(leg) gives:
// each leg reads its start scale when it is first reached and keeps it over every pass, lands on its end scale,
// and sets nothing while the visual is gone. It carries the visual's target key, as that sequence does from its
// first tween, and, like the sequence, it has no liveness test of its own. It is one motion instead of a sequence
// of two tweens, so a step makes no walk over items and no getter or setter call through a function object.
class ScaleBreath final : public motion::Motion {
 public:
  ScaleBreath(engine::SceneObject& visual, float low, double leg);

 private:
  struct Leg {
    double start = 0.0;  // on the timeline
    double end = 0.0;    // start plus length
    float to = 0.0f;
    float from = 0.0f;  // read when the leg is first reached
    bool captured = false;
  };

  // The visual of one step, looked up on first use; a lookup that finds it gone marks the breath's visual gone.
  class Visual {
   public:
    explicit Visual(ScaleBreath& breath) : breath_(breath) {}
    engine::SceneObject* get() {
      if (!looked_) {
        shown_ = breath_.visual_.get();
        breath_.visualGone_ = !shown_;
        looked_ = true;
      }
      return shown_;
    }

   private:
    ScaleBreath& breath_;
    engine::SceneObject* shown_ = nullptr;
    bool looked_ = false;
  };

  void sweep(double from, double to, bool forward, bool includeStart) override;
  // Tween::seekLocal for a tween of one pass without delay.
  void seek(Visual& visual, Leg& leg, double local);
  // Sets the leg's scale at the progress on the visual, if it is there.
  static void apply(engine::SceneObject* shown, const Leg& leg, float progress);

  engine::Handle<engine::SceneObject> visual_;
  // Once gone, a visual never comes back (its handle never matches again), so the breath has nothing left to set.
  bool visualGone_ = false;
  double legLength_;
  Leg legs_[2];
};

}  // namespace board
