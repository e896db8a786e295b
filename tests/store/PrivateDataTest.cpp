/*
 * Checks that the data folder and the preference files in it are open to their owner alone. One
 * test creates everything anew under three umasks; the other starts from a folder and a file with
 * looser modes and expects both to be tightened with the stored value kept.
 */
#include "platform/store/DataFolder.h"
#include "platform/store/PrefStore.h"

#include "tests/fakes/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// A failed stat gives 0, which equals none of the modes expected here, so a missing path fails the
// comparison.
unsigned modeOf(const fs::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return 0;
  return info.st_mode & 0777;
}

// The umask of the test's process for its lifetime, then the old one again.
class ScopedUmask {
 public:
  // umask sets the new mask and returns the former one. The mask belongs to the whole process, so
  // without the restore later tests would create their files under it.
  explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(old_); }

 private:
  mode_t old_;
};

TEST(PrivateData, AFreshDataFolderAndItsStoreAreTheOwnersAloneWhateverTheUmask) {
  // A folder requested with 0777 would become 0777, 0755 and 0700 under these masks, so only the
  // last would hide a missing explicit mode.
  for (mode_t mask : {mode_t{0}, mode_t{022}, mode_t{077}}) {
    ScopedUmask umask(mask);
    fakes::TempFolder temp;
    const fs::path folder = temp / "share" / "match3";
    ASSERT_TRUE(store::ensurePrivateFolder(folder));
    EXPECT_EQ(modeOf(temp / "share"), 0700u) << "umask " << mask << ": a parent it made";
    EXPECT_EQ(modeOf(folder), 0700u) << "umask " << mask;

    auto prefs = store::PrefStore::open(folder / store::kPrefStoreFileName);
    ASSERT_TRUE(prefs->isPersistent());
    // The write comes first and the store stays open during the checks, because SQLite normally
    // removes the -wal file when the last connection closes.
    ASSERT_TRUE(prefs->setString("wallet", "100"));
    // The exclusive lock keeps the WAL index in memory, so there is no -shm file.
    for (const char* name : {"preferences.sqlite", "preferences.sqlite-wal"}) {
      ASSERT_TRUE(fs::exists(folder / name)) << name;
      EXPECT_EQ(modeOf(folder / name), 0600u) << "umask " << mask << ": " << name;
    }
  }
}

TEST(PrivateData, AnOpenDataFolderAndStoreFromAnEarlierRunAreTightened) {
  fakes::TempFolder temp;
  const fs::path folder = temp / "data";
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms(0755));
  {
    auto prefs = store::PrefStore::open(folder / store::kPrefStoreFileName);
    ASSERT_TRUE(prefs->setInt("level", 7));
  }
  // Loosened by hand once the store is closed, so the 0600 at the end must come from the second
  // open.
  fs::permissions(folder / store::kPrefStoreFileName, fs::perms(0644));

  ASSERT_TRUE(store::ensureFolder(folder));
  EXPECT_EQ(modeOf(folder), 0755u) << "a plain folder that was there keeps its permissions";
  ASSERT_TRUE(store::ensurePrivateFolder(folder));
  EXPECT_EQ(modeOf(folder), 0700u);
  auto prefs = store::PrefStore::open(folder / store::kPrefStoreFileName);
  EXPECT_EQ(prefs->getInt("level"), 7);
  EXPECT_EQ(modeOf(folder / store::kPrefStoreFileName), 0600u);
}

}  // namespace
