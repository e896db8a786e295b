/*
 * Exercises the SDK's key-value storage on top of the shared preference store, including the
 * game's LocalData, which works on the same store. Tests write through one side and read through
 * another: Storage, the raw store or LocalData. The value that comes back shows whether a cache or
 * the store answered. The shared store has to be open for the direct reads and writes through the
 * fixture's helper; the last test closes it and stays with Storage alone.
 */
#include <gtest/gtest.h>

#include "core/data/LocalData.h"
#include "core/data/SharedPrefStore.h"
#include "platform/store/PrefStore.h"
#include "sdk/storage/LOCALKEY.h"
#include "sdk/storage/Storage.h"
#include "tests/sdk/support/SdkFixture.h"

namespace {

class StorageTest : public sdktest::SdkFixture {
 protected:
  // Dereferences the shared store without a check, so it must not be called after
  // closeSharedPrefStore().
  store::PrefStore& prefs() { return *core::sharedPrefStore(); }
};

TEST_F(StorageTest, IntegerReadsTreatACachedMinusOneAsAMissAndAnotherTypeAsTheDefault) {
  Storage::setInt("a", 7);
  EXPECT_EQ(Storage::getInt("a", 0), 7);
  Storage::setInt("minus", -1);
  EXPECT_EQ(Storage::getInt("minus", 5), -1);  // the store's -1, not the default
  EXPECT_EQ(Storage::getInt("never", 5), 5);
  Storage::setString("text", "12");
  // The text "12" is not parsed as a number: a value of another type gives the caller's default,
  // here 3, and the same holds for the float read below.
  EXPECT_EQ(Storage::getInt("text", 3), 3);
  EXPECT_FLOAT_EQ(Storage::getFloat("text", 1.5f), 1.5f);
  Storage::setInt("two", 2);
  // An int key can be read as a bool, and 2 counts as true, not just 1.
  EXPECT_TRUE(Storage::getBool("two", false));
  Storage::setBool("off", false);
  EXPECT_FALSE(Storage::getBool("off", true));
  EXPECT_TRUE(Storage::getBool("never", true));
  EXPECT_EQ(Storage::addInt("count", 3), 3);
  // addInt returns the new total and counts a missing key as 0: 0 + 3 = 3, then 3 - 5 = -2.
  EXPECT_EQ(Storage::addInt("count", -5), -2);
  Storage::setFloat("f", 0.25f);
  EXPECT_FLOAT_EQ(Storage::getFloat("f", 0), 0.25f);
}

TEST_F(StorageTest, TextReadsOfAnEmptyCachedTextGoToTheStore) {
  Storage::setString("name", "");
  // Written past Storage, so its cache still holds "" while the store holds the longer text; the
  // read has to fall through to the store.
  prefs().setString("name", "from the store");
  EXPECT_EQ(Storage::getString("name", "dflt"), "from the store");
  EXPECT_EQ(Storage::getString("missing", "dflt"), "dflt");
  Storage::setInt("number", 4);
  EXPECT_EQ(Storage::getString("number", "dflt"), "dflt");
}

TEST_F(StorageTest, AReadDoesNotFillTheCache) {
  prefs().setInt("k", 1);
  EXPECT_EQ(Storage::getInt("k", 0), 1);
  prefs().setInt("k", 2);  // behind every cache's back
  EXPECT_EQ(Storage::getInt("k", 0), 2);
}

TEST_F(StorageTest, ObjectsAreStoredAsJsonTextAndBadTextReadsAsNone) {
  Storage::setObject(LOCALKEY::USER_INFO, Storage::Object{{"userName", "p"}, {"openID", "o"}});
  EXPECT_EQ(prefs().getString(LOCALKEY::USER_INFO), R"({"userName":"p","openID":"o"})");
  // An empty Object writes no key at all, rather than an empty text.
  Storage::setObject("nothing", Storage::Object());
  EXPECT_FALSE(prefs().hasKey("nothing"));
  struct Case {
    const char* text;
    bool object;
  };
  // Text must parse to a JSON object to be returned: "[1,2]" and "3" are valid JSON and still read
  // as none.
  for (const Case& c :
       {Case{"", false}, Case{"{not json", false}, Case{"[1,2]", false}, Case{"3", false}, Case{R"({"a":1})", true}}) {
    prefs().setString("raw", c.text);
    EXPECT_EQ(Storage::getObject("raw").has_value(), c.object) << c.text;
  }
  reopenStore();
  ASSERT_TRUE(Storage::getObject(LOCALKEY::USER_INFO).has_value());
  EXPECT_EQ((*Storage::getObject(LOCALKEY::USER_INFO))["userName"], "p");
}

TEST_F(StorageTest, ValuesOutliveTheRunAndRemovalsReachTheStore) {
  Storage::setInt(LOCALKEY::MAX_LEVEL, 12);
  Storage::setString(LOCALKEY::IC, "AB12");
  reopenStore();
  EXPECT_EQ(Storage::getInt(LOCALKEY::MAX_LEVEL, 0), 12);
  Storage::removeStorage(LOCALKEY::MAX_LEVEL);
  EXPECT_EQ(Storage::getInt(LOCALKEY::MAX_LEVEL, 0), 0);
  EXPECT_FALSE(prefs().hasKey(LOCALKEY::MAX_LEVEL));
  Storage::removeAll();
  EXPECT_FALSE(prefs().hasKey(LOCALKEY::IC));
  EXPECT_EQ(Storage::getString(LOCALKEY::IC, "none"), "none");
}

// The game and the SDK write one store; neither may answer from a cache the other made stale.
TEST_F(StorageTest, TheGameAndTheSdkSeeEachOthersWrites) {
  EXPECT_EQ(LocalData::GetInt("S_USER_LV", 1), 1);  // cached by the game
  Storage::setInt("S_USER_LV", 9);
  EXPECT_EQ(LocalData::GetInt("S_USER_LV", 1), 9);

  Storage::setInt("S_USER_COIN", 5);
  EXPECT_EQ(Storage::getInt("S_USER_COIN", 0), 5);  // cached by the SDK
  LocalData::SetInt("S_USER_COIN", 6);
  EXPECT_EQ(Storage::getInt("S_USER_COIN", 0), 6);
  Storage::setString("S_NAME", "sdk");
  LocalData::SetString("S_NAME", "game");
  EXPECT_EQ(Storage::getString("S_NAME", ""), "game");

  LocalData::deleteKey("S_USER_COIN");
  // The unusual default -3 proves that the key is gone, as neither 5 nor 6 from the earlier writes
  // can be mistaken for it.
  EXPECT_EQ(Storage::getInt("S_USER_COIN", -3), -3);
  Storage::removeStorage("S_USER_LV");
  EXPECT_EQ(LocalData::GetInt("S_USER_LV", 1), 1);

  LocalData::SetBool("S_FLAG", true);
  Storage::setString("S_NAME", "x");
  // Clearing from the game's side must also drop "x", which the SDK has just written and may still
  // have cached.
  LocalData::deleteAll();
  EXPECT_EQ(Storage::getString("S_NAME", "gone"), "gone");
  Storage::setInt("S_USER_LV", 4);
  EXPECT_EQ(LocalData::GetInt("S_USER_LV", 0), 4);
  Storage::removeAll();
  EXPECT_EQ(LocalData::GetInt("S_USER_LV", 0), 0);
  EXPECT_FALSE(LocalData::GetBool("S_FLAG", false));
}

TEST_F(StorageTest, WithoutAnOpenStoreValuesLiveInTheCacheOnly) {
  core::closeSharedPrefStore();
  Storage::setInt("k", 3);
  EXPECT_EQ(Storage::getInt("k", 0), 3);
  EXPECT_EQ(Storage::getString("absent", "d"), "d");
  EXPECT_FALSE(Storage::getObject("absent").has_value());
}

}  // namespace
