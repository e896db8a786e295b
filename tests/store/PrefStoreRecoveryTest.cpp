/*
 * Puts the preference store through a killed process and through damaged files. First a child
 * process writes values, reports over a pipe and is killed with the store still open; the parent
 * then opens the same file and expects every change. The later tests ruin the database file before
 * opening it and expect it to be moved aside under a .corrupt- name while an empty store takes its
 * place.
 */
#include "platform/store/AtomicFile.h"
#include "platform/store/PrefStore.h"

#include "tests/fakes/TempFolder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Starting rfind at position 0 lets it match only at the beginning of the name, which makes it a
// prefix test.
std::vector<fs::path> filesStartingWith(const fs::path& folder, const std::string& prefix) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
  }
  return found;
}

TEST(PrefStoreDurability, AValueSetByAProcessKilledRightAfterIsThereOnReopen) {
  fakes::TempFolder temp;
  fs::path file = temp / store::kPrefStoreFileName;
  {
    // Seeds a key for the child to delete. The store is closed before the fork, because an SQLite
    // connection must not be carried into a child process and the child opens the file itself.
    auto prefs = store::PrefStore::open(file);
    prefs->setInt("removed", 1);
  }

  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    auto prefs = store::PrefStore::open(file);
    // The chain stops at the first failure, so 'y' means that all four changes were reported as
    // done.
    bool ok = prefs->setInt("ZR_RED_BALANCE", 12345) && prefs->setFloat("MusicVolume", 0.5) &&
              prefs->setString("ZR_USER_INFO", "{\"userName\":\"p\"}") && prefs->deleteKey("removed");
    char done = ok ? 'y' : 'n';
    // _exit skips the exit handlers and buffered output that the child inherited from the test
    // program.
    if (write(ready[1], &done, 1) != 1) _exit(3);
    for (;;) pause();  // no save, no close: the kill ends it
  }
  // Without this close the parent would hold the write end open itself, and the read below would
  // wait for ever if the child died before reporting.
  close(ready[1]);
  char done = 0;
  ASSERT_EQ(read(ready[0], &done, 1), 1);
  close(ready[0]);
  ASSERT_EQ(kill(child, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  // Checked only now, since a failed assertion leaves the test at once: any earlier, and the child
  // would stay paused in the background.
  ASSERT_EQ(done, 'y');

  auto prefs = store::PrefStore::open(file);
  EXPECT_EQ(prefs->getInt("ZR_RED_BALANCE"), 12345);
  EXPECT_DOUBLE_EQ(prefs->getFloat("MusicVolume"), 0.5);
  EXPECT_EQ(prefs->getString("ZR_USER_INFO"), "{\"userName\":\"p\"}");
  EXPECT_FALSE(prefs->hasKey("removed"));
}

struct Damage {
  const char* name;
  void (*apply)(const fs::path& file);
};

// Opening with in and out together keeps the existing content; out alone would truncate the file
// and turn a local damage into an almost empty file.
void overwrite(const fs::path& file, std::streamoff offset, const std::string& bytes) {
  std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
  out.seekp(offset);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A database with enough rows to span several pages, closed so that everything is in the main file.
void writeHealthyStore(const fs::path& file) {
  // 300 values of 100 bytes make at least 30,000 bytes, so the file reaches past the stretch that
  // the page damage overwrites, bytes 4096 to 16383.
  auto prefs = store::PrefStore::open(file);
  for (int i = 0; i < 300; ++i) prefs->setString("key" + std::to_string(i), std::string(100, 'v'));
}

TEST(PrefStoreRecovery, ADamagedFileIsSetAsideAndAFreshStoreStarts) {
  const Damage damages[] = {
      {"not a database",
       [](const fs::path& file) { ASSERT_TRUE(store::writeFileAtomically(file, std::string(5000, 'x'))); }},
      {"broken header",
       [](const fs::path& file) {
         writeHealthyStore(file);
         // An SQLite file begins with a 16-byte signature, and this replaces exactly that.
         overwrite(file, 0, std::string(16, '\x5a'));
       }},
      {"garbled table pages",
       [](const fs::path& file) {
         writeHealthyStore(file);
         // The first 4096 bytes stay intact, so the file still begins like a database and the
         // damage shows only further in.
         overwrite(file, 4096, std::string(3 * 4096, '\x7f'));
       }},
  };
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.name);
    fakes::TempFolder temp;
    fs::path file = temp / store::kPrefStoreFileName;
    damage.apply(file);
    // Read before the open, which moves the file; the copy set aside must later match it byte for
    // byte.
    std::string damagedBytes = store::readWholeFile(file).value_or("");

    std::vector<std::string> logLines;
    store::PrefStore::Options options;
    options.log = [&](const std::string& line) { logLines.push_back(line); };
    {
      auto prefs = store::PrefStore::open(file, options);
      EXPECT_TRUE(prefs->isPersistent());
      EXPECT_FALSE(prefs->hasKey("key1"));
      EXPECT_TRUE(prefs->setInt("fresh", 1));
    }
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("is damaged"), std::string::npos) << logLines[0];
    EXPECT_EQ(logLines[0].find('\n'), std::string::npos) << "one line: " << logLines[0];

    auto aside = filesStartingWith(temp.path(), std::string(store::kPrefStoreFileName) + ".corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(logLines[0].find(aside[0].string()), std::string::npos) << logLines[0];
    EXPECT_EQ(store::readWholeFile(aside[0]), damagedBytes);

    // The fresh store is healthy: reopening keeps its value and moves nothing else aside.
    auto prefs = store::PrefStore::open(file, options);
    EXPECT_EQ(prefs->getInt("fresh"), 1);
    // Both opens log into the same vector, so a count of one means that the second had nothing to
    // report.
    EXPECT_EQ(logLines.size(), 1u);
  }
}

TEST(PrefStoreRecovery, ASecondDamageInTheSameSecondGetsItsOwnName) {
  fakes::TempFolder temp;
  fs::path file = temp / store::kPrefStoreFileName;
  store::PrefStore::Options quiet;
  quiet.log = [](const std::string&) {};
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(store::writeFileAtomically(file, "garbage " + std::to_string(round) + std::string(5000, 'g')));
    // The returned store is destroyed at the end of this statement, which releases the file before
    // the next round overwrites it.
    store::PrefStore::open(file, quiet);
  }
  // The rounds follow each other directly, so a name built from the second alone could repeat and
  // the first file would be lost. Two entries show that both were kept.
  EXPECT_EQ(filesStartingWith(temp.path(), std::string(store::kPrefStoreFileName) + ".corrupt-").size(), 2u);
}

}  // namespace
