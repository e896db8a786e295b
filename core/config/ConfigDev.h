#pragma once

#include <filesystem>

// The developer switches, read once from the asset "config/ConfigDev.json" on first use. Start-up code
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

  // The switches in a file; defaults where the file lacks a field or cannot be read.
  static ConfigDev Load(const std::filesystem::path& file);
};
