/*
 * Turns one list line into a checked bundle record and keeps what earlier runs downloaded in
 * LocalData. FromListLine compares a line with the stored md5 and version, Save overwrites those
 * after a download, and storedBundleIds says whose stored lines can be read back through
 * FromListLine.
 */
#include "core/hotupdate/HotUpdateResource.h"

#include <algorithm>

#include "core/data/LocalData.h"
#include "core/hotupdate/ContentServer.h"
#include "core/util/Commonfun.h"
#include "core/util/NumberParse.h"
#include "platform/engine/Reset.h"

int HotUpdateResource::RequestCount = 0;

namespace {
const engine::ResetHook resetRequestCount{"core.HotUpdateResource", engine::ResetLayer::Core,
                                          [] { HotUpdateResource::RequestCount = 0; }};
}  // namespace

namespace {

using namespace hotupdate_keys;

std::string withId(std::string_view key, std::string_view id) {
  return std::string(key) + std::string(id);
}

std::optional<std::string> checkedMd5(std::string_view text) {
  if (text.size() != 32) return std::nullopt;
  std::string md5(text);
  for (char& c : md5) {
    // Folded to lower case because isCache comes from an exact string comparison; the same digest
    // in capitals would otherwise count as a change.
    if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
  }
  return md5;
}

std::optional<HotUpdateResource> refuse(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return std::nullopt;
}

}  // namespace

std::optional<HotUpdateResource> HotUpdateResource::FromListLine(std::string_view line, std::int64_t maxBytes,
                                                                 std::string* why) {
  const StringDict entries = Commonfun::StringToDictionary(line);
  const auto idEntry = entries.find("id");
  const auto md5Entry = entries.find("md5");
  const auto sizeEntry = entries.find("size");
  if (idEntry == entries.end() || md5Entry == entries.end() || sizeEntry == entries.end())
    return refuse(why, "an entry id, md5 or size is missing");
  if (!isValidBundleId(idEntry->second)) return refuse(why, "the id is not a plain bundle name");
  const std::optional<std::string> md5 = checkedMd5(md5Entry->second);
  if (!md5) return refuse(why, "the md5 is not 32 hex digits");
  const std::optional<std::int64_t> size = parseInteger(sizeEntry->second, 0, maxBytes);
  if (!size) return refuse(why, "the size is no whole number of bytes up to " + std::to_string(maxBytes));

  HotUpdateResource resource;
  resource.id = idEntry->second;
  resource.md5 = *md5;
  resource.size = *size;
  StringDict stored;
  stored["id"] = resource.id;
  stored["md5"] = resource.md5;
  stored["size"] = std::to_string(resource.size);
  // This text is parsed by FromListLine again when a later run loads from the cache, so it must
  // keep the three entries required above.
  resource.baseInfo = Commonfun::DictionaryToString(stored);
  resource.isCache = LocalData::GetString(withId(kMd5, resource.id), "") == resource.md5;
  // With stored version 3, a matching md5 keeps 3 and a different one gives 4. For an id never
  // stored, the default "" cannot equal a 32-digit md5, so the result is 1 + 1 = 2.
  resource.versionCache = LocalData::GetInt(withId(kVersion, resource.id), 1) + (resource.isCache ? 0 : 1);
  return resource;
}

void HotUpdateResource::Save() const {
  LocalData::SetString(withId(kMd5, id), md5);
  LocalData::SetInt(withId(kVersion, id), versionCache);
  LocalData::SetString(withId(kBaseInfo, id), baseInfo);
  std::vector<std::string> ids = Commonfun::StringToList(LocalData::GetString(kAssetBundleIds, ""));
  // An id already listed leaves the list untouched, so it keeps its place when a newer version is
  // saved.
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
    ids.erase(std::remove(ids.begin(), ids.end(), std::string()), ids.end());
    ids.push_back(id);
    LocalData::SetString(kAssetBundleIds, Commonfun::ListToString(ids));
  }
}

std::vector<std::string> storedBundleIds() {
  std::vector<std::string> ids;
  for (std::string& id : Commonfun::StringToList(LocalData::GetString(kAssetBundleIds, ""))) {
    // The search runs before the move, so id is still intact when it is compared.
    if (isValidBundleId(id) && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(std::move(id));
  }
  return ids;
}
