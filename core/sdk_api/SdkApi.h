#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
}

// What the core framework and the board ask of the SDK, under the SDK's own names. The SDK
// implements these and installs them at start (sdk_api::install); until then every pointer is
// null and callers do without.
namespace sdk_api {

enum class ELanguage { CN = 1, EN = 2 };

// The SDK's log: written only in debug mode or when the stored flag "ForcedLog" is set.
class CommFun {
 public:
  virtual ~CommFun() = default;
  virtual void Log(std::string_view text, std::string_view colour = {}) = 0;
};

// The app configuration's language.
class Constants {
 public:
  virtual ~Constants() = default;
  virtual ELanguage Language() const = 0;
};

// Readable SDK texts.
class Language {
 public:
  virtual ~Language() = default;
  virtual std::string G_TOAST_TIPS1() const = 0;  // the toast shown when the board is reshuffled
};

// The SDK's UI bundle loader.
class LoadMgr {
 public:
  virtual ~LoadMgr() = default;
  // "jf" in score mode, else "wz".
  virtual std::string GetABName() const = 0;
  // The name under which the engine instantiates the template of that name from the bundle in use;
  // nothing when no bundle is loaded or it lacks the template.
  virtual std::optional<std::string> GetPrefabByName(std::string_view name) = 0;
};

// The SDK facade.
class QuorbisSDK {
 public:
  virtual ~QuorbisSDK() = default;
  virtual bool IsDebug() const = 0;
  // The SDK root object, or nullptr when there is none.
  virtual engine::SceneObject* RootObject() const = 0;
  // The configuration's integer lists "BuyPropsCfg" and "GameReliveCfg", or nothing.
  virtual std::optional<std::vector<int>> BuyPropsCfg() const = 0;
  virtual std::optional<std::vector<int>> GameReliveCfg() const = 0;
  // Counts a move of the run and reports it as the configuration asks.
  virtual void SwitchReport() = 0;
};

class SDKData {
 public:
  virtual ~SDKData() = default;
  virtual int FreeStepLevel() const = 0;
  // True (and the cool-down restarts) when a floating red envelope may show now.
  virtual bool IsShowFlyRedBag() = 0;
};

// The game-side bridge.
class SDKManager {
 public:
  virtual ~SDKManager() = default;
  virtual void LevelStart(int level) = 0;
  virtual void LevelPass(int level) = 0;
  virtual void LevelFail(int level) = 0;
  virtual void LevelReward(std::function<void()> onShow, std::function<void()> onHide, int origin) = 0;
  virtual void Toast(std::string_view text) = 0;
};

// The SDK's persistent store.
class Storage {
 public:
  virtual ~Storage() = default;
  virtual void setInt(std::string_view key, int value, bool sync) = 0;
};

struct Services {
  CommFun* commFun = nullptr;
  Constants* constants = nullptr;
  Language* language = nullptr;
  LoadMgr* loadMgr = nullptr;
  QuorbisSDK* sdk = nullptr;
  SDKData* sdkData = nullptr;
  SDKManager* sdkManager = nullptr;
  Storage* storage = nullptr;
};

// The installed services (all null until the SDK installs them).
const Services& services();
void install(const Services& services);

// Writes to the SDK log when the SDK is in debug mode (the core's debug lines).
void debugLog(std::string_view text);

}  // namespace sdk_api
