/*
 * Checks that LocalData keeps typed values in a cache in front of the preference store. Tests
 * write through one side and read through the other, and use reopen() to drop the cache so that
 * the next read must come from the store.
 */
#include <gtest/gtest.h>

#include "core/data/LocalData.h"
#include "core/data/LocalKey.h"
#include "platform/engine/World.h"
#include "platform/store/PrefStore.h"
#include "tests/core/data/DataFixture.h"

namespace {

using LocalDataTest = DataFixture;

TEST_F(LocalDataTest, EveryTypeSurvivesAReopenOfTheStore) {
  LocalData::SetInt("coins", 42);
  LocalData::SetFloat(LocalKey::Music, 0.25f);
  LocalData::SetString(LocalKey::UserId, "u-1001");
  LocalData::SetBool("itemProplock3", true);
  reopen();
  EXPECT_EQ(LocalData::GetInt("coins", 0), 42);
  EXPECT_FLOAT_EQ(LocalData::GetFloat(LocalKey::Music, 1), 0.25f);
  EXPECT_EQ(LocalData::GetString(LocalKey::UserId, ""), "u-1001");
  EXPECT_TRUE(LocalData::GetBool("itemProplock3", false));
}

TEST_F(LocalDataTest, TheFirstDefaultOfANeverSetKeyIsCached) {
  EXPECT_EQ(LocalData::GetInt("never", 5), 5);
  // The first read cached its default of 5, so the default passed here no longer counts.
  EXPECT_EQ(LocalData::GetInt("never", 7), 5);
  // Another writer of the shared store is not seen through the cache until the next run.
  core::sharedPrefStore()->setInt("never", 9);
  EXPECT_EQ(LocalData::GetInt("never", 7), 5);
  reopen();
  EXPECT_EQ(LocalData::GetInt("never", 7), 9);
}

TEST_F(LocalDataTest, BoolsAreStoredAsOneAndZeroAndOnlyOneReadsTrue) {
  LocalData::SetBool("flag", true);
  EXPECT_EQ(core::sharedPrefStore()->getInt("flag", -1), 1);
  LocalData::SetBool("flag", false);
  EXPECT_EQ(core::sharedPrefStore()->getInt("flag", -1), 0);

  core::sharedPrefStore()->setInt("two", 2);
  // The value exists, so the default of true is not used, and 2 is not 1.
  EXPECT_FALSE(LocalData::GetBool("two", true));
}

TEST_F(LocalDataTest, ChangeBoolTurnsTheFlagOverFromItsDefault) {
  // Nothing is stored yet, so the default true is turned to false; the second call turns that to
  // true. The last read passes false, so only a stored value can make it true.
  LocalData::ChangeBool("shake", true);
  EXPECT_FALSE(LocalData::GetBool("shake", true));
  LocalData::ChangeBool("shake", true);
  reopen();
  EXPECT_TRUE(LocalData::GetBool("shake", false));
}

TEST_F(LocalDataTest, DeleteKeyForgetsTheValueOfEveryType) {
  // One name is set under four types, and deleteKey must clear each of them.
  LocalData::SetInt("k", 3);
  LocalData::SetFloat("k", 1.5f);
  LocalData::SetString("k", "text");
  LocalData::SetBool("k", true);
  LocalData::deleteKey("k");
  EXPECT_EQ(LocalData::GetInt("k", -1), -1);
  EXPECT_FLOAT_EQ(LocalData::GetFloat("k", -1), -1);
  EXPECT_EQ(LocalData::GetString("k", "none"), "none");
  EXPECT_FALSE(LocalData::GetBool("k", false));
  // Asked after the reads above, so it also shows that reading with a default does not write it to
  // the store.
  EXPECT_FALSE(core::sharedPrefStore()->hasKey("k"));
}

TEST_F(LocalDataTest, DeleteAllEmptiesTheCachesAndTheStore) {
  LocalData::SetInt("a", 1);
  LocalData::SetString("b", "x");
  LocalData::deleteAll();
  EXPECT_EQ(LocalData::GetInt("a", 0), 0);
  EXPECT_EQ(LocalData::GetString("b", ""), "");
  // Clears the caches, so the next read shows that the store was emptied too.
  reopen();
  EXPECT_EQ(LocalData::GetInt("a", 0), 0);
}

TEST(LocalDataWithoutStore, KeepsValuesInMemoryForTheRun) {
  // The reset leaves no store open, so the cache alone holds the value until the next reset.
  engine::reset();
  LocalData::SetInt("memory-only", 4);
  EXPECT_EQ(LocalData::GetInt("memory-only", 0), 4);
  engine::reset();
  EXPECT_EQ(LocalData::GetInt("memory-only", 0), 0);
}

}  // namespace
