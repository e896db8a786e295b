#include "sdk/net/ParamMaker.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "core/util/UtilityEnv.h"
#include "platform/crypto/RandomId.h"
#include "platform/crypto/UrlEncode.h"
#include "platform/engine/Reset.h"
#include "platform/services/DeviceId.h"
#include "platform/ui/Screen.h"
#include "sdk/CommFun.h"
#include "sdk/bridge/IOSBridge.h"
#include "sdk/bridge/JniBridge.h"
#include "sdk/net/Md5Helper.h"
#include "sdk/net/ProtocolHooks.h"
#include "sdk/settings/SdkSettings.h"
#include "sdk/storage/LOCALKEY.h"
#include "sdk/storage/RingStorage.h"
#include "sdk/storage/Storage.h"
#include "sdk/time/DataTimeHelper.h"

bool QueryKeyLess::operator()(std::string_view a, std::string_view b) const {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[i]);
    const int la = ca < 0x80 ? std::tolower(ca) : ca;
    const int lb = cb < 0x80 ? std::tolower(cb) : cb;
    if (la != lb) return la < lb;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

namespace sdk {
namespace {

struct HookState {
  ProtocolHooks hooks;
  std::string userId;
};

HookState& hookState() {
  static HookState s;
  return s;
}

const engine::ResetHook resetHooks{"sdk.ProtocolHooks", engine::ResetLayer::Sdk, [] { hookState() = HookState{}; }};

}  // namespace

ProtocolHooks& protocolHooks() {
  return hookState().hooks;
}

const std::string& installUserId() {
  std::string& id = hookState().userId;
  if (id.empty()) {
    // Without a data folder (tools, tests) the id serves this run only.
    const std::string& folder = utilityEnv().persistentDataPath;
    id = Md5Helper::calc(folder.empty() ? crypto::randomUuid() : services::loadDeviceId(folder));
  }
  return id;
}

}  // namespace sdk

namespace {

using sdk::protocolHooks;

constexpr std::array<const char*, 23> kAlwaysAdded = {
    "language", "t",  "ts",       "nonce", "apag", "r",       "dr",         "l",    "dl",  "v",    "dv",    "c",
    "dc",       "ol", "adOrigin", "ctry",  "ctid", "rwad_lp", "first_open", "ugid", "atp", "idfa", "cfgVer"};

std::string text(const std::function<std::string()>& hook, std::string fallback = {}) {
  return hook ? hook() : std::move(fallback);
}

const nlohmann::ordered_json* deviceSetting(const char* name) {
  const auto& values = sdk::sdkSettings().values;
  auto group = values.find("device");
  if (group == values.end() || !group->is_object()) return nullptr;
  auto it = group->find(name);
  return it == group->end() ? nullptr : &*it;
}

std::string deviceText(const char* name) {
  const auto* v = deviceSetting(name);
  return v && v->is_string() ? v->get<std::string>() : std::string();
}

int deviceInt(const char* name) {
  const auto* v = deviceSetting(name);
  return v && v->is_number_integer() ? v->get<int>() : 0;
}

std::string systemVersion() {
  std::string version = deviceText("systemVersion");
  return version.empty() ? JniBridge::getSystemVersion() : version;
}

std::string nonce(std::int64_t seconds) {
  const int a = Tools::rangeInt(100000000, 999999999);
  const int b = Tools::rangeInt(100000000, 999999999);
  return std::to_string(seconds) + std::to_string(a) + std::to_string(b);
}

void addWhenAbsent(ParamMap& param, const char* key, const std::function<std::string()>& value) {
  if (param.find(key) == param.end()) param.emplace(key, value());
}

}  // namespace

bool ParamMaker::isAlwaysAddedKey(std::string_view key) {
  return std::find(kAlwaysAdded.begin(), kAlwaysAdded.end(), key) != kAlwaysAdded.end();
}

std::string ParamMaker::ProcessingGeneralParam(ParamMap& param) {
  for (const char* key : kAlwaysAdded)
    if (param.count(key)) return std::string("the key \"") + key + "\" is added by the request itself";

  const auto& hooks = protocolHooks();
  addWhenAbsent(param, "msg_id", [] { return std::to_string(CommFun::nextSid()); });
  addWhenAbsent(param, "appid", [&] { return text(hooks.appId); });
  addWhenAbsent(param, "channel", [&] { return text(hooks.channel); });
  addWhenAbsent(param, "chanel", [&] { return text(hooks.channel); });
  addWhenAbsent(param, "version", [&] { return text(hooks.gameVersion); });
  addWhenAbsent(param, "platform", [] { return std::to_string(CommFun::GetPlatform()); });
  addWhenAbsent(param, "ver", systemVersion);
  addWhenAbsent(param, "KivuId", [&] { return text(hooks.kivuId); });
  addWhenAbsent(param, "unionID", [&] { return text(hooks.unionId); });
  addWhenAbsent(param, "ht_uid", [&] { return text(hooks.htUid); });
  addWhenAbsent(param, "id", [&] { return hooks.userId ? hooks.userId() : sdk::installUserId(); });
  addWhenAbsent(param, "model", [] { return std::string("Android"); });
  addWhenAbsent(param, "os", [] { return std::string("and"); });
  addWhenAbsent(param, "sys_model", [] { return std::string("Android"); });
  addWhenAbsent(param, "sys_version", systemVersion);
  addWhenAbsent(param, "width", [] {
    const int w = deviceInt("width");
    return std::to_string(w > 0 ? w : ui::screenSize().width);
  });
  addWhenAbsent(param, "height", [] {
    const int h = deviceInt("height");
    return std::to_string(h > 0 ? h : ui::screenSize().height);
  });
  addWhenAbsent(param, "EcpmLevel", [] { return Storage::getString(LOCALKEY::ECPM_LV, "-1"); });
  addWhenAbsent(param, "ecpm", [] { return std::to_string(Storage::getInt(LOCALKEY::ECPM, -1)); });

  const bool hasConfig = hooks.hasConfig && hooks.hasConfig();
  const std::int64_t now = DataTimeHelper::getTimestamp();
  RingStorage& day = RingStorage::day();
  auto stored = [](const char* key) { return std::to_string(Storage::getInt(key, 0)); };
  auto today = [&day](const char* key) { return std::to_string(day.getInt(key, 0)); };
  param.emplace("language", CommFun::GetLanguage());
  param.emplace("t", std::to_string(now % 100000));
  param.emplace("ts", std::to_string(now));
  param.emplace("nonce", nonce(now));
  param.emplace("apag", deviceText("packageId"));
  param.emplace("r", stored(LOCALKEY::REQ_AD_CT));
  param.emplace("dr", today(LOCALKEY::ZR_DAILY_REQ_AD_CT));
  param.emplace("l", stored(LOCALKEY::LOADED_AD_CT));
  param.emplace("dl", today(LOCALKEY::ZR_DAILY_LOADED_AD_CT));
  param.emplace("v", stored(LOCALKEY::SHOW_AD_CT));
  param.emplace("dv", today(LOCALKEY::ZR_DAILY_SHOW_AD_CT));
  param.emplace("c", stored(LOCALKEY::CLICK_AD_CT));
  param.emplace("dc", today(LOCALKEY::ZR_DAILY_CLICK_AD_CT));
  param.emplace("ol", stored(LOCALKEY::MAX_LEVEL));
  param.emplace("adOrigin", Storage::getString(LOCALKEY::AD_ORIGIN, "-1"));
  param.emplace("ctry", IOSBridge::Ins().GetCountryCode());
  param.emplace("ctid", deviceText("region"));
  param.emplace("rwad_lp", Storage::getString(LOCALKEY::RWAD_LP, ""));
  param.emplace("first_open", hooks.isNewUser && hooks.isNewUser() ? "1" : "0");
  param.emplace("ugid", hasConfig ? text(hooks.configUserGroupId, "-1") : "-1");
  param.emplace("atp", text(hooks.adType));
  param.emplace("idfa", Storage::getString("IDFA", ""));
  param.emplace("cfgVer", hasConfig ? text(hooks.configVersion, "1.0.0") : "1.0.0");
  return {};
}

ParamMakerRet ParamMaker::make(ParamMap param, const ParamMap* body) {
  ParamMakerRet ret;
  if (std::string error = ProcessingGeneralParam(param); !error.empty()) {
    ret.error = std::move(error);
    return ret;
  }
  const std::string verify = makeVerifyString(param, body);
  ret.urlParam = makeUrlParamString(param) + "&verify=" + verify;
  ret.sb = getSbString(verify);
  return ret;
}

ParamMakerRet ParamMaker::makeLeavingOut(ParamMap param, const std::vector<std::string>& leaveOut) {
  ParamMakerRet ret;
  std::vector<std::string> own;
  for (const std::string& key : leaveOut)
    if (param.count(key)) own.push_back(key);
  if (std::string error = ProcessingGeneralParam(param); !error.empty()) {
    ret.error = std::move(error);
    return ret;
  }
  for (const std::string& key : leaveOut)
    if (std::find(own.begin(), own.end(), key) == own.end()) param.erase(key);
  const std::string verify = makeVerifyString(param, nullptr);
  ret.urlParam = makeUrlParamString(param) + "&verify=" + verify;
  ret.sb = getSbString(verify);
  return ret;
}

std::string ParamMaker::makeUrlParamString(const ParamMap& map) {
  std::string out;
  for (const auto& [key, value] : map) {
    if (!out.empty()) out += '&';
    out += key;
    out += '=';
    out += crypto::urlEncode(value);
  }
  return out;
}

std::string ParamMaker::getVerifyStrByMap(const ParamMap& map) {
  std::vector<const std::pair<const std::string, std::string>*> ordered;
  ordered.reserve(map.size());
  std::size_t length = 0;
  for (const auto& pair : map) {
    ordered.push_back(&pair);
    length += pair.second.size() + 1;
  }
  std::sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
  std::string out;
  out.reserve(length);
  for (const auto* pair : ordered) {
    out += '-';
    out += pair->second;
  }
  return out;
}

std::string ParamMaker::makeVerifyString(const ParamMap& param, const ParamMap* body) {
  std::string text = getVerifyStrByMap(param);
  if (body) {
    text += '-';
    text += getVerifyStrByMap(*body);
  }
  text += sdk::sdkSettings().signing.salt;
  return Md5Helper::calc(text);
}

std::string ParamMaker::makeVerifyString(const ParamMap& map) {
  std::string text = getVerifyStrByMap(map);
  if (!text.empty()) text.erase(0, 1);
  text += sdk::sdkSettings().signing.salt;
  return Md5Helper::calc(text);
}

std::string ParamMaker::getSbString(std::string_view verify) {
  const auto& hooks = protocolHooks();
  if (!(hooks.hasConfig && hooks.hasConfig())) return {};
  return Md5Helper::calc(std::string(verify) + "-" + Md5Helper::calc(text(hooks.configSb)));
}

std::string ParamMaker::makeUrlParamStrWithSB(const ParamMap* map) {
  if (!map) return {};
  const std::string verify = makeVerifyString(*map, nullptr);
  return makeUrlParamString(*map) + "&verify=" + verify + "&sb=" + getSbString(verify);
}
