/*
 * Turns JSON into clips and samples their curves at a given time. ClipLibrary::fromJson() brings
 * each accepted entry form to one clip object, passes it through clipFromJson() and stores the
 * result by name. One bad channel rejects its whole clip, while the library carries on with the
 * next entry.
 */
#include "platform/motion/Clip.h"

#include <nlohmann/json.hpp>

#include "platform/motion/JsonRead.h"

namespace motion {

ClipSample sampleClip(const ClipData& clip, float time) {
  ClipSample s;
  // A channel that is present but has no keys samples as 0, since an empty curve evaluates to 0.
  // An absent channel stays empty, so the receiver can tell the two apart.
  if (clip.scale) s.scale = clip.scale->evaluate(time);
  if (clip.alpha) s.alpha = clip.alpha->evaluate(time);
  if (clip.x) s.x = clip.x->evaluate(time);
  if (clip.y) s.y = clip.y->evaluate(time);
  return s;
}

std::optional<ClipData> clipFromJson(const nlohmann::json& json, std::string* error) {
  auto fail = [error](std::string why) -> std::optional<ClipData> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (!json.is_object()) return fail("clip is not an object");
  ClipData clip;
  if (!readString(json, "name", clip.name) || clip.name.empty()) return fail("clip needs a \"name\"");
  if (!readSeconds(json, "length", clip.length))
    return fail("clip \"" + clip.name + "\" needs a \"length\" of 0 or more");
  // The pointers reach into the local clip, so a parsed curve lands directly in its member. A key
  // missing from the JSON leaves its channel empty.
  for (auto [key, channel] : {std::pair{"scale", &clip.scale}, std::pair{"alpha", &clip.alpha}, std::pair{"x", &clip.x},
                              std::pair{"y", &clip.y}}) {
    const auto it = json.find(key);
    if (it == json.end()) continue;
    std::string why;
    *channel = curveFromJson(*it, &why);
    if (!*channel) return fail("clip \"" + clip.name + "\" channel \"" + key + "\": " + why);
  }
  return clip;
}

ClipLibrary ClipLibrary::fromJson(const nlohmann::json& json, std::string* errors) {
  ClipLibrary library;
  auto report = [errors](const std::string& line) {
    if (!errors) return;
    if (!errors->empty()) *errors += '\n';
    *errors += line;
  };
  const auto clips = json.is_object() ? json.find("clips") : json.end();
  if (!json.is_object() || clips == json.end() || !(clips->is_array() || clips->is_object())) {
    report("clip library has no \"clips\"");
    return library;
  }
  for (const auto& [key, j] : clips->items()) {
    std::string why;
    std::optional<ClipData> clip;
    if (clips->is_array()) {
      clip = clipFromJson(j, &why);
    } else if (j.is_number()) {
      // The short form for a clip that is only a length: {"element_clear": 0.3}.
      clip = clipFromJson({{"name", key}, {"length", j}}, &why);
    } else if (j.is_object()) {
      // Works on a copy because the input is const. The key replaces any "name" inside the object,
      // so the clip is found under the key it was listed by.
      nlohmann::json named = j;
      named["name"] = key;
      clip = clipFromJson(named, &why);
    } else {
      why = "clip \"" + key + "\" is neither a length nor an object";
    }
    if (clip) {
      library.add(std::move(*clip));
    } else {
      report(why);
    }
  }
  return library;
}

void ClipLibrary::add(ClipData clip) {
  // Copied out first, since the clip that holds the name is moved in the same call. A later clip
  // of the same name replaces the earlier one.
  std::string key = clip.name;
  clips_.insert_or_assign(std::move(key), std::move(clip));
}

const ClipData* ClipLibrary::find(std::string_view name) const {
  const auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : &it->second;
}

}  // namespace motion
