#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/TextMap.h"

// The audio key table: every sound and piece of music the game plays by a text key. The asset is the
// configuration object of catalogue id "AudioSpace" (config/AudioSpace.json):
//   {"m_eliminateClips": [{"m_key": "BGM", "m_clip": "BGM", "AudioType": 1, "m_Volume": 1, "m_loop": true,
//                          "m_delay": 0}, ...]}
// m_clip is the catalogue id of the audio clip. Only m_key and m_clip are required.
enum class AudioType { Sound = 0, BGM = 1 };

struct MyAudioClip {
  std::string m_key;
  std::string m_clip;
  AudioType audioType = AudioType::Sound;  // not consulted when playing by key
  float m_Volume = 1;                      // handed on, not applied
  bool m_loop = false;                     // applied when the row plays as music
  float m_delay = 0;                       // not used when playing by key
};

class AudioSpace {
 public:
  std::vector<MyAudioClip> m_eliminateClips;
  // Built from the rows; a later row with the same key replaces an earlier one.
  engine::TextMap<MyAudioClip> m_dicEliminateClips;

  // The table, loaded through the resource loader on first use (an empty table, with one log line, when the
  // asset is missing or bad). Forgotten by engine::reset().
  static AudioSpace& Instance();
  // Puts this table in place of the asset until engine::reset() (tests, tools).
  static void Use(AudioSpace table);
  // The row of the key, or nullptr.
  static const MyAudioClip* GetAudioByKey(std::string_view key);

  // The table in a text; a malformed row is skipped with one log line naming source and row.
  static AudioSpace Parse(const std::string& text, const std::string& source);
};
