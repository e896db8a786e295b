#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/store/AtomicFile.h"
#include "platform/store/PrefStore.h"
#include "tests/fakes/TempFolder.h"

namespace {

// The error output of a short headless run of the program on that data folder, line by line.
std::vector<std::string> errorLinesOfARun(const std::filesystem::path& dataFolder,
                                          const std::filesystem::path& errors) {
  const std::string command = std::string(MATCH3_PROGRAM) + " --headless --frames 5 --data-dir " + dataFolder.string() +
                              " >/dev/null 2>" + errors.string();
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::vector<std::string> lines;
  std::istringstream text(store::readWholeFile(errors).value_or(""));
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

// A second copy of the game on the same data folder says once, and rightly, why nothing is saved.
TEST(DataFolderMessages, ASecondRunningCopySaysOnceThatTheStoreIsHeld) {
  fakes::TempFolder temp;
  const auto data = temp / "data";
  std::filesystem::create_directories(data);
  auto held = store::PrefStore::open(data / store::kPrefStoreFileName);
  ASSERT_TRUE(held->isPersistent());

  // Only the lines about the store and the data folder: the game logs its screens' own lines beside them.
  std::vector<std::string> lines;
  for (const std::string& line : errorLinesOfARun(data, temp / "errors.txt"))
    if (line.find("store") != std::string::npos || line.find("data folder") != std::string::npos ||
        line.find("database") != std::string::npos || line.find("saved") != std::string::npos)
      lines.push_back(line);
  ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "" : lines.back());
  EXPECT_NE(lines[0].find("is held by another running copy of the game"), std::string::npos) << lines[0];
}

}  // namespace
