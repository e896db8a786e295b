#include "sdk/time/vp_Timer.h"

#include <exception>
#include <string>

#include "core/schedule/DelayFunction.h"
#include "platform/engine/Reset.h"
#include "platform/engine/World.h"
#include "sdk/CommFun.h"
#include "sdk/QuorbisSDK.h"

namespace {

engine::Handle<engine::SceneObject>& hostHandle() {
  static engine::Handle<engine::SceneObject> host;
  return host;
}

const engine::ResetHook resetTimers{"sdk.vp_Timer", engine::ResetLayer::Sdk, [] { hostHandle() = {}; }};

// The owner object "Timers"; its scheduler is the game's when there is one, else its own.
engine::SceneObject& host() {
  engine::SceneObject* made = hostHandle().get();
  if (!made) {
    made = &engine::createObject("Timers");
    made->setSurvivesSceneLoad();
    hostHandle() = engine::Handle<engine::SceneObject>(made);
  }
  if (!DelayFunction::getInstance()) made->addComponent<DelayFunction>();
  return *made;
}

std::string what(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown";
  }
}

}  // namespace

vp_Timer::vp_Timer(Callback function, ArgCallback argFunction, std::any arguments, int iterations)
    : m_Function(std::move(function)),
      m_ArgFunction(std::move(argFunction)),
      m_Arguments(std::move(arguments)),
      sid_(CommFun::nextSid()),
      firingsLeft_(iterations) {}

std::shared_ptr<vp_Timer> vp_Timer::schedule(float delay, Callback function, ArgCallback argFunction,
                                             std::any arguments, int iterations, float interval) {
  try {
    if (iterations < 1) throw std::invalid_argument("iterations must be at least 1, not " + std::to_string(iterations));
    auto timer =
        std::make_shared<vp_Timer>(std::move(function), std::move(argFunction), std::move(arguments), iterations);
    engine::SceneObject& owner = host();
    DelayFunction* scheduler = DelayFunction::getInstance();
    if (!scheduler) throw std::runtime_error("no scheduler");
    const float step = interval != 0 ? interval : delay;
    for (int k = 0; k < iterations; ++k) {
      // Keyless: each firing is its own wait, never looked up again.
      auto firing = DelayDelegates::VoidDelegate::keyed("vp_Timer", [timer] { timer->fire(); });
      scheduler->RunFunctionForSeconds(firing, engine::Handle<engine::SceneObject>(&owner),
                                       delay + static_cast<float>(k) * step);
    }
    return timer;
  } catch (...) {
    CommFun::OnError(10009, what(std::current_exception()));
    return nullptr;
  }
}

std::shared_ptr<vp_Timer> vp_Timer::In(float delay, Callback callback, int iterations, float interval) {
  return schedule(delay, std::move(callback), {}, {}, iterations, interval);
}

std::shared_ptr<vp_Timer> vp_Timer::In(float delay, ArgCallback callback, std::any arguments, int iterations,
                                       float interval) {
  return schedule(delay, {}, std::move(callback), std::move(arguments), iterations, interval);
}

void vp_Timer::fire() {
  if (cancelled_ || firingsLeft_ <= 0) return;
  --firingsLeft_;
  try {
    QuorbisSDK::ExecuteInUpdate([self = shared_from_this()] {
      if (self->cancelled_) return;  // cancelled after this firing was queued
      const bool withArgument = !self->m_Function;
      try {
        if (self->m_Function)
          self->m_Function();
        else if (self->m_ArgFunction)
          self->m_ArgFunction(self->m_Arguments);
      } catch (...) {
        CommFun::OnError(10009, (withArgument ? "ArgExecute Err: " : "Execute Err: ") + what(std::current_exception()));
      }
    });
    if (firingsLeft_ == 0) end();
  } catch (...) {
    CommFun::OnError(10009, "Execute Err: " + what(std::current_exception()));
  }
}

void vp_Timer::end() {
  if (ended_) return;
  ended_ = true;
  if (onDestoryCallback) {
    DestoryCallback callback = std::move(onDestoryCallback);
    callback(*this);
  }
}

void vp_Timer::Cancel() {
  try {
    cancelled_ = true;
    m_Arguments.reset();
    end();
  } catch (...) {
    CommFun::OnError(10009, "Cancel : " + what(std::current_exception()));
  }
}

void vp_Timer::Cancel(const std::shared_ptr<vp_Timer>& timer) {
  if (timer) timer->Cancel();
}

void vp_Timer::RegisterDestoryCallBack(DestoryCallback callback) {
  onDestoryCallback = std::move(callback);
}
