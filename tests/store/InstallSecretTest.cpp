/*
 * Follows a secret kept in a file: made on first request, returned unchanged afterwards, replaced
 * when the content is damaged, and absent when it cannot be stored.
 */
#include "platform/store/InstallSecret.h"

#include <sys/stat.h>

#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/store/AtomicFile.h"
#include "tests/fakes/TempFolder.h"

namespace {

TEST(InstallSecretTest, MadeOnceOwnerOnlyAndKept) {
  fakes::TempFolder temp;
  // The folder data does not exist yet, so the call has to create it too.
  const auto file = temp / "data" / "install.secret";
  const std::optional<std::string> first = store::installSecret(file);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->size(), 64u);
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The mask drops the file type bits, which st_mode also holds, and leaves the permissions.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(store::installSecret(file), first);

  fakes::TempFolder other;
  EXPECT_NE(store::installSecret(other / "install.secret"), first);
}

TEST(InstallSecretTest, DamagedFileIsReplacedWithALogLine) {
  fakes::TempFolder temp;
  const auto file = temp / "install.secret";
  // The unnamed stream closes at the end of this statement, so the text is in the file before the
  // secret is requested.
  std::ofstream(file) << "not a secret";
  engine::LogCapture log;
  const std::optional<std::string> secret = store::installSecret(file);
  ASSERT_TRUE(secret);
  EXPECT_EQ(store::readWholeFile(file), secret);
  EXPECT_TRUE(log.containsText("holds no secret"));
}

TEST(InstallSecretTest, UnwritableFolderGivesNothing) {
  fakes::TempFolder temp;
  std::ofstream(temp / "plain-file") << "x";
  engine::LogCapture log;
  // A regular file stands where a folder is needed. That fails for root as well, whom permission
  // bits would not stop.
  EXPECT_EQ(store::installSecret(temp / "plain-file" / "install.secret"), std::nullopt);
}

}  // namespace
