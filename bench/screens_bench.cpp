// Screens: a sound play on a pool with an idle source, a plain pool loan and return, a particle play from an
// idle pool, and the boot of the whole game scene.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/schedule/DelayFunction.h"
#include "platform/engine/Engine.h"
#include "platform/media/Audio.h"
#include "platform/media/NullAudioBackend.h"
#include "screens/ScreenServices.h"
#include "screens/audio/AudioControl.h"
#include "screens/boot/LayerControl.h"
#include "screens/effects/EffectManager.h"

namespace {

void cleanEngine() {
  engine::reset();
  screens::registerScreenComponentTypes();
  screens::installScreenServices();
}

void BM_PlaySoundOnAnIdlePool(benchmark::State& state) {
  cleanEngine();
  auto backendOwner = std::make_unique<media::NullAudioBackend>();
  // The raw pointer is taken before ownership moves to the media layer. It stays usable until the
  // backend is replaced at the end of the benchmark.
  media::NullAudioBackend* backend = backendOwner.get();
  media::setAudioBackend(std::move(backendOwner));
  engine::SceneObject& service = engine::createObject("AudioControl");
  auto& sound = engine::createObject("Sound", &service).addComponent<screens::AudioSource>();
  auto& audio = service.addComponent<screens::AudioControl>();
  audio.m_SoundAudioSource = &sound;
  media::Pcm pcm;
  // Ten samples at 1000 a second make a clip of 10 ms.
  pcm.sampleRate = 1000;
  pcm.samples.assign(10, 0);
  const media::ClipId clip = backend->addClip("tick", pcm);
  // Eight plays with no update between them overlap, so any growth of the source pool happens
  // before timing starts.
  for (int i = 0; i < 8; ++i) screens::AudioControl::PlaySound(clip, 1, false);
  backend->update(1);
  for (auto _ : state) {
    screens::AudioControl::PlaySound(clip, 1, false);
    backend->update(1);
  }
  // Read before the reset, which destroys the component that audio refers to.
  state.counters["sources"] = static_cast<double>(audio.m_SoundAudioSources.size());
  engine::reset();
  media::setAudioBackend(nullptr);
}
BENCHMARK(BM_PlaySoundOnAnIdlePool);

EffectManager& effectScene() {
  cleanEngine();
  engine::createObject("DelayFunction").addComponent<DelayFunction>();
  engine::SceneObject& canvas = engine::createObject("Canvas");
  // The canvas is inactive while the component is added and its layer assigned, so LayerControl
  // first becomes active with m_LayerEffect already set. The holder below gets the same treatment
  // for its two pool lists.
  canvas.setActive(false);
  canvas.addComponent<LayerControl>().m_LayerEffect = &engine::createObject("LayerEffect", &canvas);
  canvas.setActive(true);
  engine::SceneObject& holder = engine::createObject("EffectManager");
  holder.setActive(false);
  EffectManager& effects = holder.addComponent<EffectManager>();
  effects.defaultPoolList = {{"gridElimate", 1}};
  effects.particlPoolList = {{"ItemScore", 1}};
  holder.setActive(true);
  // The first frame runs the pending start() calls here, which keeps them out of the timed loops.
  engine::stepFrame(1.0f / 60);
  return effects;
}

void BM_PlainPoolLoanAndReturn(benchmark::State& state) {
  effectScene();
  for (auto _ : state) {
    engine::SceneObject* burst = EffectManager::getPoolObj("gridElimate", nullptr);
    // The object goes back under the key it was borrowed with, so each round finds the pool as the
    // last one did. Without the return, every round would take one more object.
    EffectManager::addGameObjPool("gridElimate", burst);
  }
  engine::reset();
}
BENCHMARK(BM_PlainPoolLoanAndReturn);

void BM_ParticlePlayFromAnIdlePool(benchmark::State& state) {
  EffectManager& effects = effectScene();
  // The lookup needs the ItemScore pool to exist already, which is why it follows effectScene,
  // where the pool is listed and the manager activated.
  auto& list = effects.m_objectPool.at("ItemScore");
  for (auto _ : state) {
    engine::SceneObject* shown = EffectManager::PlayEffectByPosition("ItemScore", 10, 20, 0);
    // Back at once, as its timer would.
    EffectManager::addParticlDefault("ItemScore", shown->getComponent<EffectPool>());
  }
  // Taken after the last return and before the reset, while the pool still exists.
  state.counters["idle"] = static_cast<double>(list->size());
  engine::reset();
}
BENCHMARK(BM_ParticlePlayFromAnIdlePool);

void BM_BootTheGameScene(benchmark::State& state) {
  for (auto _ : state) {
    // This runs on the clock, so from the second round on the figure also includes tearing down
    // the previous scene, besides registering the types and services again.
    cleanEngine();
    engine::instantiate("screens/vatrisloScene");
    engine::stepFrame(1.0f / 60);
  }
  engine::reset();
}
BENCHMARK(BM_BootTheGameScene)->Unit(benchmark::kMillisecond);

}  // namespace
