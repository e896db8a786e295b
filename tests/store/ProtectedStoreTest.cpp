/*
 * Runs an encrypted text store against a temporary folder and checks it from two sides: through
 * its own calls and through the files it leaves on disk. Tests reopen the folder with the same or
 * another key, or rewrite files behind the store's back, then look at what get returns. An entry
 * that can't be opened reads as nullopt, just like an absent one.
 */
#include "platform/store/ProtectedStore.h"

#include "platform/crypto/Seal.h"
#include "platform/engine/Log.h"
#include "platform/store/AtomicFile.h"
#include "tests/fakes/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> filesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  return files;
}

class ProtectedStoreTest : public ::testing::Test {
 protected:
  // Members are built in this order: the store needs both the folder path and the key.
  fakes::TempFolder temp;
  std::string key = crypto::deriveKey("a long random secret of the settings", "identity");
  store::ProtectedStore secrets{temp / "protected", key};
};

TEST_F(ProtectedStoreTest, KeepsTextsEncryptedAndReadsThemBack) {
  const std::string record = R"({"realname":"张三","idcard":"110101199003070000"})";
  ASSERT_TRUE(secrets.set("vihhv", record));
  EXPECT_EQ(secrets.get("vihhv"), record);
  // A second store on the same folder has no memory of the first, so the text must come from disk.
  EXPECT_EQ(store::ProtectedStore(temp / "protected", key).get("vihhv"), record);
  EXPECT_EQ(secrets.get("absent"), std::nullopt);

  auto files = filesIn(temp.path());
  ASSERT_EQ(files.size(), 1u);
  std::string onDisk = store::readWholeFile(files[0]).value();
  EXPECT_EQ(onDisk.find("idcard"), std::string::npos);
  EXPECT_EQ(onDisk.find("vihhv"), std::string::npos);
  EXPECT_EQ(files[0].filename().string().find("vihhv"), std::string::npos);

  EXPECT_TRUE(secrets.remove("vihhv"));
  EXPECT_EQ(secrets.get("vihhv"), std::nullopt);
}

TEST_F(ProtectedStoreTest, AnotherKeyAChangedFileOrASwappedFileGivesNothing) {
  engine::LogCapture log;
  ASSERT_TRUE(secrets.set("a", "first"));
  ASSERT_TRUE(secrets.set("b", "second"));
  EXPECT_EQ(store::ProtectedStore(temp / "protected", crypto::deriveKey("other secret", "identity")).get("a"),
            std::nullopt);

  auto files = filesIn(temp.path());
  ASSERT_EQ(files.size(), 2u);
  std::string first = store::readWholeFile(files[0]).value();
  std::string second = store::readWholeFile(files[1]).value();
  // The folder may be listed in any order, but exchanging two files gives the same result either
  // way.
  store::writeFileAtomically(files[0], second);
  store::writeFileAtomically(files[1], first);
  // Both contents were sealed under the right key, so they are refused for sitting under the wrong
  // entry.
  EXPECT_EQ(secrets.get("a"), std::nullopt);
  EXPECT_EQ(secrets.get("b"), std::nullopt);

  // A single changed byte in a fresh store.
  store::ProtectedStore fresh(temp / "fresh", key);
  ASSERT_TRUE(fresh.set("c", "third"));
  fs::path fileOfC = filesIn(temp / "fresh").at(0);
  std::string changed = store::readWholeFile(fileOfC).value();
  // XOR with a non-zero value is sure to change the byte.
  changed[changed.size() / 2] ^= 0x20;
  store::writeFileAtomically(fileOfC, changed);
  EXPECT_EQ(fresh.get("c"), std::nullopt);
  // One error each for the wrong key, the two swapped files and the changed byte.
  EXPECT_GE(log.count(engine::LogLevel::Error), 4);
}

TEST_F(ProtectedStoreTest, NamesNeverReachOutsideTheFolder) {
  ASSERT_TRUE(secrets.set("../../escape", "x"));
  ASSERT_TRUE(secrets.set("/etc/passwd", "y"));
  for (const auto& file : filesIn(temp.path())) EXPECT_EQ(file.parent_path(), temp / "protected");
  EXPECT_EQ(secrets.get("../../escape"), "x");
}

TEST(ProtectedStore, ABadKeyRefusesToStore) {
  engine::LogCapture log;
  fakes::TempFolder temp;
  store::ProtectedStore secrets(temp.path(), "too short");
  EXPECT_FALSE(secrets.set("a", "b"));
  // A refused set leaves no file behind either.
  EXPECT_TRUE(filesIn(temp.path()).empty());
}

}  // namespace
