/*
 * Covers the everyday behaviour of the preference store on a real file: typed values, fallbacks,
 * replacing, deleting, saving, and running in memory when the file cannot be used. The fixture
 * opens the same path each time and gathers log lines in one vector, so a test can close a store
 * and reopen it to see what reached the disk. The inner braces do that closing; a store still
 * holding the file would push the next open into memory.
 */
#include "platform/store/PrefStore.h"

#include "tests/fakes/TempFolder.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

std::vector<std::filesystem::path> filesStartingWith(const std::filesystem::path& folder, const std::string& prefix) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
  }
  return found;
}

class PrefStoreTest : public ::testing::Test {
 protected:
  // The log callback captures the fixture, so a store must not outlive it. Stores local to a test
  // body meet this, as they are destroyed before the fixture's members.
  std::unique_ptr<store::PrefStore> open() {
    store::PrefStore::Options options;
    options.log = [this](const std::string& line) { logLines.push_back(line); };
    return store::PrefStore::open(temp / store::kPrefStoreFileName, options);
  }

  fakes::TempFolder temp;
  std::vector<std::string> logLines;
};

TEST_F(PrefStoreTest, KeepsEachTypeAndSurvivesAReopen) {
  // The 18 bytes are six for the two Chinese characters in UTF-8, six for " with ", one NUL and
  // five for " zero". The explicit length keeps the part after the NUL.
  const std::string text("中文 with \0 zero", 18);
  {
    auto prefs = open();
    EXPECT_TRUE(prefs->isPersistent());
    // A detour through a double or a 32-bit integer would change this value, so it shows that all
    // 64 bits are kept.
    EXPECT_TRUE(prefs->setInt("ZR_RED_BALANCE", std::numeric_limits<std::int64_t>::max()));
    EXPECT_TRUE(prefs->setInt("negative", -1));
    EXPECT_TRUE(prefs->setFloat("MusicVolume", 0.25));
    EXPECT_TRUE(prefs->setString("ZR_USER_INFO", text));
    EXPECT_TRUE(prefs->setString("empty", ""));
    EXPECT_TRUE(prefs->setString("", "empty key"));
  }
  auto prefs = open();
  EXPECT_EQ(prefs->getInt("ZR_RED_BALANCE"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(prefs->getInt("negative", 5), -1);
  EXPECT_DOUBLE_EQ(prefs->getFloat("MusicVolume", 1.0), 0.25);
  EXPECT_EQ(prefs->getString("ZR_USER_INFO"), text);
  EXPECT_TRUE(prefs->hasKey("empty"));
  // A stored empty string is a value, not a missing key, so it wins over the fallback.
  EXPECT_EQ(prefs->getString("empty", "fallback"), "");
  EXPECT_EQ(prefs->getString(""), "empty key");
  EXPECT_TRUE(logLines.empty());
}

TEST_F(PrefStoreTest, AReadOfAnotherTypeOrAMissingKeyGivesTheFallback) {
  auto prefs = open();
  prefs->setInt("int", 7);
  prefs->setFloat("float", 1.5);
  // The text looks like a number, so a getter that converted between types would give 12 where the
  // table expects the fallback.
  prefs->setString("text", "12");

  // One row holds what the three getters give for a key. With the fallbacks -1, -1.0 and "none",
  // the row for "float" expects -1, 1.5 and "none": only the getter of the stored type finds the
  // value.
  struct Case {
    const char* key;
    std::int64_t asInt;
    double asFloat;
    std::string asText;
  };
  const Case cases[] = {
      {"int", 7, -1.0, "none"},
      {"float", -1, 1.5, "none"},
      {"text", -1, -1.0, "12"},
      {"missing", -1, -1.0, "none"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(prefs->getInt(c.key, -1), c.asInt) << c.key;
    EXPECT_DOUBLE_EQ(prefs->getFloat(c.key, -1.0), c.asFloat) << c.key;
    EXPECT_EQ(prefs->getString(c.key, "none"), c.asText) << c.key;
  }
  EXPECT_TRUE(prefs->hasKey("text"));
  EXPECT_FALSE(prefs->hasKey("missing"));
}

TEST_F(PrefStoreTest, ASetReplacesAValueOfAnyType) {
  auto prefs = open();
  prefs->setString("key", "text");
  prefs->setInt("key", 3);
  EXPECT_EQ(prefs->getInt("key"), 3);
  // A key holds one value of one type, so the int has pushed the text out completely.
  EXPECT_EQ(prefs->getString("key", "gone"), "gone");
  prefs->setFloat("key", 2.0);
  EXPECT_EQ(prefs->getInt("key", -1), -1);
  EXPECT_DOUBLE_EQ(prefs->getFloat("key"), 2.0);
}

TEST_F(PrefStoreTest, DeleteRemovesOneKeyAndDeleteAllEveryKey) {
  {
    auto prefs = open();
    prefs->setInt("S_USER_LV", 12);
    prefs->setString("__RING_DAY_KEY__", "{}");
    prefs->setFloat("SoundVolume", 0.5);
    EXPECT_TRUE(prefs->deleteKey("S_USER_LV"));
    // Deleting a key that was never there also counts as success.
    EXPECT_TRUE(prefs->deleteKey("never set"));
    EXPECT_FALSE(prefs->hasKey("S_USER_LV"));
    EXPECT_EQ(prefs->getInt("S_USER_LV", 1), 1);
    EXPECT_TRUE(prefs->hasKey("SoundVolume"));
  }
  // Opening the file again shows that the single delete was stored and did not just change the
  // state in memory.
  auto prefs = open();
  EXPECT_FALSE(prefs->hasKey("S_USER_LV"));
  EXPECT_TRUE(prefs->deleteAll());
  EXPECT_FALSE(prefs->hasKey("__RING_DAY_KEY__"));
  EXPECT_FALSE(prefs->hasKey("SoundVolume"));
  prefs->setInt("after", 1);
  EXPECT_EQ(prefs->getInt("after"), 1);
  // deleteAll empties the store; the database file itself stays.
  EXPECT_TRUE(std::filesystem::exists(temp / store::kPrefStoreFileName));
}

TEST_F(PrefStoreTest, KeysAreNeverReadAsSql) {
  auto prefs = open();
  // Pasted into a statement, the quote would end the literal and the rest would empty the table.
  // The key "keep" is there to notice that: it must survive the write, the read and the delete.
  const std::string nasty = "x'); DELETE FROM prefs; --";
  prefs->setInt("keep", 1);
  prefs->setString(nasty, nasty);
  EXPECT_EQ(prefs->getString(nasty), nasty);
  prefs->deleteKey(nasty);
  EXPECT_EQ(prefs->getInt("keep"), 1);
}

TEST_F(PrefStoreTest, SaveKeepsEverythingAndTheStoreStaysUsable) {
  {
    auto prefs = open();
    prefs->setInt("a", 1);
    prefs->save();
    prefs->setInt("b", 2);
    prefs->save();
    // A second save in a row, with nothing new to store, must do no harm.
    prefs->save();
  }
  auto prefs = open();
  EXPECT_EQ(prefs->getInt("a"), 1);
  EXPECT_EQ(prefs->getInt("b"), 2);
}

TEST_F(PrefStoreTest, AnUnusableFolderFallsBackToMemoryWithALogLine) {
  store::PrefStore::Options options;
  options.log = [this](const std::string& line) { logLines.push_back(line); };
  // None of these folders exists, so no database file can be made there. The open must still give
  // a working store, not a null pointer.
  auto prefs = store::PrefStore::open(temp / "no" / "such" / "folder" / "prefs.sqlite", options);
  ASSERT_NE(prefs, nullptr);
  EXPECT_FALSE(prefs->isPersistent());
  ASSERT_EQ(logLines.size(), 1u);
  EXPECT_NE(logLines[0].find("kept in memory only"), std::string::npos) << logLines[0];
  EXPECT_TRUE(prefs->setInt("k", 4));
  EXPECT_EQ(prefs->getInt("k"), 4);
  // There is no file behind this store, yet save must still return normally.
  prefs->save();
}

TEST_F(PrefStoreTest, ASecondOpenOfAFileInUseKeepsToMemoryAndLeavesTheFirstIntact) {
  auto first = open();
  first->setInt("owner", 1);
  // The first store is still in scope and holds the file, which is what makes this open fall back.
  auto second = open();
  EXPECT_FALSE(second->isPersistent());
  ASSERT_EQ(logLines.size(), 1u);
  EXPECT_NE(logLines[0].find("kept in memory only"), std::string::npos) << logLines[0];
  EXPECT_NE(logLines[0].find("is held by another running copy of the game"), std::string::npos) << logLines[0];
  // The second store starts empty instead of showing the first one's values, and its own 2 for
  // "owner" never reaches the 1 in the first.
  EXPECT_FALSE(second->hasKey("owner"));
  second->setInt("owner", 2);
  EXPECT_EQ(first->getInt("owner"), 1);
  EXPECT_TRUE(first->setInt("later", 3));
  // A file in use must not be mistaken for a damaged one, or it would be moved away under the
  // store that is writing to it.
  EXPECT_TRUE(filesStartingWith(temp.path(), "preferences.sqlite.corrupt").empty());
}

}  // namespace
