/*
 * Turns skeleton JSON into SkeletonData, stopping at the first error with a message that says
 * where it lies. skeletonFromJson() reads the skins and brings both forms of the animation list
 * into one shape for readAnimation(), which checks one animation and sorts its events. A failure
 * hands back no partial data. On success there is at least one skin, and animation names are
 * unique.
 */
#include "platform/motion/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/motion/JsonRead.h"

namespace motion {

// Matches the exact name. The pointer leads into the animations vector, so it is valid only while
// the data lives and that vector is not changed.
const SkeletonAnimation* SkeletonData::findAnimation(std::string_view animation) const {
  for (const auto& a : animations) {
    if (a.name == animation) return &a;
  }
  return nullptr;
}

bool SkeletonData::hasSkin(std::string_view skin) const {
  return std::find(skins.begin(), skins.end(), skin) != skins.end();
}

namespace {

bool readAnimation(const nlohmann::json& j, SkeletonAnimation& out, std::string& why) {
  if (!j.is_object() || !readString(j, "name", out.name) || out.name.empty()) {
    why = "an animation needs a \"name\"";
    return false;
  }
  if (!readSeconds(j, "duration", out.duration)) {
    why = "animation \"" + out.name + "\" needs a \"duration\" in seconds, 0 or more";
    return false;
  }
  readBool(j, "loop", out.loop);
  const auto events = j.find("events");
  // Events are optional; an animation without them is complete here.
  if (events == j.end()) return true;
  auto add = [&](SkeletonEvent event) {
    // An event at 1.5 in an animation of 1.2 s moves to 1.2, so a player that stops at the end
    // still reaches it.
    event.time = std::min(event.time, out.duration);
    out.events.push_back(std::move(event));
  };
  if (events->is_object()) {
    // The short form: {"hit": 0.4, ...}.
    for (const auto& [name, time] : events->items()) {
      SkeletonEvent event{name, 0.0f};
      // readSeconds() takes an object and a key, so the bare value is wrapped; both forms then
      // pass the same time check.
      const nlohmann::json wrapped = {{"time", time}};
      if (!readSeconds(wrapped, "time", event.time)) {
        why = "animation \"" + out.name + "\" event \"" + name + "\" needs a time of 0 or more";
        return false;
      }
      add(std::move(event));
    }
  } else if (events->is_array()) {
    for (const auto& e : *events) {
      SkeletonEvent event;
      if (!e.is_object() || !readString(e, "name", event.name) || !readSeconds(e, "time", event.time)) {
        why = "animation \"" + out.name + "\" has an event without a \"name\" and a \"time\" of 0 or more";
        return false;
      }
      add(std::move(event));
    }
  } else {
    why = "animation \"" + out.name + "\" has \"events\" that are neither a list nor an object";
    return false;
  }
  // The player stops scanning at the first event beyond its step, so the order matters. Events
  // with equal times, including those moved to the end, keep the order they were read in.
  std::stable_sort(out.events.begin(), out.events.end(),
                   [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
  return true;
}

}  // namespace

std::optional<SkeletonData> skeletonFromJson(const nlohmann::json& json, std::string* error) {
  auto fail = [error](std::string why) -> std::optional<SkeletonData> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (!json.is_object()) return fail("skeleton is not an object");
  SkeletonData data;
  // The result is ignored, so a skeleton without a name is no error.
  readString(json, "name", data.name);

  if (const auto skins = json.find("skins"); skins != json.end()) {
    if (!skins->is_array()) return fail("skeleton \"skins\" is not a list");
    for (const auto& s : *skins) {
      if (!s.is_string()) return fail("skeleton skin is not a text");
      data.skins.push_back(s.get<std::string>());
    }
  }
  // Covers both an absent and an empty list, so there is a first skin to fall back on.
  if (data.skins.empty()) data.skins.push_back("default");

  const auto animations = json.find("animations");
  // The key must be present, but an empty list or object passes and gives a skeleton with no
  // animations.
  if (animations == json.end() || !(animations->is_array() || animations->is_object())) {
    return fail("skeleton has no \"animations\"");
  }
  // items() walks arrays too, with the index as key; the key is used only in the short form.
  for (const auto& [key, a] : animations->items()) {
    SkeletonAnimation animation;
    std::string why;
    if (animations->is_object()) {
      // The short form: {"idle": {"duration": 1, "loop": true}, ...}.
      if (!a.is_object()) return fail("animation \"" + key + "\" is not an object");
      // The input is const, so a copy takes the name. The key wins over a "name" inside the
      // animation's own object.
      nlohmann::json named = a;
      named["name"] = key;
      if (!readAnimation(named, animation, why)) return fail(why);
    } else if (!readAnimation(a, animation, why)) {
      return fail(why);
    }
    // Lookup returns the first match, so a second animation of the same name could not be reached.
    if (data.findAnimation(animation.name)) return fail("animation \"" + animation.name + "\" is listed twice");
    data.animations.push_back(std::move(animation));
  }
  return data;
}

}  // namespace motion
