#include "sdk/config/AcquireConfig.h"

#include "core/resource/PackedAssets.h"
#include "core/util/UtilityEnv.h"
#include "platform/crypto/Base64.h"
#include "platform/store/AtomicFile.h"
#include "sdk/CommFun.h"
#include "sdk/config/ConfigHooks.h"
#include "sdk/config/ConfigReply.h"
#include "sdk/config/ConfigValue.h"
#include "sdk/config/Constants.h"
#include "sdk/config/RuntimeData.h"
#include "sdk/config/VoAppConfig.h"
#include "sdk/events/EventMgr.h"
#include "sdk/net/ApiHost.h"
#include "sdk/net/CommHttpCom.h"
#include "sdk/net/ParamMaker.h"
#include "sdk/net/ProtocolHooks.h"
#include "sdk/settings/SdkSettings.h"
#include "sdk/settings/SecretMask.h"
#include "sdk/storage/LOCALKEY.h"
#include "sdk/storage/Storage.h"
#include "sdk/time/DataTimeHelper.h"

namespace {

using Json = AcquireConfig::Json;

constexpr const char* kLocalAsset = "Quorbis/Config/AndroidConfig";

void report(const std::string& eventId, std::map<std::string, std::string> fields) {
  if (const auto& hook = CommFun::hooks().report) hook(eventId, fields);
}

std::string dumped(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool isDevelop() {
  return VoAppConfig::current().IsDevelop;
}

// The reply's own "sb" is a secret before the reply is logged.
void learnReplySb(const Json* reply) {
  if (!reply || !reply->is_object()) return;
  auto config = reply->find("config");
  if (config == reply->end() || !config->is_object()) return;
  auto sb = config->find("sb");
  if (sb != config->end() && sb->is_string()) sdk::setRuntimeSecret("regist.sb", sb->get<std::string>());
}

}  // namespace

AcquireConfig::AcquireConfig() {
  sdk::config::setCurrentConfig(&config);
  auto& hooks = sdk::protocolHooks();
  hooks.hasConfig = [] { return sdk::config::currentConfig() != nullptr; };
  hooks.configUserGroupId = [] { return std::to_string(sdk::config::currentConfig()->UserGroupId()); };
  hooks.configVersion = [] { return sdk::config::currentConfig()->Version(); };
  hooks.configSb = [] { return sdk::config::currentConfig()->SB(); };
  hooks.isLoadedNetConf = [] { return sdk::config::currentConfig()->IsLoadedNetConf; };
  hooks.manuallySetConf = [](const std::string& key, const Json& value) {
    sdk::config::currentConfig()->ManuallySetConf(key, value);
  };
  hooks.configServerAddr = []() -> std::optional<std::string> {
    ConfigData* store = sdk::config::currentConfig();
    if (!store->_isContainsKey("ServerAddr")) return std::nullopt;
    return store->ServerAddr();
  };
  if (!hooks.appId) hooks.appId = [] { return Constants::AppID(); };
  if (!hooks.channel) hooks.channel = [] { return VoAppConfig::current().Chanel(); };
  // Until the facade takes them over: a reload asked by the server fetches again, and its flag is RuntimeData's.
  if (!hooks.reqConfig) {
    ownsReload = true;
    std::weak_ptr<bool> token = alive;
    hooks.reqConfig = [this, token] {
      if (auto live = token.lock(); live && *live) exe();
    };
  }
  if (!hooks.setSafeCtrlUpdate) hooks.setSafeCtrlUpdate = [](bool on) { RuntimeData::IsSafeCtrlUpdate = on; };
}

AcquireConfig::~AcquireConfig() {
  *alive = false;
  if (sdk::config::currentConfig() != &config) return;
  sdk::config::setCurrentConfig(nullptr);
  auto& hooks = sdk::protocolHooks();
  hooks.hasConfig = nullptr;
  hooks.configUserGroupId = nullptr;
  hooks.configVersion = nullptr;
  hooks.configSb = nullptr;
  hooks.isLoadedNetConf = nullptr;
  hooks.manuallySetConf = nullptr;
  hooks.configServerAddr = nullptr;
  if (ownsReload) hooks.reqConfig = nullptr;
}

std::string AcquireConfig::cacheFile() {
  return utilityEnv().persistentDataPath + "/" + LOCALKEY::CONFIG_CACEH;
}

// --- Local and cached layers ---------------------------------------------------------------------------------

void AcquireConfig::execLocal() {
  _fillNativeConfig();
  _fillCacheConfig();
}

void AcquireConfig::_fillNativeConfig() {
  CommFun::Log("填充本地配置!");
  std::string why;
  std::optional<std::string> text = core::readPackedAsset(std::string(kLocalAsset) + ".json");
  if (!text) {
    CommFun::OnError(10002, std::string("解析本地配置错误!") + "no asset " + kLocalAsset);
    return;
  }
  const Json asset = Json::parse(*text, nullptr, false);
  if (asset.is_discarded() || !asset.is_object()) {
    CommFun::OnError(10002, "解析本地配置错误!the asset is no JSON object");
    return;
  }
  auto data = asset.find("data");
  if (data == asset.end() || !data->is_string() || data->get<std::string>().empty()) return;
  std::optional<std::string> decoded = crypto::base64Decode(data->get<std::string>());
  if (!decoded) {
    CommFun::OnError(10002, "解析本地配置错误!\"data\" is no Base64");
    return;
  }
  const Json local = Json::parse(*decoded, nullptr, false);
  if (local.is_discarded() || !local.is_object()) {
    CommFun::OnError(10002, "解析本地配置错误!\"data\" holds no JSON object");
    return;
  }
  config.SetLocal(local);
}

void AcquireConfig::_fillCacheConfig() {
  const std::string file = cacheFile();
  std::optional<std::string> text = store::readWholeFile(file);
  std::optional<Json> cached;
  if (!text) {
    CommFun::Log("从缓存文件(" + file + ")读取网络配置失败！e =no file");
  } else {
    std::string why;
    cached = sdk::config::readCachedConfig(*text, sdk::sdkSettings().signing.salt, &why);
    if (!cached) {
      CommFun::Log("从缓存文件(" + file + ")读取网络配置失败！e =" + why);
      report("pb_parsecfg_err", {{"ErrMsg", why}});
    }
  }
  try {
    if (cached) {
      CommFun::Log("取上次缓存配置!");
      cached->erase("NotifyMsg");
      config.SetLastCache(*cached);
    }
    if (isDevelop()) config.ManuallySetConf("ServerAddr", Constants::MainHostTest());
    onUpdateMainHost(config.ServerAddr());
  } catch (const std::exception& e) {
    CommFun::OnError(10002, std::string("解析缓存配置错误!") + e.what());
    report("pb_parsecfg_err", {{"ErrMsg", e.what()}});
  }
}

void AcquireConfig::onUpdateMainHost(const std::string& host) {
  if (host.empty()) {
    CommFun::Log("ServerAddr is empty: the API host stays " + sdk::mainHost());
    return;
  }
  std::string why;
  if (isDevelop() && host == Constants::MainHostTest()) {
    if (!sdk::setMainHost(host, &why)) CommFun::LogErr("test host refused: " + host + " | " + why);
    return;
  }
  std::optional<std::string> base = sdk::allowedServerBase(host, &why);
  if (!base) {
    CommFun::LogErr("ServerAddr refused: " + host + " | " + why);
    CommFun::OnError(10002, "ServerAddr refused: " + why);
    return;
  }
  sdk::setMainHost(*base);
}

// --- The request -------------------------------------------------------------------------------------------

ParamMap AcquireConfigMakeUrl::makeParam() {
  const VoAppConfig& app = VoAppConfig::current();
  std::string version = Storage::getString("ForcedVersion", "");
  if (version.empty() && sdk::protocolHooks().gameVersion) version = sdk::protocolHooks().gameVersion();
  return ParamMap{
      {"appid", Constants::AppID()},
      {"chanel", app.Chanel()},
      {"version", version},
      {"dzp_act_id", "33"},
      {"id", sdk::protocolHooks().userId ? sdk::protocolHooks().userId() : sdk::installUserId()},
      {"msg_id", std::to_string(CommFun::nextSid())},
      {"empty", app.IsUselocal ? "1" : "0"},
  };
}

std::string AcquireConfigMakeUrl::exe(std::string* error) {
  const std::string host = VoAppConfig::current().IsDevelop ? Constants::MainHostTest() : Constants::MainHost();
  ParamMakerRet made = ParamMaker::make(makeParam());
  if (!made.ok()) {
    if (error) *error = made.error;
    return {};
  }
  return host + "/regist?" + made.urlParam;
}

void AcquireConfig::exe() {
  config.IsLoading = true;
  if (isRequesting) {
    CommFun::Log("【配置拉取中,请稍后.....】");
    return;
  }
  isRequesting = true;
  ++tryCounter;
  std::string error;
  const std::string url = AcquireConfigMakeUrl::exe(&error);
  if (url.empty()) {
    onResp(error, nullptr);
    return;
  }
  CommFun::Log("【拉取配置请求】" + url);
  std::weak_ptr<bool> token = alive;
  CommHttpCom::ins().get(url, [this, token](const std::string& err, const Json* reply) {
    if (auto live = token.lock(); live && *live) onResp(err, reply);
  });
}

void AcquireConfig::onResp(const std::string& error, const Json* reply) {
  isRequesting = false;
  if (!error.empty() || !reply) {
    const std::string text = error.empty() ? std::string("no reply") : error;
    CommFun::Log("通信错误。" + text);
    _answer(std::nullopt, "通信错误。" + text);
    return;
  }
  learnReplySb(reply);
  CommFun::Log("【拉取配置回应】" + dumped(*reply));
  sbsh = 0;
  std::string why;
  std::optional<sdk::config::RegistReply> read = sdk::config::readRegistReply(*reply, &why);
  if (!read) {
    CommFun::OnError(10002, "解析远程配置错误!" + why);
    _answer(std::nullopt, "");
    return;
  }
  sbsh = read->sbsh;
  if (read->result != 0) {
    CommFun::Log("请求出错。");
    _answer(std::nullopt, "请求出错。");
    return;
  }
  if (read->servertime) DataTimeHelper::setServerTime(*read->servertime);
  remoteSign = read->s;
  _answer(read->config, "");
}

void AcquireConfig::_answer(const std::optional<Json>& configuration, const std::string& error) {
  if ((!configuration || !error.empty()) && tryCounter < 4) {
    CommFun::Log("重试请求配置!");
    exe();
    return;
  }
  if (!error.empty()) CommFun::OnError(10001, "加载配置错误 : " + error);
  try {
    onUpdate(configuration);
  } catch (const std::exception& e) {
    CommFun::OnError(10002, std::string("解析远程配置错误!") + e.what());
  }
  if (!onComplete) return;
  auto complete = std::move(onComplete);
  onComplete = nullptr;
  try {
    complete(config);
  } catch (const std::exception& e) {
    CommFun::OnError(10002, std::string("解析远程配置错误!") + e.what());
  }
}

// --- Applying ------------------------------------------------------------------------------------------------

bool AcquireConfig::acceptSigned(const Json& configuration) {
  const bool signedRight =
      remoteSign && *remoteSign == sdk::config::configSignature(configuration, sdk::sdkSettings().signing.salt);
  if (!signedRight) {
    CommFun::OnError(10000, "签名有问题");
    return false;
  }
  auto address = configuration.find("ServerAddr");
  if (address != configuration.end() && address->is_string() && !address->get<std::string>().empty()) {
    CommFun::Log("签名正确,更新远端配置,更新缓存配置!");
    config.SetRemote(configuration);
    CommFun::Log("更新网络配置!");
    const std::string file = cacheFile();
    const std::string text = dumped(configuration);
    CommFun::Log("即将网络配置写入，缓存文件(" + file + ") ！config=" + text);
    std::string why;
    if (!store::writeFileAtomically(file, sdk::config::cachedConfigText(configuration, *remoteSign), &why))
      CommFun::Log("网络配置写入，缓存文件(" + file + ")失败！e=" + why);
    onUpdateMainHost(config.ServerAddr());
    if (sbsh == 1) {
      inGetConfigOpenScoreModel();
      config.ManuallySetConf("IsOpenPushGame", 0);
      config.ManuallySetConf("IsOpenVideoAds", 0);
      config.ManuallySetConf("IsOpenMH", 0);
      config.ManuallySetConf("IsSkipVideoAds", 1);
      config.ManuallySetConf("IsOpenFirstRedbag", 0);
    }
    return true;
  }
  auto version = configuration.find("CfgVersion");
  if (version != configuration.end() && version->is_string() && !version->get<std::string>().empty()) {
    CommFun::Log("更新版本信息!");
    for (const char* key : {"CfgVersion", "iosHeadVersion", "andHeadVerion"}) {
      auto it = configuration.find(key);
      if (it != configuration.end() && it->is_string() && !it->get<std::string>().empty())
        config.ManuallySetConf(key, *it);
    }
  }
  const auto& since = sdk::config::configHooks().secondsSinceStart;
  report("pb_fill_cfg_update_err", {{"Interval", std::to_string(since ? since() : 0)}});
  return false;
}

void AcquireConfig::onUpdate(const std::optional<Json>& configuration) {
  CommFun::Log("更新配置!!!!");
  const bool accepted = configuration && acceptSigned(*configuration);
  if (!accepted) {
    const VoAppConfig& app = VoAppConfig::current();
    if (app.Chanel() == "AppStore" && DataTimeHelper::CurrentTime() < app.CurrentSafeTime) inGetConfigOpenScoreModel();
  }
  if (isDevelop()) config.ManuallySetConf("ServerAddr", Constants::MainHostTest());
  applyToSdk();
}

void AcquireConfig::inGetConfigOpenScoreModel() {
  config.ManuallySetConf("IsOpenRedBag", 0);
  config.ManuallySetConf("isScoreModel", 1);
  if (const auto& apply = sdk::config::configHooks().onConfigUpdate) apply();
}

void AcquireConfig::applyToSdk() {
  if (const auto& apply = sdk::config::configHooks().onConfigUpdate) apply();
  EventMgr::ins().send(EVENT_KEY::CONFIG_UPDATE);
}
