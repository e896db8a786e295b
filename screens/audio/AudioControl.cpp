/*
 * Turns a sound key or a clip into playback on one music source or on a pool of sound sources. A
 * play by key looks up the row, resolves its clip id through a cache, then goes to PlayBGM or
 * PlaySound; the latter picks a pool source and hands it to PlaySound1. The static plays reach the
 * live service through a handle set in OnAwake, so plays asked for before that do nothing. Volumes
 * come from stored settings at awake and later from the update methods.
 */
#include "screens/audio/AudioControl.h"

#include "core/data/LocalData.h"
#include "core/data/UserUtility.h"
#include "core/events/DispathMethod.h"
#include "core/resource/LoadManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reset.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/media/Audio.h"
#include "screens/audio/AudioSpace.h"

namespace screens {

namespace {
// The service that awoke last; the handle gives null once that component is gone.
engine::Handle<AudioControl> current;
const engine::ResetHook resetCurrent{"screens.AudioControl", engine::ResetLayer::Screens, [] { current = {}; }};
}  // namespace

AudioControl* AudioControl::Instance() {
  return current.get();
}

void AudioControl::OnAwake() {
  current = this;
  object().setSurvivesSceneLoad(true);
  UserUtility::Instance()->LoadLocalData();
  m_SoundVolume = LocalData::GetFloat("SoundVolume", 1);
  m_BGMVolume = LocalData::GetFloat("MusicVolume", 1);
}

void AudioControl::RegistEvent() {
  DispathMethod::registerEvent(BGM, DispathMethod::MethodDelgate::bind(*this, &AudioControl::SetBGM));
  DispathMethod::registerEvent(Sound, DispathMethod::MethodDelgate::bind(*this, &AudioControl::SetSound));
}

void AudioControl::RemoveEvent() {
  DispathMethod::removeEvent(BGM, DispathMethod::MethodDelgate::bind(*this, &AudioControl::SetBGM));
  DispathMethod::removeEvent(Sound, DispathMethod::MethodDelgate::bind(*this, &AudioControl::SetSound));
}

media::ClipId AudioControl::clipOf(std::string_view catalogueId) {
  // A failed id is cached as 0 too, so a missing clip is neither loaded nor logged a second time.
  if (auto it = clips_.find(catalogueId); it != clips_.end()) return it->second;
  const std::string id(catalogueId);
  media::ClipId clip = 0;
  if (std::optional<core::FileAsset> file = LoadManager::Instance()->LoadAudioClip(id))
    clip = media::audio().loadClip(file->path.string());
  if (clip == 0) engine::logError("AudioControl: the audio clip \"" + id + "\" cannot be loaded; it plays nothing");
  clips_[id] = clip;
  return clip;
}

void AudioControl::PlayAudioDic(std::string_view key, bool isBgm) {
  AudioControl* self = Instance();
  // Checked before the table is touched, so a play without a service does not trigger loading the
  // key table.
  if (!self) return;
  const MyAudioClip* row = AudioSpace::GetAudioByKey(key);
  if (!row) return;
  const media::ClipId clip = self->clipOf(row->m_clip);
  if (isBgm) {
    PlayBGM(clip, row->m_Volume, row->m_loop);
  } else {
    PlaySound(clip, row->m_Volume, false);
  }
}

void AudioControl::PlayBGM(media::ClipId clip, float volume, bool loop) {
  AudioControl* self = Instance();
  if (!self) return;
  AudioSource* music = self->m_BGMAudioSource.get();
  if (!music) return;
  // The source's Play reads these fields, so they are set first. The volume applied is the live
  // music volume; the argument is only kept in m_BGMVolumecache.
  music->clip = clip;
  music->volume = self->m_BGMVolume;
  music->loop = loop;
  music->Play();
  self->m_BGMVolumecache = volume;
}

// Finds a source for one sound, or returns null when no source is idle and the template is gone.
// Handles of destroyed sources are skipped but stay in the list. A new source takes the template's
// name, volume and loop flag, not its clip, and joins the pool before it has played.
AudioSource* AudioControl::pickSoundSource() {
  // The last idle source of the pool; nothing is allocated while there is one.
  for (auto it = m_SoundAudioSources.rbegin(); it != m_SoundAudioSources.rend(); ++it)
    if (AudioSource* source = it->get(); source && !source->isPlaying()) return source;
  AudioSource* pattern = m_SoundAudioSource.get();
  if (!pattern) return nullptr;
  engine::SceneObject& clone = engine::createObject(pattern->object().name(), &object());
  AudioSource& added = clone.addComponent<AudioSource>();
  added.isMusic = false;
  added.volume = pattern->volume;
  added.loop = pattern->loop;
  m_SoundAudioSources.emplace_back(&added);
  return &added;
}

void AudioControl::PlaySound(media::ClipId clip, float volume, bool loop) {
  AudioControl* self = Instance();
  if (!self) return;
  if (AudioSource* source = self->pickSoundSource()) PlaySound1(*source, clip, volume, loop);
}

void AudioControl::PlaySound1(AudioSource& source, media::ClipId clip, float /*volume*/, bool loop) {
  AudioControl* self = Instance();
  source.clip = clip;
  // A source can be handed in without a live service; it then plays at full volume 1.
  source.volume = self ? self->m_SoundVolume : 1;
  source.loop = loop;
  source.Play();
}

void AudioControl::updateMusicVolume(float value) {
  m_BGMVolume = value;
  // Goes through setVolume rather than the field, so the track already playing changes at once.
  if (AudioSource* music = m_BGMAudioSource.get()) music->setVolume(value);
}

void AudioControl::updateSoundVolume(float value) {
  // Sounds already playing keep their volume; the next PlaySound1 reads the new one.
  m_SoundVolume = value;
}

void AudioControl::onPauseBGM(std::any) {
  if (AudioSource* music = m_BGMAudioSource.get()) music->Pause();
}

void AudioControl::onResumeBGM(std::any) {
  if (AudioSource* music = m_BGMAudioSource.get()) music->UnPause();
}

void AudioControl::SetBGM(std::any) {}
void AudioControl::SetSound(std::any) {}

}  // namespace screens
