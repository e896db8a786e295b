/*
 * Starts a clip on an object and schedules the caller's callback by time, separately from the clip
 * itself. Play makes sure the object has a clip player, starts the clip, then asks that player for
 * the id to choose the delay. Players are remembered in a table that the engine reset empties.
 */
#include "screens/anim/MyAnimation.h"

#include <string>
#include <unordered_map>

#include "board/cells/LegacyClip.h"
#include "core/schedule/DelayFunction.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reset.h"
#include "platform/engine/SceneObject.h"
#include "platform/motion/MotionComponents.h"

namespace {

// Entries of destroyed objects are swept out once the table holds this many.
constexpr std::size_t kPruneAt = 256;

// One clip player per object, remembered on first use.
std::unordered_map<engine::Handle<engine::SceneObject>, engine::Handle<motion::ClipComponent>>& dic() {
  static std::unordered_map<engine::Handle<engine::SceneObject>, engine::Handle<motion::ClipComponent>> players;
  return players;
}

const engine::ResetHook resetPlayers{"screens.MyAnimation", engine::ResetLayer::Screens, [] { dic().clear(); }};

}  // namespace

motion::ClipComponent& MyAnimation::GetAnimation(engine::SceneObject& go) {
  auto& players = dic();
  const engine::Handle<engine::SceneObject> key = &go;
  if (auto it = players.find(key); it != players.end()) {
    // The remembered player may be gone by now; its handle then gives null, and the code below
    // finds or adds another and overwrites the entry.
    if (motion::ClipComponent* known = it->second.get()) return *known;
  }
  motion::ClipComponent* player = go.getComponent<motion::ClipComponent>();
  if (!player) player = &go.addComponent<motion::ClipComponent>();
  // The sweep runs only when an entry is about to be written. With 256 live players it removes
  // nothing and the table grows past the limit.
  if (players.size() >= kPruneAt) std::erase_if(players, [](const auto& entry) { return !entry.second.alive(); });
  players[key] = player;
  return *player;
}

void MyAnimation::Play(engine::SceneObject* go, std::string_view id, float speed,
                       const DelayDelegates::VoidDelegate& callBack) {
  if (!go) return;
  motion::ClipComponent& player = GetAnimation(*go);
  const float length = board::playLegacyClip(*go, id);
  // Asked after the play call, because that call is what puts the clip on the player.
  if (!player.player().hasClip(id)) {
    engine::logWarning("MyAnimation: no clip \"" + std::string(id) + "\" on " + go->name());
    DelayFunction::Static_RunFunctionForSeconds(callBack, go, 0.0f);
    return;
  }
  // Speed changes only the wait: a 1.5 second clip calls back after 3 seconds at speed 0.5, and
  // after 1.5 seconds at speed 0.
  const float s = speed > 0 ? speed : 1.0f;
  DelayFunction::Static_RunFunctionForSeconds(callBack, go, length / s);
}
