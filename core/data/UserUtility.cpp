/*
 * Mirrors the player's profile in member fields and writes each change straight through to the
 * shared preference store. LoadLocalData has to run first for the fields to show stored values;
 * until then they hold their initialisers. Apart from the booster unlock flag, which goes through
 * LocalData, values bypass that class's cache and its change announcements. The music and sound
 * switches also decide whether a play request reaches the audio controller.
 */
#include "core/data/UserUtility.h"

#include <limits>

#include "core/data/LevelList.h"
#include "core/data/LocalData.h"
#include "core/data/LocalKey.h"
#include "core/data/SharedPrefStore.h"
#include "core/util/AudioControl.h"
#include "platform/store/PrefStore.h"

namespace {

int readInt(const char* key, int fallback) {
  auto* prefs = core::sharedPrefStore();
  if (!prefs) return fallback;
  // The store returns 64 bits; a value outside int, such as 5000000000, gives the fallback instead
  // of a cut-off number.
  std::int64_t value = prefs->getInt(key, fallback);
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return fallback;
  return static_cast<int>(value);
}

void writeInt(std::string_view key, int value) {
  if (auto* prefs = core::sharedPrefStore()) prefs->setInt(key, value);
}

}  // namespace

// Level 12 gives "S_USER_LV_12"; the underscore keeps it apart from KeyLevel itself.
std::string UserUtility::LevelStarKey(int level) {
  return std::string(KeyLevel) + "_" + std::to_string(level);
}

void UserUtility::LoadLocalData() {
  m_nowLevel = readInt(KeyLevel, 1);
  m_maxLevel = readInt(KeyMaxLevel, DefaultMaxLevel);
  m_nowHP = readInt(KeyHP, 0);
  m_nowCoint = readInt(KeyCoin, 0);
  m_nowStar = readInt(KeyStar, 0);
  m_nowScore = readInt(KeyScore, 0);
  // Only a stored 1 means on; a missing key counts as on through the fallback.
  m_music = readInt(KeyMusic, 1) == 1;
  m_sound = readInt(KeySound, 1) == 1;
}

void UserUtility::NowLevel(int level) {
  m_nowLevel = level;
  if (LevelList* list = LevelList::installed()) {
    std::optional<LevelListRow> row = list->rowForLevel(level);
    // Goes through LocalData so that its cached flag changes along with the store. Moving to a
    // lower level later does not take the unlock back.
    if (row && row->itid > 0) LocalData::SetBool(LocalKey::ItemPropLock + std::to_string(row->itid), true);
  }
  writeInt(KeyLevel, level);
}

// This setter and the four below store the value as given; only the Cost methods check the range.
void UserUtility::MaxLevel(int value) {
  m_maxLevel = value;
  writeInt(KeyMaxLevel, value);
}
void UserUtility::HP(int value) {
  m_nowHP = value;
  writeInt(KeyHP, value);
}
void UserUtility::Gold(int value) {
  m_nowCoint = value;
  writeInt(KeyCoin, value);
}
void UserUtility::Star(int value) {
  m_nowStar = value;
  writeInt(KeyStar, value);
}
void UserUtility::Score(int value) {
  m_nowScore = value;
  writeInt(KeyScore, value);
}

// Spending passes a negative amount. The sum is formed in long long so that it cannot overflow
// before the check: 5 with -7 gives -2 and is refused, and so is 2147483647 with 1. The field and
// the store change only after the check passes.
bool UserUtility::cost(int& field, const char* key, int amount) {
  long long next = static_cast<long long>(field) + amount;
  if (next < 0 || next > std::numeric_limits<int>::max()) return false;
  field = static_cast<int>(next);
  writeInt(key, field);
  return true;
}

bool UserUtility::CostHP(int amount) {
  return cost(m_nowHP, KeyHP, amount);
}
bool UserUtility::CostStar(int amount) {
  return cost(m_nowStar, KeyStar, amount);
}
bool UserUtility::CostScore(int amount) {
  return cost(m_nowScore, KeyScore, amount);
}
bool UserUtility::CostGold(int amount) {
  return cost(m_nowCoint, KeyCoin, amount);
}

void UserUtility::U_music(bool on) {
  m_music = on;
  writeInt(KeyMusic, on ? 1 : 0);
  // Called last, so a controller that reads the switch finds the new setting.
  if (AudioControl* audio = AudioControl::installed()) audio->SetBGM();
}

void UserUtility::U_sound(bool on) {
  m_sound = on;
  writeInt(KeySound, on ? 1 : 0);
  if (AudioControl* audio = AudioControl::installed()) audio->SetSound();
}

// With force, the switch and its stored value stay as they are and only the controller is called.
void UserUtility::StopGameMusic(bool force) {
  if (!force) {
    m_music = false;
    writeInt(KeyMusic, 0);
  }
  if (AudioControl* audio = AudioControl::installed()) audio->SetBGM();
}

// Turns the switch on whatever it was before the stop; the earlier setting is not remembered.
void UserUtility::ResumeGameMusic() {
  U_music(true);
}

int UserUtility::GetLevelStart(int level) const {
  // Read from the store each time, as no field holds it; 0 stands for a level without a record.
  return readInt(LevelStarKey(level).c_str(), 0);
}

void UserUtility::SetLevelStart(int level, int stars) {
  // With a best of 2, 3 is written while 1 and 2 are not; 0 stars never creates a record.
  if (stars > GetLevelStart(level)) writeInt(LevelStarKey(level), stars);
}

void UserUtility::PlaySound(std::string_view key) const {
  if (!m_sound) return;
  // The last argument is false for sounds and true for music.
  if (AudioControl* audio = AudioControl::installed()) audio->PlayAudioDic(key, false);
}

void UserUtility::PlayMusic(std::string_view key) const {
  if (!m_music) return;
  if (AudioControl* audio = AudioControl::installed()) audio->PlayAudioDic(key, true);
}

void UserUtility::OnBtnSound() const {
  PlaySound("sound_click_button");
}
