/*
 * Runs the audio service on a backend that makes no sound, so tests can read what would be
 * playing. Frames drive the backend's clock through a hook, and the service gets its two sources
 * wired by hand.
 */
#include "tests/screens/support/AudioFixture.h"

#include <memory>

#include "platform/engine/Frame.h"
#include "platform/media/Audio.h"
#include "screens/ScreenServices.h"

void AudioTest::SetUp() {
  ScreensTest::SetUp();
  auto null = std::make_unique<media::NullAudioBackend>();
  // The raw pointer is kept before ownership moves to the media layer; it is good until TearDown
  // replaces the backend.
  backend = null.get();
  media::setAudioBackend(std::move(null));
  // Unscaled time lets clips run on while the game's time scale is 0.
  engine::addFrameHook(engine::FramePhase::EndOfFrame, "test.audio",
                       [] { media::audio().update(engine::time::unscaledDeltaTime()); });
  screens::installScreenServices();

  engine::SceneObject& service = engine::createObject("AudioControl");
  engine::SceneObject& music = engine::createObject("BGM", &service);
  engine::SceneObject& sound = engine::createObject("Sound", &service);
  screens::AudioSource& musicSource = music.addComponent<screens::AudioSource>();
  musicSource.isMusic = true;
  screens::AudioSource& soundSource = sound.addComponent<screens::AudioSource>();
  audio = &service.addComponent<screens::AudioControl>();
  audio->m_BGMAudioSource = &musicSource;
  audio->m_SoundAudioSource = &soundSource;
}

// The engine goes first, while its sources still have a backend, and the hook goes before the
// backend it updates.
void AudioTest::TearDown() {
  ScreensTest::TearDown();
  engine::removeFrameHook(engine::FramePhase::EndOfFrame, "test.audio");
  media::setAudioBackend(nullptr);
}

// Silence at 1000 samples a second: 0.5 s gives 500 samples, and a fraction of a sample is cut
// off.
media::ClipId AudioTest::clip(const char* name, double seconds) {
  media::Pcm pcm;
  pcm.sampleRate = 1000;
  pcm.samples.assign(static_cast<std::size_t>(seconds * 1000), 0);
  return backend->addClip(name, pcm);
}

const media::NullAudioBackend::Voice& AudioTest::voice(std::size_t i) const {
  return *backend->sound(audio->m_SoundAudioSources.at(i)->sourceId());
}
