/*
 * Checks the one shared preference store through its two ways of opening, in memory and in a
 * folder on disk. Opening replaces whichever store was current, and a pointer to the old one must
 * not be used afterwards, so the tests ask for the store again after each opening. Resetting the
 * engine also ends the store.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/data/SharedPrefStore.h"
#include "platform/engine/World.h"
#include "platform/store/PrefStore.h"

namespace {

class SharedPrefStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device seed;
    folder = std::filesystem::temp_directory_path() / ("match3-sharedprefs-" + std::to_string(seed()));
    engine::reset();
  }
  void TearDown() override {
    engine::reset();
    // The error code keeps the removal from throwing when a test never created the folder.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  static void fill(store::PrefStore& prefs) {
    prefs.setInt("coins", 250);
    prefs.setFloat("volume", 0.5);
    prefs.setString("user", "player-7");
  }
  static void expectEmpty(const store::PrefStore& prefs) {
    for (const char* key : {"coins", "volume", "user"}) EXPECT_FALSE(prefs.hasKey(key)) << key;
  }

  std::filesystem::path folder;
};

// Every way an in-memory store can end is followed by a store that starts empty and works.
TEST_F(SharedPrefStoreTest, AnInMemoryStoreStartsEmptyHoweverThePreviousOneEnded) {
  struct Case {
    const char* name;
    void (*end)();
  };
  const Case cases[] = {
      {"reset", [] { engine::reset(); }},
      {"close", [] { core::closeSharedPrefStore(); }},
      {"opened again", [] {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Repeating the round puts a fresh opening after each way of ending.
    for (int round = 0; round < 3; ++round) {
      core::openSharedPrefStoreInMemory();
      store::PrefStore* prefs = core::sharedPrefStore();
      ASSERT_NE(prefs, nullptr);
      expectEmpty(*prefs);
      fill(*prefs);
      // The fallback of -1 tells a missing key from a stored number.
      EXPECT_EQ(prefs->getInt("coins", -1), 250);
      EXPECT_EQ(prefs->getString("user"), "player-7");
      c.end();
    }
  }
}

TEST_F(SharedPrefStoreTest, ADiskStoreKeepsItsValuesAcrossInMemoryRuns) {
  ASSERT_TRUE(core::openSharedPrefStore(folder));
  fill(*core::sharedPrefStore());

  core::openSharedPrefStoreInMemory();
  expectEmpty(*core::sharedPrefStore());
  core::sharedPrefStore()->setInt("coins", 1);

  ASSERT_TRUE(core::openSharedPrefStore(folder));
  store::PrefStore* prefs = core::sharedPrefStore();
  EXPECT_TRUE(prefs->isPersistent());
  // The value is 250 and not 1, so the write to the in-memory store never reached the disk.
  EXPECT_EQ(prefs->getInt("coins", -1), 250);
  EXPECT_EQ(prefs->getString("user"), "player-7");

  engine::reset();
  EXPECT_EQ(core::sharedPrefStore(), nullptr);
  core::openSharedPrefStoreInMemory();
  expectEmpty(*core::sharedPrefStore());
}

}  // namespace
