#pragma once

#include <filesystem>
#include <string>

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
  // Reads this file instead of the asset (tests, tools); takes effect at the next load.
  static void SetAssetFile(std::filesystem::path file);
  // Forgets the loaded switches: the next i() reads the asset again.
  static void Reset();

  // The switches in a file or a text; defaults where it lacks a field or cannot be read.
  static ConfigDev Load(const std::filesystem::path& file);
  static ConfigDev Parse(const std::string& text, const std::string& source);
};
