#pragma once

#include <string>
#include <string_view>

#include "core/base/Singleton.h"

// The player's profile: current and highest level, hit points, coins, stars, score, the music and
// sound switches and the best stars of each level, kept in the shared preference store. It plays
// sounds and music through the screens' audio controller when the switches allow.
class UserUtility : public Singleton<UserUtility> {
 public:
  static constexpr const char* KeyLevel = "S_USER_LV";
  static constexpr const char* KeyMaxLevel = "S_USER_MAX_LV";
  static constexpr const char* KeyHP = "S_USER_HP";
  static constexpr const char* KeyCoin = "S_USER_COIN";
  static constexpr const char* KeyStar = "S_USER_STAR";
  static constexpr const char* KeyScore = "S_USER_SCORE";
  static constexpr const char* KeyMusic = "S_BGMusic";
  static constexpr const char* KeySound = "S_SOUND";
  static constexpr int DefaultMaxLevel = 1000;

  // Reads every field from the store, with the defaults of a fresh install.
  void LoadLocalData();

  int NowLevel() const { return m_nowLevel; }
  // Also unlocks the booster that the level-list row of this level names.
  void NowLevel(int level);
  void U_LevelSuccess() { NowLevel(m_nowLevel + 1); }

  int MaxLevel() const { return m_maxLevel; }
  void MaxLevel(int value);
  int HP() const { return m_nowHP; }
  void HP(int value);
  int Gold() const { return m_nowCoint; }
  void Gold(int value);
  int Star() const { return m_nowStar; }
  void Star(int value);
  int Score() const { return m_nowScore; }
  void Score(int value);

  // Adds a signed amount; refused (false, nothing changes) when the result would be below 0.
  bool CostHP(int amount);
  bool CostStar(int amount);
  bool CostScore(int amount);
  bool CostGold(int amount);

  bool U_music() const { return m_music; }
  void U_music(bool on);
  bool U_sound() const { return m_sound; }
  void U_sound(bool on);
  // Unless forced, turns the music switch off; then the audio controller re-applies it.
  void StopGameMusic(bool force);
  void ResumeGameMusic();

  // Best stars of a level.
  int GetLevelStart(int level) const;
  // Stores the stars only when they beat the stored best.
  void SetLevelStart(int level, int stars);

  void PlaySound(std::string_view key) const;
  void PlayMusic(std::string_view key) const;
  void OnBtnSound() const;

  static std::string LevelStarKey(int level);

  int m_nowLevel = 1;
  int m_maxLevel = 1;
  int m_nowHP = 0;
  int m_nowCoint = 0;
  int m_nowStar = 0;
  int m_nowScore = 0;
  bool m_music = true;
  bool m_sound = true;
  bool m_isDebug = false;

 private:
  bool cost(int& field, const char* key, int amount);
};
