/*
 * Reads the audio key table from JSON and answers lookups by key. The first lookup loads and
 * parses the asset, and the result stays in one shared slot until the engine reset empties it or
 * Use replaces it. Bad input costs only the affected row, or gives an empty table when the whole
 * text is unusable.
 */
#include "screens/audio/AudioSpace.h"

#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/resource/LoadManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reset.h"

namespace {

std::unique_ptr<AudioSpace>& instance() {
  static std::unique_ptr<AudioSpace> loaded;
  return loaded;
}

const engine::ResetHook resetTable{"screens.AudioSpace", engine::ResetLayer::Screens, [] { instance().reset(); }};

// Turns one JSON row into a clip record, or nothing when it breaks a rule. A missing optional
// field keeps its default, but one of the wrong kind rejects the whole row: "m_loop": 1 fails
// because it is a number, not a boolean.
std::optional<MyAudioClip> readRow(const nlohmann::json& row) {
  if (!row.is_object()) return std::nullopt;
  const auto key = row.find("m_key");
  const auto clip = row.find("m_clip");
  if (key == row.end() || !key->is_string() || clip == row.end() || !clip->is_string()) return std::nullopt;
  MyAudioClip read;
  read.m_key = key->get<std::string>();
  read.m_clip = clip->get<std::string>();
  if (const auto type = row.find("AudioType"); type != row.end()) {
    // Limiting the number to 0 and 1 here keeps the cast below within the named values of
    // AudioType.
    if (!type->is_number_integer() || (type->get<int>() != 0 && type->get<int>() != 1)) return std::nullopt;
    read.audioType = static_cast<AudioType>(type->get<int>());
  }
  if (const auto volume = row.find("m_Volume"); volume != row.end()) {
    if (!volume->is_number()) return std::nullopt;
    read.m_Volume = volume->get<float>();
  }
  if (const auto loop = row.find("m_loop"); loop != row.end()) {
    if (!loop->is_boolean()) return std::nullopt;
    read.m_loop = loop->get<bool>();
  }
  if (const auto delay = row.find("m_delay"); delay != row.end()) {
    if (!delay->is_number()) return std::nullopt;
    read.m_delay = delay->get<float>();
  }
  return read;
}

}  // namespace

AudioSpace AudioSpace::Parse(const std::string& text, const std::string& source) {
  AudioSpace table;
  // With exceptions switched off, broken text gives a discarded value, which is not an object and
  // so ends in the error branch below.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  const auto rows = json.is_object() ? json.find("m_eliminateClips") : json.end();
  if (!json.is_object() || rows == json.end() || !rows->is_array()) {
    engine::logError("AudioSpace: " + source + " has no list \"m_eliminateClips\"; no sounds");
    return table;
  }
  for (std::size_t i = 0; i < rows->size(); ++i) {
    std::optional<MyAudioClip> row = readRow((*rows)[i]);
    if (!row) {
      engine::logError("AudioSpace: row " + std::to_string(i) + " of " + source + " is malformed; skipped");
      continue;
    }
    // Copied into the list before the row is moved into the map. Two rows with the same key both
    // stay in the list, while the map holds the later one.
    table.m_eliminateClips.push_back(*row);
    table.m_dicEliminateClips[row->m_key] = std::move(*row);
  }
  return table;
}

AudioSpace& AudioSpace::Instance() {
  std::unique_ptr<AudioSpace>& loaded = instance();
  if (!loaded) {
    std::optional<std::string> text = LoadManager::Instance()->LoadDataText("AudioSpace");
    if (!text) engine::logError("AudioSpace: the asset \"AudioSpace\" cannot be loaded; no sounds");
    // An empty table is stored after a failed load too, so the load is not tried again, nor the
    // error logged again, on each lookup.
    loaded = std::make_unique<AudioSpace>(text ? Parse(*text, "the asset \"AudioSpace\"") : AudioSpace{});
  }
  return *loaded;
}

void AudioSpace::Use(AudioSpace table) {
  instance() = std::make_unique<AudioSpace>(std::move(table));
}

// The pointer leads into the shared table, so it must not be kept across Use or an engine reset.
const MyAudioClip* AudioSpace::GetAudioByKey(std::string_view key) {
  const auto& rows = Instance().m_dicEliminateClips;
  const auto it = rows.find(key);
  return it == rows.end() ? nullptr : &it->second;
}
