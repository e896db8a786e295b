/*
 * Maps a type text to its kind by scanning a constant table, with None for an unknown text.
 */
#include "core/resource/ResourceType.h"

#include <array>
#include <utility>

ResourceType resourceTypeFromText(std::string_view type) {
  // The size must equal the number of entries: a spare one would be zero-filled and map the empty
  // text to Font, whose value is 0.
  static constexpr std::array<std::pair<std::string_view, ResourceType>, 13> kinds{{
      {"Font", ResourceType::Font},
      {"Prefabs", ResourceType::Prefabs},
      {"Sprite", ResourceType::Sprite},
      {"FBX", ResourceType::FBX},
      {"ScriptableObject", ResourceType::ScriptableObject},
      {"ExternalBehaviorTree", ResourceType::ExternalBehaviorTree},
      {"TextAsset", ResourceType::TextAsset},
      {"SpriteAtlas", ResourceType::SpriteAtlas},
      {"Materials", ResourceType::Materials},
      {"AnimationClip", ResourceType::AnimationClip},
      {"AudioClip", ResourceType::AudioClip},
      {"PrefabsVariant", ResourceType::PrefabsVariant},
      {"SkeletonDataAsset", ResourceType::SkeletonDataAsset},
  }};
  for (const auto& [text, kind] : kinds)
    if (text == type) return kind;
  return ResourceType::None;
}
