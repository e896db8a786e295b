/*
 * Exercises whole-file writes and reads in a real temporary folder: replacing content, failing
 * without harm to what was there, and skipping the write when the text is the same. Besides the
 * returned values the tests look at the folder and the timestamps, because a leftover temporary
 * file or a needless rewrite would not show in the content.
 */
#include "platform/store/AtomicFile.h"

#include "tests/fakes/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

TEST(AtomicFile, WritesReplacesAndLeavesNoTemporaryFiles) {
  fakes::TempFolder temp;
  std::filesystem::path file = temp / "config";
  // The length 4 keeps all of a, NUL, b and 0xff; without it the string would end at the NUL.
  std::string binary("a\0b\xff", 4);

  ASSERT_TRUE(store::writeFileAtomically(file, "first"));
  EXPECT_EQ(store::readWholeFile(file), "first");
  ASSERT_TRUE(store::writeFileAtomically(file, binary));
  EXPECT_EQ(store::readWholeFile(file), binary);
  ASSERT_TRUE(store::writeFileAtomically(file, ""));
  // An empty file reads as an empty string, unlike a missing one, which gives nullopt.
  EXPECT_EQ(store::readWholeFile(file), "");

  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(temp.path())) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST(AtomicFile, FailsWithAReasonAndKeepsTheOldContent) {
  fakes::TempFolder temp;
  std::string error;
  EXPECT_FALSE(store::writeFileAtomically(temp / "missing" / "file", "x", &error));
  EXPECT_FALSE(error.empty());

  // A folder where the file should be: the rename fails and the folder stays as it was.
  std::filesystem::create_directories(temp / "dir" / "inside");
  EXPECT_FALSE(store::writeFileAtomically(temp / "dir", "x", &error));
  EXPECT_TRUE(std::filesystem::is_directory(temp / "dir" / "inside"));
  // The one entry is dir: neither failed write left a temporary file here, and the first did not
  // create the folder missing.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()), {}), 1);
}

// A generator that writes the same text again leaves the file alone, so the build does not redo its users.
TEST(AtomicFile, AnUnchangedTextLeavesTheFileUntouched) {
  fakes::TempFolder temp;
  const std::filesystem::path file = temp / "generated.h";
  bool changed = false;
  ASSERT_TRUE(store::writeFileIfChanged(file, "one", nullptr, &changed));
  EXPECT_TRUE(changed);
  // Moving the time back an hour makes a rewrite visible even where file times are coarse;
  // otherwise a quick second write could carry the same stamp.
  const auto stamp = std::filesystem::last_write_time(file) - std::chrono::hours(1);
  std::filesystem::last_write_time(file, stamp);

  // The flag is still true from the first call, so the false below must have been set by this one.
  ASSERT_TRUE(store::writeFileIfChanged(file, "one", nullptr, &changed));
  EXPECT_FALSE(changed);
  EXPECT_EQ(std::filesystem::last_write_time(file), stamp);

  ASSERT_TRUE(store::writeFileIfChanged(file, "two", nullptr, &changed));
  EXPECT_TRUE(changed);
  EXPECT_EQ(store::readWholeFile(file), "two");

  std::string error;
  EXPECT_FALSE(store::writeFileIfChanged(temp / "no such folder" / "x", "three", &error));
  EXPECT_FALSE(error.empty());
}

TEST(ReadWholeFile, GivesNothingForMissingFilesAndFolders) {
  fakes::TempFolder temp;
  EXPECT_EQ(store::readWholeFile(temp / "nothing"), std::nullopt);
  EXPECT_EQ(store::readWholeFile(temp.path()), std::nullopt);
}

}  // namespace
