// Every key that code or data plays has a row in the shipped key table, and every row a clip of its own.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "board/data/TextSplit.h"
#include "board/data/elimateGridInfo.h"
#include "board/rules/ComboBanner.h"
#include "core/resource/LoadManager.h"
#include "platform/engine/Engine.h"
#include "screens/audio/AudioSpace.h"

namespace {

// The keys the game code plays by name, and the SDK panels' sounds by code 100 .. 109.
const std::vector<std::string> kCodeKeys = {
    "BGM", "胜利BGM", "Win", "sound_click_button", "sound_win_star", "失败界面", "sound_targetboard", "SoundCollect",
    "SoundCollectionComplete", "StepAdd", "道具数量增加", "互动音效", "锤子音效", "SoundPlayerMove", "SoundError",
    "SoundBomb2", "单火箭", "合成彩球音效", "合成炸弹音效", "彩球+彩球", "火箭+炸弹", "炸弹+炸弹", "淤泥出现",
    "sound_shuaxin", "sound_rake", "sound_basket", "sound_skill4_2", "sound_skillT_2", "soundskill5cake2",
    "soundskill5cake3", "胜利飞音效",
    // SDK sound codes
    "转盘弹出", "转盘旋转", "hb气泡弹出", "hb气泡点击", "通用点击", "错误音", "关闭按钮", "开始按钮", "确定按钮",
    "次数增加"};

// Collects the keys from four sources: the list above, remove_0 to remove_6, the sound effects of
// the grid rows, which may name several separated by semicolons, and the combo banners. The set
// drops duplicates, so a key shared by two sources is checked once.
std::set<std::string> playedKeys() {
  std::set<std::string> keys(kCodeKeys.begin(), kCodeKeys.end());
  for (int step = 0; step <= 6; ++step) keys.insert("remove_" + std::to_string(step));
  for (const elimateGridInfo& row : elimateGridInfo::GetAllInfo())
    for (const std::string& sound : board::splitText(row.soundEffect, ';'))
      if (!sound.empty()) keys.insert(sound);
  // Combos without a banner return no name and add nothing.
  for (int combo = 0; combo <= 20; ++combo)
    if (std::optional<std::string> banner = board::comboBannerName(combo, 20)) keys.insert(*banner);
  return keys;
}

// Reads in binary mode so that no byte is translated. A file that can't be opened gives an empty
// string, which the caller's size check reports.
std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class AudioKeysData : public ::testing::Test {
 protected:
  void SetUp() override { engine::reset(); }
  void TearDown() override { engine::reset(); }
};

}  // namespace

TEST_F(AudioKeysData, EveryPlayedKeyHasARowWithAClipOfItsOwn) {
  const std::set<std::string> keys = playedKeys();
  // Holds only if generated keys joined the hand-written list.
  ASSERT_GT(keys.size(), kCodeKeys.size());
  std::map<std::string, std::string> keyByClipBytes;
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    const MyAudioClip* row = AudioSpace::GetAudioByKey(key);
    // The asserts end the test at the first key without a row or file, because the steps after
    // them dereference the result. A duplicate sound is only an expectation, so the loop goes on
    // and reports further ones.
    ASSERT_NE(row, nullptr) << "no row";
    std::optional<core::FileAsset> file = LoadManager::Instance()->LoadAudioClip(row->m_clip);
    ASSERT_TRUE(file.has_value()) << "no catalogue clip " << row->m_clip;
    const std::string bytes = fileBytes(file->path);
    ASSERT_GT(bytes.size(), 44u) << file->path;
    // The map is keyed by the whole file content. Two rows that name one clip collide here, and so
    // do two differently named files with equal bytes. On a collision nothing is inserted and `it`
    // points at the earlier key, which the message names.
    auto [it, added] = keyByClipBytes.emplace(bytes, key);
    EXPECT_TRUE(added) << "sounds the same as " << it->second;
  }
}

TEST_F(AudioKeysData, MusicRowsLoopWhereTheGameExpectsIt) {
  // Guards the two dereferences of the BGM row below.
  ASSERT_NE(AudioSpace::GetAudioByKey("BGM"), nullptr);
  EXPECT_TRUE(AudioSpace::GetAudioByKey("BGM")->m_loop);
  EXPECT_EQ(AudioSpace::GetAudioByKey("BGM")->audioType, AudioType::BGM);
  EXPECT_FALSE(AudioSpace::GetAudioByKey("胜利BGM")->m_loop);
}
