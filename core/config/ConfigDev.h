#pragma once

#include <filesystem>
#include <string>
#include "platform/engine/Reset.h"

// The developer switches, read once on first use from the configuration asset "ConfigDev" through the
// resource loader (the file config/ConfigDev.json under the assets). Start-up code
// changes some of them in memory; the changes are not saved. A missing or unreadable asset, or a field of
// the wrong type, leaves the defaults below (with a log line).
class ConfigDev {
 public:
  bool isDebugModel = false;
  bool isShowDebugBtn = false;
  bool isShowFPS = false;
  bool isShowGUI = false;
  bool IsTimeScale = false;
  bool IsClear = false;
  bool isLog = false;
  bool isLock = false;
  bool isLimitSkill = false;
  bool releaseLevel = false;
  int releaseLevelCount = 200;
  bool closeGuide = false;

  // The switches, loaded on the first call.
  static ConfigDev& i();
  static bool isReady();
  // Reads this file instead of the asset (tests, tools); the switches are read again at the next i().
  static void SetAssetFile(std::filesystem::path file);

  // The switches in a file or a text; defaults where it lacks a field or cannot be read.
  static ConfigDev Load(const std::filesystem::path& file);
  static ConfigDev Parse(const std::string& text, const std::string& source);

 private:
  // Forgets the loaded switches and the file; run by engine::reset().
  static void Reset();
  static const engine::ResetHook resetHook_;
};
