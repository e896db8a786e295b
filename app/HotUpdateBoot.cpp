/*
 * Reads the content server and the extra certificate file from the JSON settings, and puts them to
 * use. Both readers return an empty result for a missing setting as well as for a faulty one; only
 * the fault writes to error, so a caller tells them apart by that text. trustCaFile then sets up
 * the shared HTTP client, and startHotUpdate creates the object that carries the updater.
 */
#include "app/HotUpdateBoot.h"

#include <nlohmann/json.hpp>

#include "core/data/SharedPrefStore.h"
#include "core/hotupdate/HotUpdate.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/World.h"
#include "platform/net/FrameHttp.h"
#include "platform/store/AtomicFile.h"

namespace app {
namespace {

// The settings file's object, or nothing with the reason in error.
std::optional<nlohmann::json> readSettings(const std::string& settingsFile, std::string* error) {
  const std::optional<std::string> text = store::readWholeFile(settingsFile);
  if (!text) {
    if (error) *error = "cannot read the settings file " + settingsFile;
    return std::nullopt;
  }
  // With exceptions off, malformed text parses to a discarded value, which is no object either, so
  // the test below covers both cases.
  nlohmann::json settings = nlohmann::json::parse(*text, nullptr, false);
  if (!settings.is_object()) {
    if (error) *error = "the settings file " + settingsFile + " is no JSON object";
    return std::nullopt;
  }
  return settings;
}

}  // namespace

std::optional<HotUpdateSettings> hotUpdateSettingsFrom(const std::string& settingsFile,
                                                       const std::filesystem::path& dataFolder, std::string* error) {
  if (settingsFile.empty()) return std::nullopt;
  const std::optional<nlohmann::json> read = readSettings(settingsFile, error);
  if (!read) return std::nullopt;
  const nlohmann::json& settings = *read;
  const auto server = settings.find("contentServer");
  if (server == settings.end() || server->is_null()) return std::nullopt;
  if (!server->is_string()) {
    if (error) *error = "contentServer must be a text";
    return std::nullopt;
  }
  HotUpdateSettings hotUpdate;
  hotUpdate.baseUrl = server->get<std::string>();
  hotUpdate.cacheFolder = dataFolder / "AssetBundles";
  // A missing timeout keeps the default of HotUpdateSettings. One that is present but out of
  // range, or null, discards the whole result, server included.
  if (const auto timeout = settings.find("contentServerTimeoutSeconds"); timeout != settings.end()) {
    if (!timeout->is_number() || timeout->get<double>() <= 0 || timeout->get<double>() > 600) {
      if (error) *error = "contentServerTimeoutSeconds must be a number of seconds from 0 to 600";
      return std::nullopt;
    }
    // The cast drops fractions of a millisecond: 1.2345 seconds become 1234 ms. The limit of 600
    // checked above keeps the product far inside the integer's range.
    hotUpdate.requestTimeout = std::chrono::milliseconds(static_cast<long long>(timeout->get<double>() * 1000));
  }
  return hotUpdate;
}

std::string trustedCaFileFrom(const std::string& settingsFile, std::string* error) {
  if (settingsFile.empty()) return {};
  const std::optional<nlohmann::json> settings = readSettings(settingsFile, error);
  if (!settings) return {};
  const auto value = settings->find("trustedCaFile");
  if (value == settings->end() || value->is_null()) return {};
  if (!value->is_string() || value->get<std::string>().empty()) {
    if (error) *error = "trustedCaFile must be the path of a PEM file";
    return {};
  }
  std::filesystem::path file = value->get<std::string>();
  // With the settings in "conf/game.json", "private-ca.pem" becomes "conf/private-ca.pem",
  // whatever the current folder is.
  if (file.is_relative()) file = std::filesystem::path(settingsFile).parent_path() / file;
  // The file is read only to find out now whether it can be; its contents are dropped and the path
  // is what the caller gets.
  if (!store::readWholeFile(file)) {
    if (error) *error = "cannot read trustedCaFile " + file.string();
    return {};
  }
  return file.string();
}

void trustCaFile(const std::string& caFile) {
  if (caFile.empty()) return;
  net::HttpClient::Options options;
  options.extraCaFile = caFile;
  net::configureFrameClient(std::move(options));
}

void startHotUpdate(HotUpdateSettings settings, const std::filesystem::path& dataFolder,
                    const std::string& gameTemplate) {
  if (!core::sharedPrefStore()) core::openSharedPrefStore(dataFolder);
  // A game scene that already exists is kept, and gameTemplate then goes unused.
  if (!engine::sceneExists(HotUpdate::kGameScene)) engine::registerSceneTemplate(HotUpdate::kGameScene, gameTemplate);
  // The settings are assigned after addComponent has returned, so code that runs inside that call
  // does not see them yet.
  engine::createObject("HotUpdate").addComponent<HotUpdate>().settings = std::move(settings);
}

}  // namespace app
