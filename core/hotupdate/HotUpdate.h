#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/hotupdate/BundleCache.h"
#include "core/hotupdate/ContentServer.h"
#include "core/hotupdate/HotUpdateResource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/media/Color.h"

namespace ui {
class Button;
class Text;
}  // namespace ui
namespace engine {
class SceneObject;
}

// Brings the downloaded bundles up to date from the content server before the game scene starts.
//
// At start it stops the game clock and asks for the server's build stamp. An unchanged (or missing) stamp
// loads every stored bundle from the cache and goes on to the game scene. A new stamp reads the bundle list:
// unchanged bundles load from the cache at once; the changed ones download when the player presses the
// start button, each checked against the list's size and md5 before it is cached. The new stamp is stored
// only when every changed bundle of the run arrived and the list held no bad line, so an incomplete update
// runs again at the next start. Every request has a time-out and every failure falls back to what is cached
// (a changed bundle that fails to arrive keeps its earlier copy for the run): the run always ends in the game
// scene with the clock running again. Partial downloads left by a killed run are removed at start.
class HotUpdate : public engine::Component {
 public:
  static constexpr const char* kGameScene = "vatrisloScene";
  static constexpr const char* kPanelTemplate = "hotupdate/HotUpdatePanel";
  static constexpr const char* kBuildingTimeFile = "_BuildingTime.txt";
  static constexpr const char* kBundleListFile = "AssetBundleVersion.txt";

  // Set before the component starts.
  HotUpdateSettings settings;

  void start() override;
  void update() override;
  void onDestroy() override;

  // The start button.
  void StartUpdate();

  // Steps of the run (public for the panel and for tests).
  void GetBuildingTime(const std::string& text);
  void LosdCacheResource();
  void AssetBundleVersion(const std::string& text);
  void FinishSucceed();

  std::int64_t AssetBundleSize() const;
  std::string AssetBundleSizeDes() const;
  int AssetBundleCount() const;
  std::string FinishPercentDes() const;
  static std::string LocalBuildingTime();

  // Runs a routine on the running updater; without one it only logs.
  static void MyStartCoroutine(engine::Routine routine);
  static HotUpdate* instance() { return _instance.get(); }

  const std::map<std::string, HotUpdateResource>& lists() const { return m_Lists; }
  HotUpdateType2 state() const { return m_hotUpdateType2; }
  bool listRead() const { return listRead_; }
  bool changeScene() const { return changeScene_; }
  // Something of this run was refused or failed, so the stamp stays unstored.
  bool incomplete() const { return incomplete_; }
  ui::Button* startButton() const;

  std::string BuildingTime;
  bool isUpdataBuildingTime = false;
  int FinishCount = 0;
  std::int64_t FinishSize = 0;

  // Panel grid: columns and rows over the screen.
  int HorizontalCount = 4;
  int VerticalCount = 42;
  static constexpr std::array<media::Color, 8> colors = {{{179, 179, 255, 255},
                                                          {255, 179, 179, 255},
                                                          {255, 255, 255, 255},
                                                          {255, 235, 4, 255},
                                                          {0, 255, 255, 255},
                                                          {255, 179, 0, 255},
                                                          {0, 255, 0, 255},
                                                          {179, 255, 179, 255}}};

 private:
  engine::Routine FetchText(std::string name, void (HotUpdate::*then)(const std::string&));
  void RequestAssetBundle(const std::string& id, HotUpdateType type);
  void requestAll(HotUpdateType type);
  void FinishAb(const std::string& id, std::optional<std::filesystem::path> file);
  void checkFinish();
  // The copy of a bundle that an earlier run stored, when it is still on disk and matches.
  std::optional<std::filesystem::path> storedCopy(const std::string& id) const;
  void refuseRun(const std::string& why);
  void showPanel();
  void refreshPanel();

  static engine::Handle<HotUpdate> _instance;

  std::optional<std::string> base_;
  std::optional<BundleCache> cache_;
  std::map<std::string, HotUpdateResource> m_Lists;
  HotUpdateType2 m_hotUpdateType2 = HotUpdateType2::AllCache;
  bool listRead_ = false;
  bool issuing_ = false;
  bool incomplete_ = false;
  bool changeScene_ = false;

  engine::Handle<engine::SceneObject> panel_;
  std::array<engine::Handle<ui::Text>, 4> labels_;
  engine::Handle<ui::Button> button_;
};
