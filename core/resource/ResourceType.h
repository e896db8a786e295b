#pragma once

#include <string_view>

// The asset kind of a catalogue row, resolved from its type text (exact, case-sensitive).
enum class ResourceType {
  None = -1,
  Font = 0,
  Prefabs = 1,
  Sprite = 2,
  FBX = 3,
  ScriptableObject = 4,
  ExternalBehaviorTree = 5,
  TextAsset = 6,
  SpriteAtlas = 7,
  Materials = 8,
  AnimationClip = 9,
  AudioClip = 10,
  PrefabsVariant = 11,
  SkeletonDataAsset = 12,
};

ResourceType resourceTypeFromText(std::string_view type);

// Where the loader takes holders from: the packed assets, or the addressable index.
enum class LoadMode { Resources = 0, Addressable = 1 };

enum class LoadGroupType { LoginModule = 0 };
