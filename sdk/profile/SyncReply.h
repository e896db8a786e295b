#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// What the start-up pull reads of a "syn" reply. Pure; nothing is stored here.
//
// A reply is read only as a whole: "result" must be the whole number 0; "Name", "ic", "KivuId" and "Head",
// when present, must be texts; "Lv", when present, a text (or a whole number) of a level from 0 to 2^31 - 1,
// the empty text reading 0; "regTime", when present, Unix milliseconds as decimal digits (or a whole number) of a time
// up to 2^31 - 1 seconds. Anything else gives nothing, with the reason, so a malformed reply changes nothing.
namespace sdk::profile {

struct SyncPull {
  bool known = false;  // the reply holds "Name": the server knows the player
  std::string name, ic, kivuId, head;
  int level = 0;
  std::optional<std::int32_t> regTimeSeconds;  // "regTime" / 1000
};

std::optional<SyncPull> readSyncPull(const nlohmann::ordered_json& reply, std::string* why);
// The same from the reply's text (JSON that does not parse or is no object gives nothing).
std::optional<SyncPull> readSyncPullText(const std::string& text, std::string* why);

}  // namespace sdk::profile
