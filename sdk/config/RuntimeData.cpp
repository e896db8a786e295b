#include "sdk/config/RuntimeData.h"

#include "platform/engine/Reset.h"
#include "sdk/CommFun.h"
#include "sdk/config/ConfigData.h"
#include "sdk/config/ConfigHooks.h"
#include "sdk/storage/LOCALKEY.h"
#include "sdk/storage/RingStorage.h"
#include "sdk/storage/Storage.h"
#include "sdk/time/DataTimeHelper.h"

bool RuntimeData::IsOpenFreeModel = false;
bool RuntimeData::IsSafeCtrlUpdate = false;
bool RuntimeData::IsAutoPopSignView = false;
bool RuntimeData::IsAutoStartRoulette = false;
std::string RuntimeData::CurrentIpAddress;
std::string RuntimeData::RedBagBtnPath;
std::string RuntimeData::QuorbisRootPath;
std::string RuntimeData::SpecifiedUID;
std::string RuntimeData::CurrentLoadABName;
float RuntimeData::CurrentRootScale = 1.0f;
int RuntimeData::CurrentShowPushAdsIndex = 0;
int RuntimeData::NeedOpenBalanceId = -1;
std::optional<std::vector<std::string>> RuntimeData::PushGameLimit;
std::optional<std::vector<std::string>> RuntimeData::InterstitialLimit;
int RuntimeData::TotalPushGameWeight = 0;
bool RuntimeData::IsDownloadingApp = false;
std::optional<sdk::ports::PushGameItem> RuntimeData::DownLoadData;
int RuntimeData::TotalNoWatchVideo = 0;
std::map<std::string, std::vector<std::string>> RuntimeData::LangTable;

namespace {

const engine::ResetHook resetRuntimeData{"sdk.RuntimeData", engine::ResetLayer::Sdk, [] {
                                           RuntimeData::IsOpenFreeModel = false;
                                           RuntimeData::IsSafeCtrlUpdate = false;
                                           RuntimeData::IsAutoPopSignView = false;
                                           RuntimeData::IsAutoStartRoulette = false;
                                           RuntimeData::CurrentIpAddress.clear();
                                           RuntimeData::RedBagBtnPath.clear();
                                           RuntimeData::QuorbisRootPath.clear();
                                           RuntimeData::SpecifiedUID.clear();
                                           RuntimeData::CurrentLoadABName.clear();
                                           RuntimeData::CurrentRootScale = 1.0f;
                                           RuntimeData::CurrentShowPushAdsIndex = 0;
                                           RuntimeData::NeedOpenBalanceId = -1;
                                           RuntimeData::PushGameLimit.reset();
                                           RuntimeData::InterstitialLimit.reset();
                                           RuntimeData::TotalPushGameWeight = 0;
                                           RuntimeData::IsDownloadingApp = false;
                                           RuntimeData::DownLoadData.reset();
                                           RuntimeData::TotalNoWatchVideo = 0;
                                           RuntimeData::LangTable.clear();
                                         }};

const char* flag(bool on) {
  return on ? "True" : "False";
}

// Takes the list from the configuration once it is there, then keeps it.
const std::optional<std::vector<std::string>>& memoised(std::optional<std::vector<std::string>>& slot,
                                                        std::optional<std::vector<std::string>> (ConfigData::*read)()
                                                            const) {
  if ((!slot || slot->empty()) && sdk::config::currentConfig()) {
    auto list = (sdk::config::currentConfig()->*read)();
    if (list && !list->empty()) slot = std::move(list);
  }
  return slot;
}

int ymdOf(const sdk::clock::DateTime& d) {
  return (d.year * 100 + d.month) * 100 + d.day;
}

// Days since 1970-01-01 of a civil date.
long daysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

bool pushGate(std::size_t index, bool log) {
  const ConfigData* config = sdk::config::currentConfig();
  const auto& limit = memoised(RuntimeData::PushGameLimit, &ConfigData::PushLimitADCT);
  if (!config || !limit) return false;
  if (index >= limit->size()) return false;
  const int threshold = CommFun::Str2Int((*limit)[index]);
  const bool open = config->IsOpenPushGame();
  const auto games = config->PushGames();
  const bool haveGames = games && !games->empty();
  const bool enoughAds = Storage::getInt(LOCALKEY::SHOW_AD_CT, 0) >= threshold;
  const bool allowed = open && haveGames && enoughAds;
  if (log)
    CommFun::Log(std::string("互推Banner开关: ") + flag(open) + "," + flag(haveGames) + "," + flag(enoughAds) + "," +
                 flag(allowed));
  return allowed;
}

}  // namespace

bool RuntimeData::IsCanShowInterstitial() {
  const ConfigData* config = sdk::config::currentConfig();
  const auto& limit = memoised(InterstitialLimit, &ConfigData::InterstitialAdsOpt);
  if (!config || !limit || limit->size() < 3) return false;
  const bool open = config->IsOpenInterstitialAds();
  const bool level = Storage::getInt(LOCALKEY::MAX_LEVEL, 0) >= CommFun::Str2Int((*limit)[0]);
  const bool count = TotalNoWatchVideo >= CommFun::Str2Int((*limit)[1]);
  const bool allowed = open && level && count;
  CommFun::Log(std::string("Interstitial 插屏广告开关: ") + flag(open) + "," + flag(level) + "," + flag(count) + "," +
               flag(allowed));
  return allowed;
}

bool RuntimeData::IsInterstitialContin() {
  const auto& limit = memoised(InterstitialLimit, &ConfigData::InterstitialAdsOpt);
  return limit && limit->size() >= 3 && CommFun::Str2Int((*limit)[2]) == 1;
}

bool RuntimeData::IsCanShowPushBanner() {
  return pushGate(0, true);
}

bool RuntimeData::IsCanShowPushInsert(int index) {
  return index >= 0 && pushGate(static_cast<std::size_t>(index), false);
}

std::optional<sdk::ports::PushGameItem> RuntimeData::pickByWeight(const std::vector<sdk::ports::PushGameItem>& games,
                                                                  int draw) {
  long sum = 0;
  for (const auto& game : games) {
    sum += game.Weight > 0 ? game.Weight : 0;
    if (sum > draw) return game;
  }
  return std::nullopt;
}

std::optional<sdk::ports::PushGameItem> RuntimeData::GetPushDataFromWeight() {
  const ConfigData* config = sdk::config::currentConfig();
  const auto games = config ? config->PushGames() : nullptr;
  if (!games) return std::nullopt;
  long total = 0;
  for (const auto& game : *games) total += game.Weight > 0 ? game.Weight : 0;
  TotalPushGameWeight = total > INT32_MAX ? INT32_MAX : static_cast<int>(total);
  if (TotalPushGameWeight <= 0) return std::nullopt;
  return pickByWeight(*games, Tools::rangeInt(0, TotalPushGameWeight - 1));
}

bool RuntimeData::IsShowNotify() {
  const ConfigData* config = sdk::config::currentConfig();
  if (!config) return false;
  const auto notice = config->NotifyMsg();
  if (!notice || notice->empty()) return false;
  if (Storage::getBool("nf-" + notice->front(), false)) return false;
  return config->isScoreModel() ? config->IsOpenScoreNotify() : true;
}

bool RuntimeData::IsSurpriseRedBagTimeOut() {
  const std::int64_t firstStart = Storage::getInt(LOCALKEY::NEW_USER, 0);
  if (DataTimeHelper::ServerTime() - firstStart > 259200) return true;
  const auto& draws = sdk::config::configHooks().surpriseDrawCount;
  return draws && draws() > 2;
}

bool RuntimeData::isSameOrNextDay(int firstYmd, int secondYmd) {
  const long first = daysFromCivil(firstYmd / 10000, firstYmd / 100 % 100, firstYmd % 100);
  const long second = daysFromCivil(secondYmd / 10000, secondYmd / 100 % 100, secondYmd % 100);
  return second == first || second == first + 1;
}

bool RuntimeData::IsSurpriseBoxCanEnter() {
  const int entered = Storage::getInt(LOCALKEY::SURPRISE_BOX_ENTER_TIME, 0);
  if (entered == 0) return false;
  if (isSameOrNextDay(ymdOf(DataTimeHelper::GetTimeBySec(entered)), ymdOf(DataTimeHelper::ServerTimeDate())))
    return true;
  Storage::removeStorage(LOCALKEY::SURPRISE_BOX_ENTER_TIME);
  return false;
}

bool RuntimeData::IsHourlyCanEnter() {
  const int entered = Storage::getInt(LOCALKEY::HOURLY_KILL_ENTER_TIME, 0);
  if (entered == 0) return false;
  return Storage::getBool("HourlyOpen", false) || CommFun::isHourly(entered);
}

std::optional<std::vector<std::string>> RuntimeData::GetFirstStepTask() {
  const ConfigData* config = sdk::config::currentConfig();
  const auto tasks = config ? config->RedBagTasksConfig() : std::nullopt;
  if (!tasks) return std::nullopt;
  std::optional<std::vector<std::string>> answer;
  for (const auto& [key, row] : *tasks) {
    if (key == 0) {
      if (IsSurpriseRedBagTimeOut() || RingStorage::day().getBool(LOCALKEY::RED_TX_DAYLY_SP, false)) continue;
      answer = row;
      break;
    }
    auto next = tasks->find(Storage::getInt(LOCALKEY::RED_TX_INDEX, 0) + 1);
    if (next != tasks->end()) answer = next->second;
    break;
  }
  CommFun::Log("阶梯第一个未领取任务目标: " + (answer && !answer->empty() ? answer->front() : std::string()));
  return answer;
}
